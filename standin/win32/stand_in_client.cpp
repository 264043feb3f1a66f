#include "standin/win32/stand_in_client.h"

#include <algorithm>
#include <utility>

#include "platform/no_events.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/test_timeline.h"
#include "preview/faded_text_drawing.h"
#include "standin/win32/control_channel.h"

namespace standin::win32 {

namespace {

constexpr int kToolbarHeight = 34;
constexpr int kFrameWidth = 760;
constexpr int kFrameHeight = 560;
constexpr int kTextMargin = 4;
constexpr int kDocumentWidth = 400;
constexpr int kDocumentHeight = 220;

// Every line of the room starts as the first one does: plain, black, in
// Arial, although the renderer draws them all in one go.
constexpr std::string_view kLineStart =
    "</b></i></u></s></sup><Font Color=#000000><Font Face=\"Arial\">";

}  // namespace

LineLog::LineLog(const std::string& path) {
    if (path == "-") {
        file_ = stdout;
    } else if (!path.empty()) {
        file_ = std::fopen(path.c_str(), "wb");
        owned_ = true;
    }
}

LineLog::~LineLog() {
    if (owned_ && file_ != nullptr) {
        std::fclose(file_);
    }
}

void LineLog::Write(std::string_view line) {
    if (file_ == nullptr) {
        return;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void RoomView::Add(std::string line) {
    lines_.push_back(std::move(line));
    stale_ = true;
    InvalidateRect(window(), nullptr, FALSE);
}

LRESULT RoomView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (LOWORD(lParam) > 0 && HIWORD(lParam) > 0) {
                surface_ = std::make_unique<platform::win32::DrawingSurface>(
                    window(), LOWORD(lParam), HIWORD(lParam));
                Redraw();
            }
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the surface covers the whole window
        case WM_PAINT: {
            if (stale_) {
                Redraw();
            }
            const platform::win32::ScopedPaint paint(window());
            if (surface_ != nullptr) {
                surface_->Paint(paint.get());
            }
            return 0;
        }
        default:
            return Default(message, wParam, lParam);
    }
}

void RoomView::Redraw() {
    if (surface_ == nullptr) {
        return;
    }
    stale_ = false;
    const auto rows = static_cast<std::size_t>(
        std::max(1, static_cast<int>(surface_->height() / preview::kLineHeight)));
    const std::size_t first = lines_.size() > rows ? lines_.size() - rows : 0;
    std::string shown;
    for (std::size_t i = first; i < lines_.size(); ++i) {
        if (i != first) {
            shown += '\r';
            shown += kLineStart;
        }
        shown += lines_[i];
    }
    // The room draws a line whole: no other message of the client may run in
    // the middle of it, so the renderer gets an event loop that runs nothing.
    platform::NoEvents noEvents;
    preview::DrawFadedTextArial(*surface_, shown, noEvents);
}

namespace {
// How long a chat input box takes to answer another program's reading of
// its text (kSlowReadsMessage), and the length it reports to it
// (kOverReportMessage; 0: the real one).
DWORD slowReadsMs = 0;
LRESULT reportedLength = 0;
// Set while a box reads its own text: inside a message another program
// sent, InSendMessage says so for these reads too.
bool readingOwnText = false;

bool AnotherProgramReads() {
    return InSendMessage() && !readingOwnText;
}
}  // namespace

LRESULT InputBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETTEXT:
        case WM_GETTEXTLENGTH:
            if (slowReadsMs > 0 && AnotherProgramReads()) {
                Sleep(slowReadsMs);
            }
            if (message == WM_GETTEXTLENGTH && reportedLength != 0 && AnotherProgramReads()) {
                return reportedLength;
            }
            return Default(message, wParam, lParam);
        case WM_CHAR:
            if (wParam == kEnter) {
                platform::win32::test_timeline::Record(
                    platform::win32::test_timeline::Stage::kBoxEnter);
                std::string line = Text();
                SetWindowTextA(window(), "");
                send_(std::move(line));
            } else if (std::string typed = TypeCharacter(Text(), wParam); typed != Text()) {
                SetWindowTextOf(window(), typed);
            }
            return 0;
        case WM_SETTEXT: {
            const LRESULT answer = Default(message, wParam, lParam);
            InvalidateRect(window(), nullptr, TRUE);
            PlaceCaret();
            return answer;
        }
        case WM_LBUTTONDOWN:
            SetFocus(window());
            return 0;
        case WM_SETFOCUS:
            CreateCaret(window(), nullptr, 1, 14);
            PlaceCaret();
            ShowCaret(window());
            return 0;
        case WM_KILLFOCUS:
            DestroyCaret();
            return 0;
        case WM_PAINT:
            PaintControl(window(), EDGE_SUNKEN, [this](HDC target, RECT area) {
                area.left += kTextMargin;
                const std::string bytes = platform::win32::ToSystemCodePage(Text());
                DrawTextA(target, bytes.c_str(), static_cast<int>(bytes.size()), &area,
                          DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
            });
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

std::string InputBox::Text() const {
    const bool outer = std::exchange(readingOwnText, true);
    std::string text = WindowTextOf(window());
    readingOwnText = outer;
    return text;
}

void InputBox::PlaceCaret() const {
    if (GetFocus() != window()) {
        return;
    }
    SIZE size = {};
    {
        const platform::win32::ScopedWindowDc measure(window());
        const platform::win32::ScopedSelection font(measure.get(),
                                                    GetStockObject(DEFAULT_GUI_FONT));
        const std::string bytes = platform::win32::ToSystemCodePage(Text());
        GetTextExtentPoint32A(measure.get(), bytes.c_str(), static_cast<int>(bytes.size()), &size);
    }
    RECT area;
    GetClientRect(window(), &area);
    SetCaretPos(2 + kTextMargin + size.cx, (area.bottom - 14) / 2);
}

ChatRoomWindow::ChatRoomWindow(std::string title, LineLog& log)
    : title_(std::move(title)), log_(log), input_([this](std::string line) {
          platform::win32::test_timeline::Record(
              platform::win32::test_timeline::Stage::kRoomWrites);
          log_.Write(line);
          view_.Add(std::move(line));
      }) {}

LRESULT ChatRoomWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateChildren();
            return Default(message, wParam, lParam);
        case WM_SIZE:
            Layout(LOWORD(lParam), HIWORD(lParam));
            return Default(message, wParam, lParam);
        case WM_SETFOCUS:
            // Typing in the room goes to its input box.
            Default(message, wParam, lParam);
            SetFocus(input_.window());
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT ChatRoomWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefMDIChildProcA(window(), message, wParam, lParam);
}

void ChatRoomWindow::CreateChildren() {
    for (const RoomChild& child : RoomChildren()) {
        switch (child.part) {
            case RoomPart::kTitle:
                CreateControl(titleBar_, child.className, title_, window());
                break;
            case RoomPart::kView:
                CreateControl(view_, child.className, "", window(), WS_BORDER);
                break;
            case RoomPart::kMembers:
                CreateControl(members_, child.className, "", window());
                break;
            case RoomPart::kInput:
                CreateControl(input_, child.className, "", window());
                break;
            case RoomPart::kIcon:
                CreateControl(icons_.emplace_back(EDGE_RAISED), child.className, "", window());
                break;
            case RoomPart::kCombo:
                CreateControl(combo_, child.className, "", window());
                break;
        }
    }
}

void ChatRoomWindow::Layout(int width, int height) {
    constexpr int kMargin = 8;
    constexpr int kMembersWidth = 130;
    constexpr int kRow = 28;
    const int top = 26;
    const int textWidth = std::max(0, width - 3 * kMargin - kMembersWidth);
    const int textHeight = std::max(0, height - top - 2 * kRow - 3 * kMargin);
    MoveWindow(titleBar_.window(), kMargin, 4, std::max(0, width - 2 * kMargin), 18, TRUE);
    MoveWindow(view_.window(), kMargin, top, textWidth, textHeight, TRUE);
    MoveWindow(members_.window(), 2 * kMargin + textWidth, top, kMembersWidth, textHeight, TRUE);
    const int inputTop = top + textHeight + kMargin;
    MoveWindow(input_.window(), kMargin, inputTop, textWidth, kRow, TRUE);
    MoveWindow(combo_.window(), 2 * kMargin + textWidth, inputTop, kMembersWidth, kRow - 4, TRUE);
    int x = kMargin;
    for (const Panel& icon : icons_) {
        MoveWindow(icon.window(), x, inputTop + kRow + kMargin, 56, kRow, TRUE);
        x += 56 + kMargin;
    }
}

StandInClient::StandInClient(Options options)
    : roomLog_(options.roomLog), keywordLog_(options.keywordLog) {
    RegisterControlClass(kFrameClass, COLOR_APPWORKSPACE);
    RegisterControlClass(kDocumentClass, COLOR_BTNFACE);
    for (const std::string_view className :
         {kToolbarClass, kInnerToolbarClass, kIconClass, kStaticClass}) {
        RegisterControlClass(className, COLOR_BTNFACE);
    }
    // Class names are compared without regard to case, so the room's combo
    // box and the toolbar's share the class of the first spelling.
    for (const std::string_view className :
         {kRichTextClass, kMemberListClass, kRoomComboClass, kAddressComboClass}) {
        RegisterControlClass(className, COLOR_WINDOW);
    }

    // The frame takes its title once the whole client is built, so a program
    // that finds it by its title finds every window of the client.
    CreateControl(*this, kFrameClass, "", nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
    SetWindowPos(window(), nullptr, 0, 0, kFrameWidth, kFrameHeight, SWP_NOZORDER);
    if (options.room) {
        AddChatRoom(options.roomTitle);
    }
    ShowWindow(window(), SW_SHOW);
    UpdateWindow(window());
    SetForegroundWindow(window());
    if (!rooms_.empty()) {
        SetFocus(rooms_.front().input());
    }
    SetWindowTextOf(window(), kFrameTitle);
}

HWND StandInClient::OpenDocument(Control& document, std::string_view title, bool fill) {
    RECT area;
    GetClientRect(mdiClient_, &area);
    const std::string documentClass(kDocumentClass);
    const std::string text = platform::win32::ToSystemCodePage(title);
    MDICREATESTRUCTA create = {};
    create.szClass = documentClass.c_str();
    create.szTitle = text.c_str();
    create.hOwner = GetModuleHandleA(nullptr);
    create.x = fill ? 0 : CW_USEDEFAULT;
    create.y = fill ? 0 : CW_USEDEFAULT;
    create.cx = fill ? area.right : kDocumentWidth;
    create.cy = fill ? area.bottom : kDocumentHeight;
    create.lParam = reinterpret_cast<LPARAM>(&document);
    SendMessageA(mdiClient_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create));
    return document.window();
}

void StandInClient::CloseDocument(HWND document) {
    SendMessageA(mdiClient_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(document), 0);
}

HWND StandInClient::AddChatRoom(std::string_view title) {
    ChatRoomWindow& room = rooms_.emplace_back(std::string(title), roomLog_);
    return OpenDocument(room, title, true);
}

HWND StandInClient::AddDocument(std::string_view title,
                                const std::vector<std::string>& childClasses) {
    PartsWindow& document = documents_.emplace_back(true);
    OpenDocument(document, title);
    for (const std::string& className : childClasses) {
        document.AddPart(className, "");
    }
    return document.window();
}

ChatRoomWindow* StandInClient::Room(HWND window) {
    for (ChatRoomWindow& room : rooms_) {
        if (room.window() == window) {
            return &room;
        }
    }
    return nullptr;
}

int StandInClient::Run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!TranslateMDISysAccel(mdiClient_, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

LRESULT StandInClient::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            CreateToolbar();
            CLIENTCREATESTRUCT area = {};
            area.idFirstChild = 0xFF00;
            mdiClient_ = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                         WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                                         window(), nullptr, GetModuleHandleA(nullptr), &area);
            return 0;
        }
        case WM_SIZE:
            // Not DefFrameProc's: it would spread the MDI client over the toolbar.
            Layout(LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case kHangMessage:
            Sleep(static_cast<DWORD>(wParam));
            return 0;
        case kSlowReadsMessage:
            slowReadsMs = static_cast<DWORD>(wParam);
            return 0;
        case kOverReportMessage:
            reportedLength = static_cast<LRESULT>(wParam);
            return 0;
        case WM_TIMER:
            automation_.TimerWentOff(wParam);
            return 0;
        case WM_COPYDATA:
            return RunCommand(*this, reinterpret_cast<const COPYDATASTRUCT*>(lParam),
                              reinterpret_cast<HWND>(wParam));
        default:
            return Default(message, wParam, lParam);
    }
}

LRESULT StandInClient::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefFrameProcA(window(), mdiClient_, message, wParam, lParam);
}

void StandInClient::CreateToolbar() {
    CreateControl(toolbar_, kToolbarClass, "", window());
    CreateControl(innerToolbar_, kInnerToolbarClass, "", toolbar_.window());
    for (int i = 0; i < kToolbarIcons; ++i) {
        std::function<void()> pressed;
        if (i == kMailToolbarIcon) {
            pressed = [this] { automation_.MailButtonPressed(); };
        }
        CreateControl(toolbarIcons_.emplace_back(EDGE_RAISED, std::move(pressed)), kIconClass, "",
                      innerToolbar_.window());
    }
    CreateControl(addressCombo_, kAddressComboClass, "", innerToolbar_.window());
    addressBox_ =
        CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 0, 0,
                        addressCombo_.window(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SendMessageA(addressBox_, WM_SETFONT,
                 reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // The address box stays the system's edit box, with Enter taken over.
    SetWindowLongPtrA(addressBox_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        addressBox_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AddressBoxProcedure)));
}

LRESULT CALLBACK StandInClient::AddressBoxProcedure(HWND box, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
    auto* client = reinterpret_cast<StandInClient*>(GetWindowLongPtrA(box, GWLP_USERDATA));
    if (message == WM_CHAR && wParam == kEnter) {
        return AnswerWithoutThrowing([&] {
            if (auto keyword = KeywordIn(WindowTextOf(box))) {
                client->keywordLog_.Write(*keyword);
                client->keywords_.push_back(*keyword);
                client->automation_.KeywordGone(*keyword);
            }
            return LRESULT{0};
        });
    }
    return CallWindowProcA(client->editProcedure_, box, message, wParam, lParam);
}

void StandInClient::Layout(int width, int height) {
    MoveWindow(toolbar_.window(), 0, 0, width, kToolbarHeight, TRUE);
    MoveWindow(innerToolbar_.window(), 0, 0, width, kToolbarHeight, TRUE);
    int x = 4;
    for (const Part& icon : toolbarIcons_) {
        MoveWindow(icon.window(), x, 3, 28, 28, TRUE);
        x += 30;
    }
    const int comboWidth = std::clamp(width - x - 12, 0, 320);
    MoveWindow(addressCombo_.window(), x + 8, 5, comboWidth, 24, TRUE);
    MoveWindow(addressBox_, 3, 3, std::max(0, comboWidth - 6), 18, TRUE);
    MoveWindow(mdiClient_, 0, kToolbarHeight, width, std::max(0, height - kToolbarHeight), TRUE);
}

}  // namespace standin::win32
