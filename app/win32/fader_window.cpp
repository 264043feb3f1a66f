#include "app/win32/fader_window.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "app/win32/pictures.h"
#include "platform/win32/system_code_page.h"

namespace app::win32 {

namespace {

constexpr const char* kControlClass = "TidewellFaderControl";
// A fixed tool window with a close box only, kept out of the taskbar.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOOLWINDOW;
constexpr int kTwipsPerInch = 1440;
// The icon every program of the package carries, as resource 1.
constexpr WORD kProgramIcon = 1;
// Looks again for held actions while a report is open.
constexpr UINT_PTR kHeldActionsTimer = 1;

void RegisterClasses(HINSTANCE instance, WNDPROC window, WNDPROC control) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = window;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(kProgramIcon));
    windowClass.lpszClassName = ui::Fader::kWindowClass;
    RegisterClassExA(&windowClass);
    windowClass.lpfnWndProc = control;
    windowClass.hIcon = nullptr;
    windowClass.lpszClassName = kControlClass;
    RegisterClassExA(&windowClass);
}

// Nothing may unwind through the system's code that calls a window
// procedure: a handler that fails leaves the message handled as far as it
// got, and the program goes on.
template <typename Procedure>
LRESULT Guarded(Procedure procedure) {
    try {
        return procedure();
    } catch (...) {
        return 0;
    }
}

}  // namespace

FaderWindow::FaderWindow() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterClasses(instance, WindowProcedure, ControlProcedure);
    {
        const platform::win32::ScopedWindowDc screen(nullptr);
        dpiX_ = GetDeviceCaps(screen.get(), LOGPIXELSX);
        dpiY_ = GetDeviceCaps(screen.get(), LOGPIXELSY);
    }

    const ui::Bounds& bounds = ui::Fader::kWindowBounds;
    const RECT corner = Place({bounds.left, bounds.top, 0, 0});
    const RECT inner = Place({0, 0, bounds.width, bounds.height});
    const int innerWidth = inner.right;
    const int innerHeight = inner.bottom;
    RECT outer = inner;
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExtendedStyle);
    // The window procedure takes the window at its first message, so that
    // the messages of its making already find it.
    CreateWindowExA(kExtendedStyle, ui::Fader::kWindowClass, ui::Fader::kCaption, kStyle,
                    corner.left, corner.top, outer.right - outer.left, outer.bottom - outer.top,
                    nullptr, nullptr, instance, this);

    // The background, stretched over Image5, and the picture of the preview box.
    texture_ = MakeBlueTexture(innerWidth, innerHeight);
    previewBox_.window = CreateWindowExA(0, kControlClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                         window_.get(), nullptr, instance, nullptr);
    SetWindowLongPtrA(previewBox_.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&previewBox_));
    // The box is cut off at the window's edge, so the inner area bounds what it shows.
    preview_ = std::make_unique<platform::win32::DrawingSurface>(previewBox_.window, innerWidth,
                                                                 innerHeight);
    preview_->SetPicture(Texture());
    previewBox_.paint = [this](HDC target, const RECT&) { preview_->Paint(target); };
}

RECT FaderWindow::Place(const ui::Bounds& bounds) const {
    return {MulDiv(bounds.left, dpiX_, kTwipsPerInch), MulDiv(bounds.top, dpiY_, kTwipsPerInch),
            MulDiv(bounds.left + bounds.width, dpiX_, kTwipsPerInch),
            MulDiv(bounds.top + bounds.height, dpiY_, kTwipsPerInch)};
}

FaderWindow::Control& FaderWindow::AddControl(const ui::Bounds& bounds, const std::string& text) {
    const RECT place = Place(bounds);
    auto& control = *controls_.emplace_back(std::make_unique<Control>());
    const std::string title = platform::win32::ToSystemCodePage(text);
    control.window =
        CreateWindowExA(0, kControlClass, title.c_str(), WS_CHILD | WS_VISIBLE, place.left,
                        place.top, place.right - place.left, place.bottom - place.top,
                        window_.get(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(control.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    return control;
}

void FaderWindow::AddLabel(ui::Label& label, void (ui::Fader::*handler)()) {
    Control& control = AddControl(label.bounds, label.caption);
    control.label = &label;
    control.paint = [this, &label](HDC target, const RECT& area) {
        PaintLabel(target, area, label);
    };
    control.click = [this, handler] { Act([this, handler] { Call(handler); }); };
}

void FaderWindow::AddPicture(const ui::PictureButton& picture, void (ui::Fader::*handler)(),
                             bool logo) {
    Control& control = AddControl(picture.bounds, picture.word);
    control.paint = [this, &picture, logo](HDC target, const RECT& area) {
        if (logo) {
            DrawLogoPicture(target, area, Texture(), picture.word);
        } else {
            DrawWordPicture(target, area, Texture(), picture.word);
        }
    };
    control.click = [this, handler] { Act([this, handler] { Call(handler); }); };
}

void FaderWindow::AddScrollBar() {
    const ui::ScrollBar& numb = fader_->numb;
    const RECT place = Place(numb.bounds);
    scrollBar_ =
        CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ,
                        place.left, place.top, place.right - place.left, place.bottom - place.top,
                        window_.get(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SetScrollRange(scrollBar_, SB_CTL, numb.min, numb.max, FALSE);
}

void FaderWindow::PaintLabel(HDC target, const RECT& area, const ui::Label& label) const {
    const platform::win32::ScopedGdiObject back(
        CreateSolidBrush(static_cast<COLORREF>(label.backColor) & 0xFFFFFF));
    FillRect(target, &area, static_cast<HBRUSH>(back.get()));
    RECT edge = area;
    DrawEdge(target, &edge, BDR_SUNKENOUTER, BF_RECT);
    const platform::win32::ScopedSelection font(target, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(target, TRANSPARENT);
    SetTextColor(target, label.enabled ? static_cast<COLORREF>(label.foreColor) & 0xFFFFFF
                                       : GetSysColor(COLOR_GRAYTEXT));
    const std::string caption = platform::win32::ToSystemCodePage(label.caption);
    RECT text = area;
    InflateRect(&text, -1, -1);
    DrawTextA(target, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

int FaderWindow::Run(ui::Fader& fader, platform::SubclassControl& subclass) {
    fader_ = &fader;
    subclass_ = &subclass;
    const RECT box = Place(fader.Picture1);
    MoveWindow(previewBox_.window, box.left, box.top, box.right - box.left, box.bottom - box.top,
               FALSE);
    AddLabel(fader.color1, &ui::Fader::color1_Click);
    AddLabel(fader.color2, &ui::Fader::color2_Click);
    AddLabel(fader.Color3, &ui::Fader::Color3_Click);
    AddLabel(fader.color4, &ui::Fader::color4_Click);
    AddPicture(fader.Image2, &ui::Fader::Image2_Click, false);
    AddPicture(fader.Image1, &ui::Fader::Image1_Click, false);
    AddPicture(fader.Image4, &ui::Fader::Image4_Click, false);
    AddPicture(fader.Image6, &ui::Fader::Image6_Click, false);
    AddPicture(fader.Image3, &ui::Fader::Image3_Click, true);
    AddScrollBar();

    fader.SetWindowHandle(platform::win32::FromHwnd(window_.get()));
    fader.Load();
    if (!window_) {
        return 0;  // closed while loading
    }
    Refresh();
    ShowWindow(window_.get(), SW_SHOW);
    UpdateWindow(window_.get());

    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void FaderWindow::Call(void (ui::Fader::*handler)()) {
    (fader_->*handler)();
    Refresh();
}

void FaderWindow::Act(std::function<void()> action) {
    held_.push_back(std::move(action));
    RunHeldActions();
}

void FaderWindow::RunHeldActions() {
    // Nothing runs once the window has closed.
    while (!held_.empty() && window_ && !subclass_->KeyHeld()) {
        const std::function<void()> action = std::move(held_.front());
        held_.pop_front();
        action();
    }
    // The report's handler lets events run, and a timer is the one event
    // that comes back by itself once the client has its answer: also when
    // an action ran into the next key.
    if (!window_) {
        return;
    }
    if (held_.empty()) {
        KillTimer(window_.get(), kHeldActionsTimer);
    } else {
        SetTimer(window_.get(), kHeldActionsTimer, USER_TIMER_MINIMUM, nullptr);
    }
}

void FaderWindow::Refresh() {
    if (!window_) {
        return;  // closed while the handler ran
    }
    for (const auto& control : controls_) {
        if (control->label != nullptr) {
            EnableWindow(control->window, control->label->enabled);
            InvalidateRect(control->window, nullptr, FALSE);
        }
    }
    SetScrollPos(scrollBar_, SB_CTL, fader_->numb.value, TRUE);
}

void FaderWindow::Scroll(int request, int thumb) {
    const ui::ScrollBar& numb = fader_->numb;
    int value = numb.value;
    switch (request) {
        case SB_LINELEFT:
        case SB_PAGELEFT:
            --value;
            break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT:
            ++value;
            break;
        case SB_LEFT:
            value = numb.min;
            break;
        case SB_RIGHT:
            value = numb.max;
            break;
        case SB_THUMBPOSITION:
            value = thumb;
            break;
        default:
            return;  // the thumb is still being dragged
    }
    value = std::clamp<int>(value, numb.min, numb.max);
    if (value == numb.value) {
        return;
    }
    fader_->numb.value = static_cast<std::int16_t>(value);
    Call(&ui::Fader::numb_Change);
}

void FaderWindow::Close() {
    // A second close while the first one announces itself is the same close.
    if (closing_) {
        return;
    }
    closing_ = true;
    if (fader_ != nullptr) {
        fader_->Unload();
        // The hook must not outlive the window that hears it.
        subclass_->Attach(0);
    }
    window_.reset();
}

LRESULT FaderWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(window_.get(), &area);
            if (fader_ != nullptr) {
                area = Place(fader_->Image5.bounds);
            }
            StretchTexture(reinterpret_cast<HDC>(wParam), area, Texture());
            return 1;
        }
        case WM_HSCROLL:
            if (fader_ != nullptr && reinterpret_cast<HWND>(lParam) == scrollBar_) {
                const int request = LOWORD(wParam);
                const int thumb = static_cast<short>(HIWORD(wParam));
                Act([this, request, thumb] { Scroll(request, thumb); });
            }
            return 0;
        case WM_TIMER:
            if (wParam == kHeldActionsTimer) {
                RunHeldActions();
                return 0;
            }
            break;
        case WM_CLOSE:
            Act([this] { Close(); });
            return 0;
        case WM_ENDSESSION:
            // Windows is ending: the window is closed by the system, at once,
            // as the program ends once this message is answered.
            if (wParam) {
                Close();
            }
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            window_.release();  // its last message: nothing is left to destroy
            break;
        default:
            break;
    }
    return DefWindowProcA(window_.get(), message, wParam, lParam);
}

LRESULT CALLBACK FaderWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    return Guarded([&] {
        if (message == WM_NCCREATE) {
            auto* self =
                static_cast<FaderWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
            self->window_.reset(window);
            SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<FaderWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        return self->Handle(message, wParam, lParam);
    });
}

LRESULT CALLBACK FaderWindow::ControlProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    return Guarded([&] { return HandleControl(window, message, wParam, lParam); });
}

LRESULT FaderWindow::HandleControl(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* control = reinterpret_cast<Control*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT: {
            const platform::win32::ScopedPaint paint(window);
            if (control != nullptr && control->paint) {
                RECT area;
                GetClientRect(window, &area);
                control->paint(paint.get(), area);
            }
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole control
        case WM_LBUTTONDOWN:
            if (control != nullptr && control->click) {
                SetCapture(window);
            }
            return 0;
        case WM_LBUTTONUP:
            // A click is a press and a release on the same control.
            if (GetCapture() == window) {
                ReleaseCapture();
                RECT area;
                GetClientRect(window, &area);
                const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                if (control != nullptr && control->click && PtInRect(&area, at)) {
                    control->click();
                }
            }
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace app::win32
