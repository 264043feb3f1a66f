#include "platform/win32/system_code_page.h"

#include "platform/win32/windows_api.h"

namespace platform::win32 {

namespace {

// Both directions go through UTF-16, the system's own text.
std::wstring Widen(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), size)));
    return wide;
}

std::string Narrow(UINT codePage, DWORD flags, std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), needed, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string ToSystemCodePage(std::string_view utf8) {
    std::wstring wide = Widen(CP_UTF8, utf8);
    // An ill-formed UTF-8 byte arrives as U+FFFD, which no 8-bit code page has.
    for (wchar_t& c : wide) {
        if (c == 0xFFFD) {
            c = L'?';
        }
    }
    // No look-alike stands in for a missing character ("O" for "Ω"): it
    // becomes the code page's "?".
    return Narrow(CP_ACP, WC_NO_BEST_FIT_CHARS, wide);
}

std::string FromSystemCodePage(std::string_view bytes) {
    return Narrow(CP_UTF8, 0, Widen(CP_ACP, bytes));
}

std::wstring ToWide(std::string_view utf8) {
    return Widen(CP_UTF8, utf8);
}

std::string FromWide(std::wstring_view wide) {
    return Narrow(CP_UTF8, 0, wide);
}

}  // namespace platform::win32
