#pragma once

// Owners of the Windows objects the program makes: each frees its object
// when it goes out of scope and none copies; the handle owners also move.
// Header-only and free of exceptions, so that the hook DLL can use them
// inside the client.
#include "platform/win32/windows_api.h"

#include <utility>

namespace platform::win32 {

template <typename Value, auto Free>
class Scoped {
  public:
    Scoped() = default;
    explicit Scoped(Value value) : value_(value) {}
    ~Scoped() { reset(); }
    Scoped(Scoped&& other) noexcept : value_(other.release()) {}
    Scoped& operator=(Scoped&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    Value get() const { return value_; }
    explicit operator bool() const { return value_ != nullptr; }
    Value release() { return std::exchange(value_, nullptr); }
    void reset(Value value = nullptr) {
        if (value_ != nullptr) {
            Free(value_);
        }
        value_ = value;
    }

  private:
    Value value_ = nullptr;
};

// Kernel objects whose failure value is null: mappings, processes, tokens.
using ScopedHandle = Scoped<HANDLE, CloseHandle>;
using ScopedModule = Scoped<HMODULE, FreeLibrary>;
using ScopedHook = Scoped<HHOOK, UnhookWindowsHookEx>;
using ScopedWindow = Scoped<HWND, DestroyWindow>;
// A pen, brush, font or bitmap, typed as it was made. One still selected into
// a device context must not be deleted: declare it before its selection.
template <typename Object>
using ScopedGdi = Scoped<Object, DeleteObject>;
using ScopedGdiObject = ScopedGdi<HGDIOBJ>;
// A memory device context (CreateCompatibleDC).
using ScopedMemoryDc = Scoped<HDC, DeleteDC>;

// A window's device context (the screen's for null), released to the
// window at the end of the scope.
class ScopedWindowDc {
  public:
    explicit ScopedWindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ScopedWindowDc() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  private:
    HWND window_;
    HDC dc_;
};

// A window's painting, from BeginPaint to EndPaint at the end of the scope.
class ScopedPaint {
  public:
    explicit ScopedPaint(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~ScopedPaint() {
        if (dc_ != nullptr) {
            EndPaint(window_, &paint_);
        }
    }
    ScopedPaint(const ScopedPaint&) = delete;
    ScopedPaint& operator=(const ScopedPaint&) = delete;

    HDC get() const { return dc_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// An object selected into a device context until the end of the scope, when
// the context's earlier object of that kind is selected back.
class ScopedSelection {
  public:
    ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), earlier_(SelectObject(dc, object)) {}
    ~ScopedSelection() { SelectObject(dc_, earlier_); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ earlier_;
};

// A view of a file mapping, typed as what the mapping holds.
template <typename T>
class ScopedView {
  public:
    ScopedView() = default;
    explicit ScopedView(void* view) : view_(view) {}
    T* get() const { return static_cast<T*>(view_.get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(view_); }
    T* release() { return static_cast<T*>(view_.release()); }

  private:
    static BOOL WINAPI Unmap(void* view) { return UnmapViewOfFile(view); }
    Scoped<void*, Unmap> view_;
};

}  // namespace platform::win32
