// The client conformance suite against standin.exe, the stand-in client as
// a Windows program in a process of its own: the routines reach its windows,
// its message queue and its memory across processes, as they reach the real
// client's.
#include <chrono>
#include <string>
#include <utility>

#include "client/client_windows.h"
#include "driver/program.h"
#include "platform/win32/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/process_memory.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/window_manager.h"
#include "platform/win32/windows_api.h"
#include "standin/control.h"
#include "standin/win32/stand_in_client.h"
#include "tests/client/client_conformance.h"

namespace client::conformance {
namespace {

using standin::control::Command;

constexpr auto kPatience = std::chrono::seconds(15);
constexpr UINT kCommandTimeoutMs = 10'000;
constexpr UINT kProbeMs = 20;

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
}

WindowHandle FromNumber(const std::string& number) {
    return static_cast<WindowHandle>(std::stoull(number));
}

// A window of this program that keeps the last answer to a query.
class ReplyWindow {
  public:
    ReplyWindow() {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "FaderStandInReply";
        RegisterClassA(&windowClass);
        window_.reset(CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, windowClass.hInstance, nullptr));
        SetWindowLongPtrA(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer_));
    }
    ReplyWindow(const ReplyWindow&) = delete;
    ReplyWindow& operator=(const ReplyWindow&) = delete;

    HWND window() const { return window_.get(); }
    std::string Take() { return std::exchange(answer_, {}); }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            auto* answer = reinterpret_cast<std::string*>(GetWindowLongPtrA(window, GWLP_USERDATA));
            answer->assign(static_cast<const char*>(data->lpData), data->cbData);
            return 1;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }

    // After the answer, so that the window goes first.
    std::string answer_;
    platform::win32::ScopedWindow window_;
};

class StandInBackend : public ClientBackend {
  public:
    // Starts standin.exe without its chat room; `started()` tells whether its
    // frame showed.
    StandInBackend() {
        frame_ = platform::win32::FromHwnd(
            driver::WaitForWindow(program_, kMainFrameClass, kMainFrameTitle, kPatience));
        mdiClient_ = windows_.FindChild(frame_, 0, kMdiClientClass, std::nullopt);
    }

    bool started() const { return frame_ != 0; }

    const platform::Services& services() override { return services_; }
    platform::ProcessMemory& memory() override { return memory_; }
    unsigned codePage() override { return GetACP(); }  // the stand-in's too: same locale
    WindowHandle frame() override { return frame_; }
    WindowHandle mdiClient() override { return mdiClient_; }
    std::vector<WindowHandle> toolbarIcons() override {
        const WindowHandle toolbar = windows_.FindChild(frame_, 0, kToolbarClass, std::nullopt);
        const WindowHandle inner = windows_.FindChild(toolbar, 0, kInnerToolbarClass, std::nullopt);
        std::vector<WindowHandle> icons;
        for (WindowHandle icon = windows_.FindChild(inner, 0, kIconClass, std::nullopt); icon != 0;
             icon = windows_.FindChild(inner, icon, kIconClass, std::nullopt)) {
            icons.push_back(icon);
        }
        return icons;
    }

    WindowHandle AddChatRoom(std::string_view title) override {
        return Window(Run(Command::kAddChatRoom, {std::string(title)}));
    }
    WindowHandle AddDocument(std::string_view title,
                             const std::vector<std::string_view>& childClasses) override {
        std::vector<std::string> args{std::string(title)};
        args.insert(args.end(), childClasses.begin(), childClasses.end());
        return Window(Run(Command::kAddDocument, args));
    }
    WindowHandle AddOverReportingBox(WindowHandle parent, std::string_view text,
                                     int extra) override {
        return Window(Run(Command::kAddOverReportingBox,
                          {std::to_string(parent), std::string(text), std::to_string(extra)}));
    }
    void AddMember(WindowHandle room, std::string_view name) override {
        Run(Command::kAddMember, {std::to_string(room), std::string(name)});
    }
    void AddUnreadableMember(WindowHandle room) override {
        AddMemberEntry(room, static_cast<std::uint32_t>(Run(Command::kUnreadableAddress, {})));
    }
    void AddMemberEntry(WindowHandle room, std::uint32_t itemData) override {
        Run(Command::kAddMemberEntry, {std::to_string(room), std::to_string(itemData)});
    }
    WindowHandle OpenBuddyList() override { return Window(Run(Command::kOpenBuddyList, {})); }
    MailFields OpenWriteMail() override {
        Run(Command::kOpenWriteMail, {});
        return MailWindows().back();
    }
    void SetAfterInstantMessage(standin::AfterSend after) override {
        Run(Command::kSetAfterInstantMessage, {std::to_string(static_cast<int>(after))});
    }
    void SetAfterMail(standin::AfterSend after) override {
        Run(Command::kSetAfterMail, {std::to_string(static_cast<int>(after))});
    }

    std::vector<standin::SentInstantMessage> InstantMessages() override {
        std::vector<standin::SentInstantMessage> sent;
        for (const auto& f : Query(Command::kInstantMessages)) {
            sent.push_back({f.at(0), f.at(1)});
        }
        return sent;
    }
    std::vector<standin::SentMail> Mails() override {
        std::vector<standin::SentMail> sent;
        for (const auto& f : Query(Command::kMails)) {
            sent.push_back({f.at(0), f.at(1), f.at(2)});
        }
        return sent;
    }
    std::vector<MailFields> MailWindows() override {
        std::vector<MailFields> windows;
        for (const auto& f : Query(Command::kMailWindows)) {
            windows.push_back({FromNumber(f.at(0)), FromNumber(f.at(1)), FromNumber(f.at(2)),
                               FromNumber(f.at(3)), FromNumber(f.at(4))});
        }
        return windows;
    }
    std::vector<std::string> Keywords() override { return Column(Query(Command::kKeywords)); }
    std::vector<std::string> RoomLines(WindowHandle room) override {
        return Column(Query(Command::kRoomLines, {std::to_string(room)}));
    }
    std::vector<Received> ReceivedMessages() override {
        std::vector<Received> received;
        for (const auto& f : Query(Command::kReceived)) {
            received.push_back({FromNumber(f.at(0)),
                                static_cast<std::uint32_t>(std::stoul(f.at(1))),
                                static_cast<std::uintptr_t>(std::stoull(f.at(2))), f.at(3) == "1"});
        }
        return received;
    }
    ShowState ShowStateOf(WindowHandle window) override {
        // Another program's window is shown without waiting for it: a round
        // trip to its thread, behind the show, lets the show happen first.
        Run(Command::kKeywords, {});
        if (IsIconic(ToHwnd(window))) {
            return ShowState::kMinimized;
        }
        return IsZoomed(ToHwnd(window)) ? ShowState::kMaximized : ShowState::kNormal;
    }

    // A message sent to the client goes before the hang posted to it, so the
    // client hangs only once a message sent after the hang goes unanswered:
    // the hang then started at most a probe ago.
    void Hang(std::chrono::milliseconds length) override {
        PostMessageA(ToHwnd(frame_), standin::win32::StandInClient::kHangMessage,
                     static_cast<WPARAM>(length.count()), 0);
        const auto end = std::chrono::steady_clock::now() + kPatience;
        DWORD_PTR ignored = 0;
        while (SendMessageTimeoutA(ToHwnd(frame_), WM_NULL, 0, 0, SMTO_NORMAL, kProbeMs,
                                   &ignored) != 0 &&
               std::chrono::steady_clock::now() < end) {
        }
    }

  private:
    using Records = std::vector<std::vector<std::string>>;

    static WindowHandle Window(LRESULT answer) { return static_cast<WindowHandle>(answer); }

    static std::vector<std::string> Column(const Records& records) {
        std::vector<std::string> column;
        for (const auto& fields : records) {
            column.push_back(fields.empty() ? std::string() : fields[0]);
        }
        return column;
    }

    LRESULT Run(Command command, const std::vector<std::string>& args) {
        std::string data = standin::control::Join(args, standin::control::kFieldSeparator);
        COPYDATASTRUCT copy = {};
        copy.dwData = static_cast<ULONG_PTR>(command);
        copy.cbData = static_cast<DWORD>(data.size());
        copy.lpData = data.data();
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(ToHwnd(frame_), WM_COPYDATA, reinterpret_cast<WPARAM>(reply_.window()),
                            reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, kCommandTimeoutMs,
                            &answer);
        return static_cast<LRESULT>(answer);
    }

    Records Query(Command command, const std::vector<std::string>& args = {}) {
        Run(command, args);
        Records records;
        for (const auto& record :
             standin::control::Split(reply_.Take(), standin::control::kRecordSeparator)) {
            records.push_back(standin::control::Split(record, standin::control::kFieldSeparator));
        }
        return records;
    }

    platform::win32::WindowManager windows_;
    platform::win32::EventLoop events_;
    platform::win32::Clock clock_;
    platform::Services services_{windows_, events_, clock_};
    platform::win32::ProcessMemory memory_;
    ReplyWindow reply_;
    // Without its chat room: the tests set the client up through its
    // control channel.
    driver::Program program_{"\"" FADER_STANDIN_PATH "\" --no-room"};
    WindowHandle frame_ = 0;
    WindowHandle mdiClient_ = 0;
};

INSTANTIATE_TEST_SUITE_P(StandInProgram, ClientConformance, ::testing::Values([] {
                             auto backend = std::make_unique<StandInBackend>();
                             return backend->started()
                                        ? std::unique_ptr<ClientBackend>(std::move(backend))
                                        : nullptr;
                         }));

}  // namespace
}  // namespace client::conformance
