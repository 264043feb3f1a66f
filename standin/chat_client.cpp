#include "standin/chat_client.h"

#include <stdexcept>

#include "core/utf8.h"
#include "platform/codepage.h"

namespace standin {

using platform::WindowHandle;
using platform::fake::Message;

namespace {

constexpr std::uintptr_t kEnter = '\r';
constexpr std::uintptr_t kBackspace = '\b';
constexpr int kRoomIcons = 5;
constexpr std::intptr_t kLbErr = -1;

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

ChatClient::ChatClient(platform::fake::Desktop& desktop, Options options) : desktop_(desktop) {
    frame_ = Add(0, "AOL Frame25", options.frameTitle);
    toolbar_ = Add(frame_, "AOL Toolbar", "");
    innerToolbar_ = Add(toolbar_, "_AOL_Toolbar", "");
    for (int i = 0; i < kToolbarIcons; ++i) {
        toolbarIcons_.push_back(Add(innerToolbar_, "_AOL_Icon", ""));
    }
    addressCombo_ = Add(innerToolbar_, "_AOL_Combobox", "");
    addressBox_ = Add(addressCombo_, "Edit", "", [this](WindowHandle box, const Message& m) {
        if (m.id != platform::kWmChar) {
            return desktop_.DefaultProcedure(box, m);
        }
        if (m.wParam == kEnter) {
            // The blank typed before Enter is no part of the keyword.
            if (std::string keyword = Trim(desktop_.Text(box)); !keyword.empty()) {
                keywords_.push_back(keyword);
                for (const auto& listener : keywordListeners_) {
                    listener(keyword);
                }
            }
        } else {
            TypeInto(box, m.wParam);
        }
        return std::intptr_t{0};
    });
    mdiClient_ = Add(frame_, "MDIClient", "");
}

const ChatRoom& ChatClient::AddChatRoom(std::string_view title) {
    ChatRoom& room = rooms_.emplace_back();
    room.window = Add(mdiClient_, "AOL Child", title);
    Add(room.window, "_AOL_Static", title);
    room.view = Add(room.window, "RICHCNTL", "");
    room.members =
        Add(room.window, "_AOL_Listbox", "", [this, &room](WindowHandle list, const Message& m) {
            const auto& entries = room.memberEntries;
            switch (m.id) {
                case platform::kLbGetCount:
                    return static_cast<std::intptr_t>(entries.size());
                case platform::kLbGetItemData:
                    return m.wParam < entries.size() ? static_cast<std::intptr_t>(entries[m.wParam])
                                                     : kLbErr;
                default:
                    return desktop_.DefaultProcedure(list, m);
            }
        });
    room.input =
        Add(room.window, "RICHCNTL", "", [this, &room](WindowHandle box, const Message& m) {
            if (m.id != platform::kWmChar) {
                return desktop_.DefaultProcedure(box, m);
            }
            if (m.wParam == kEnter) {
                room.lines.push_back(desktop_.Text(box));
                desktop_.SetStoredText(box, "");
            } else {
                TypeInto(box, m.wParam);
            }
            return std::intptr_t{0};
        });
    for (int i = 0; i < kRoomIcons; ++i) {
        room.icons.push_back(Add(room.window, "_AOL_Icon", ""));
    }
    Add(room.window, "_AOL_ComboBox", "");
    return room;
}

void ChatClient::AddMemberEntry(const ChatRoom& room, std::uint32_t itemData) {
    for (ChatRoom& each : rooms_) {
        if (each.window == room.window) {
            each.memberEntries.push_back(itemData);
        }
    }
}

WindowHandle ChatClient::AddDocument(std::string_view title,
                                     const std::vector<std::string_view>& childClasses) {
    const WindowHandle document = Add(mdiClient_, "AOL Child", title);
    for (const std::string_view className : childClasses) {
        Add(document, className, "");
    }
    return document;
}

void ChatClient::Type(WindowHandle window, std::string_view text) {
    for (const char byte : platform::ToCodePage(text)) {
        const auto code = static_cast<std::uintptr_t>(static_cast<unsigned char>(byte));
        if (code == kEnter) {
            desktop_.Post(window, platform::kWmKeyDown, kEnter, 0);
            desktop_.Post(window, platform::kWmChar, kEnter, 0);
            desktop_.Post(window, platform::kWmKeyUp, kEnter, 0);
        } else {
            desktop_.Post(window, platform::kWmChar, code, 0);
        }
    }
}

const std::vector<std::string>& ChatClient::roomLines() const {
    if (rooms_.empty()) {
        throw std::logic_error("the stand-in client has no chat room");
    }
    return rooms_.front().lines;
}

WindowHandle ChatClient::Add(WindowHandle parent, std::string_view className,
                             std::string_view title, platform::fake::Procedure procedure) {
    return desktop_.AddWindow(parent, className, title, std::move(procedure), kProcessId);
}

void ChatClient::TypeInto(WindowHandle box, std::uintptr_t code) {
    std::string text = desktop_.Text(box);
    if (code == kBackspace) {
        if (!text.empty()) {
            text.resize(core::ByteOffset(text, core::CharCount(text) - 1));
        }
    } else if (code >= ' ' && code <= 0xFF) {
        text += platform::FromCodePage(std::string(1, static_cast<char>(code)));
    }
    desktop_.SetStoredText(box, text);
}

}  // namespace standin
