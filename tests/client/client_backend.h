#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process_memory.h"
#include "platform/services.h"
#include "standin/client_model.h"

namespace client::conformance {

using platform::WindowHandle;

// A message that a window of the client received, as the client saw it.
struct Received {
    WindowHandle window = 0;
    std::uint32_t id = 0;
    std::uintptr_t wParam = 0;
    bool posted = false;
    bool operator==(const Received&) const = default;
};

struct MailFields {
    WindowHandle window = 0;
    WindowHandle recipient = 0;
    WindowHandle subject = 0;
    WindowHandle message = 0;
    WindowHandle firstButton = 0;
};

enum class ShowState { kNormal, kMaximized, kMinimized };

// The stand-in client as the client routines meet it, on one backend: the
// fake desktop, or standin.exe in a process of its own. The routines run
// with services() and memory(); the rest sets the client up and tells what
// it received and did. The client starts with its main frame, toolbar and
// MDI client area and no document window; a window it opens comes in front
// of the others, as real MDI windows do, and the windows that it opens in
// answer to the routines come after a delay.
class ClientBackend {
  public:
    virtual ~ClientBackend() = default;

    virtual const platform::Services& services() = 0;
    virtual platform::ProcessMemory& memory() = 0;

    // The system's code page the client keeps its texts in.
    virtual unsigned codePage() = 0;
    virtual WindowHandle frame() = 0;
    virtual WindowHandle mdiClient() = 0;
    virtual std::vector<WindowHandle> toolbarIcons() = 0;

    // Opens a chat room; returns its window.
    virtual WindowHandle AddChatRoom(std::string_view title) = 0;
    // Opens a document window with direct children of these classes.
    virtual WindowHandle AddDocument(std::string_view title,
                                     const std::vector<std::string_view>& childClasses) = 0;
    // A child of the window holding the text, which answers the length
    // query with `extra` characters more than it holds.
    virtual WindowHandle AddOverReportingBox(WindowHandle parent, std::string_view text,
                                             int extra) = 0;
    // A member of the room: its records in the client's memory.
    virtual void AddMember(WindowHandle room, std::string_view name) = 0;
    // A member list entry whose item data points where nothing can be read.
    virtual void AddUnreadableMember(WindowHandle room) = 0;
    // A member list entry with this item data.
    virtual void AddMemberEntry(WindowHandle room, std::uint32_t itemData) = 0;

    virtual WindowHandle OpenBuddyList() = 0;
    virtual MailFields OpenWriteMail() = 0;

    virtual void SetAfterInstantMessage(standin::AfterSend after) = 0;
    virtual void SetAfterMail(standin::AfterSend after) = 0;

    virtual std::vector<standin::SentInstantMessage> InstantMessages() = 0;
    virtual std::vector<standin::SentMail> Mails() = 0;
    // Every mail window the client opened, in order.
    virtual std::vector<MailFields> MailWindows() = 0;
    virtual std::vector<std::string> Keywords() = 0;
    // The lines the room received.
    virtual std::vector<std::string> RoomLines(WindowHandle room) = 0;
    // The presses (mouse button down and up) and closes the client's
    // windows received, in order.
    virtual std::vector<Received> ReceivedMessages() = 0;
    virtual ShowState ShowStateOf(WindowHandle window) = 0;

    // The client stops answering for that long, as a hung client does: a
    // message sent to it in that time is answered late or not at all.
    virtual void Hang(std::chrono::milliseconds length) = 0;
};

using BackendFactory = std::function<std::unique_ptr<ClientBackend>()>;

}  // namespace client::conformance
