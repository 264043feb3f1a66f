// The client conformance suite on the fake desktop, with the stand-in
// client built on it.
#include <stdexcept>

#include "platform/fake/process_memory.h"
#include "platform/fake/system.h"
#include "standin/automation_windows.h"
#include "standin/chat_client.h"
#include "tests/client/client_conformance.h"

namespace client::conformance {
namespace {

// No block of the fake process memory lies there.
constexpr std::uint32_t kUnmapped = 0x7000'0000;

class FakeBackend : public ClientBackend {
  public:
    const platform::Services& services() override { return system_.services; }
    platform::ProcessMemory& memory() override { return memory_; }
    unsigned codePage() override { return 1252; }  // the fake desktop's
    WindowHandle frame() override { return aol_.frame(); }
    WindowHandle mdiClient() override { return aol_.mdiClient(); }
    std::vector<WindowHandle> toolbarIcons() override { return aol_.toolbarIcons(); }

    WindowHandle AddChatRoom(std::string_view title) override {
        return aol_.AddChatRoom(title).window;
    }
    WindowHandle AddDocument(std::string_view title,
                             const std::vector<std::string_view>& childClasses) override {
        return aol_.AddDocument(title, childClasses);
    }
    WindowHandle AddOverReportingBox(WindowHandle parent, std::string_view text,
                                     int extra) override {
        auto& desktop = system_.desktop;
        return desktop.AddWindow(
            parent, "OverReportingBox", text,
            [&desktop, extra](WindowHandle box, const platform::fake::Message& m) {
                const std::intptr_t answer = desktop.DefaultProcedure(box, m);
                return m.id == platform::kWmGetTextLength ? answer + extra : answer;
            });
    }
    void AddMember(WindowHandle room, std::string_view name) override {
        client_.AddMember(Room(room), name);
    }
    void AddUnreadableMember(WindowHandle room) override { AddMemberEntry(room, kUnmapped); }
    void AddMemberEntry(WindowHandle room, std::uint32_t itemData) override {
        aol_.AddMemberEntry(Room(room), itemData);
    }
    WindowHandle OpenBuddyList() override { return client_.OpenBuddyList().window; }
    MailFields OpenWriteMail() override { return Fields(client_.OpenWriteMail()); }
    void SetAfterInstantMessage(standin::AfterSend after) override {
        client_.SetAfterInstantMessage(after);
    }
    void SetAfterMail(standin::AfterSend after) override { client_.SetAfterMail(after); }

    std::vector<standin::SentInstantMessage> InstantMessages() override {
        return client_.instantMessages();
    }
    std::vector<standin::SentMail> Mails() override { return client_.mails(); }
    std::vector<MailFields> MailWindows() override {
        std::vector<MailFields> windows;
        for (const auto& mail : client_.mailWindows()) {
            windows.push_back(Fields(mail));
        }
        return windows;
    }
    std::vector<std::string> Keywords() override { return aol_.keywords(); }
    std::vector<std::string> RoomLines(WindowHandle room) override { return Room(room).lines; }

    std::vector<Received> ReceivedMessages() override {
        std::vector<Received> received;
        for (const auto& m : system_.desktop.log()) {
            const bool kept = m.id == platform::kWmLButtonDown || m.id == platform::kWmLButtonUp ||
                              m.id == platform::kWmClose;
            if (kept && m.window != 0) {
                received.push_back({m.window, m.id, m.wParam, m.posted});
            }
        }
        return received;
    }

    ShowState ShowStateOf(WindowHandle window) override {
        switch (system_.desktop.LastShowCommand(window)) {
            case platform::kSwShowMaximized:
                return ShowState::kMaximized;
            case platform::kSwShowMinimized:
                return ShowState::kMinimized;
            default:
                return ShowState::kNormal;
        }
    }

    // The fake desktop takes a message it cannot deliver back at once.
    void Hang(std::chrono::milliseconds length) override {
        system_.desktop.SetAnswering(standin::ChatClient::kProcessId, false);
        system_.events.PostAfter(length, [this] {
            system_.desktop.SetAnswering(standin::ChatClient::kProcessId, true);
        });
    }

  private:
    const standin::ChatRoom& Room(WindowHandle window) const {
        for (const auto& room : aol_.rooms()) {
            if (room.window == window) {
                return room;
            }
        }
        throw std::invalid_argument("no such room");
    }

    static MailFields Fields(const standin::MailWindow& mail) {
        return {mail.window, mail.recipient, mail.subject, mail.message, mail.firstButton};
    }

    platform::fake::System system_;
    platform::fake::ProcessMemory memory_;
    standin::ChatClient aol_{system_.desktop};
    standin::AutomationWindows client_{aol_, system_.desktop, system_.events, memory_};
};

INSTANTIATE_TEST_SUITE_P(FakeDesktop, ClientConformance,
                         ::testing::Values([] { return std::make_unique<FakeBackend>(); }));

}  // namespace
}  // namespace client::conformance
