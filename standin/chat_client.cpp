#include "standin/chat_client.h"

#include <stdexcept>

#include "platform/codepage.h"
#include "standin/client_model.h"

namespace standin {

namespace {

constexpr std::intptr_t kLbErr = -1;

}  // namespace

using platform::WindowHandle;
using platform::fake::Message;

ChatClient::ChatClient(platform::fake::Desktop& desktop, Options options) : desktop_(desktop) {
    frame_ = Add(0, kFrameClass, options.frameTitle);
    toolbar_ = Add(frame_, kToolbarClass, "");
    innerToolbar_ = Add(toolbar_, kInnerToolbarClass, "");
    for (int i = 0; i < kToolbarIcons; ++i) {
        toolbarIcons_.push_back(Add(innerToolbar_, kIconClass, ""));
    }
    addressCombo_ = Add(innerToolbar_, kAddressComboClass, "");
    addressBox_ =
        Add(addressCombo_, kAddressBoxClass, "", [this](WindowHandle box, const Message& m) {
            if (m.id != platform::kWmChar) {
                return desktop_.DefaultProcedure(box, m);
            }
            if (m.wParam == kEnter) {
                if (auto keyword = KeywordIn(desktop_.Text(box))) {
                    keywords_.push_back(*keyword);
                    for (const auto& listener : keywordListeners_) {
                        listener(*keyword);
                    }
                }
            } else {
                TypeInto(box, m.wParam);
            }
            return std::intptr_t{0};
        });
    mdiClient_ = Add(frame_, kMdiClientClass, "");
}

const ChatRoom& ChatClient::AddChatRoom(std::string_view title) {
    ChatRoom& room = rooms_.emplace_back();
    room.window = AddInFront(title);
    for (const RoomChild& child : RoomChildren()) {
        switch (child.part) {
            case RoomPart::kTitle:
                Add(room.window, child.className, title);
                break;
            case RoomPart::kView:
                room.view = Add(room.window, child.className, "");
                break;
            case RoomPart::kMembers:
                room.members =
                    Add(room.window, child.className, "",
                        [this, &room](WindowHandle list, const Message& m) {
                            const auto& entries = room.memberEntries;
                            switch (m.id) {
                                case platform::kLbGetCount:
                                    return static_cast<std::intptr_t>(entries.size());
                                case platform::kLbGetItemData:
                                    return m.wParam < entries.size()
                                               ? static_cast<std::intptr_t>(entries[m.wParam])
                                               : kLbErr;
                                default:
                                    return desktop_.DefaultProcedure(list, m);
                            }
                        });
                break;
            case RoomPart::kInput:
                room.input = Add(room.window, child.className, "",
                                 [this, &room](WindowHandle box, const Message& m) {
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
                break;
            case RoomPart::kIcon:
                room.icons.push_back(Add(room.window, child.className, ""));
                break;
            case RoomPart::kCombo:
                Add(room.window, child.className, "");
                break;
        }
    }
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
    const WindowHandle document = AddInFront(title);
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

WindowHandle ChatClient::AddInFront(std::string_view title) {
    const WindowHandle document = Add(mdiClient_, kDocumentClass, title);
    desktop_.SetWindowPos(document, platform::kHwndTop, 0, 0, 0, 0,
                          platform::kSwpNoMove | platform::kSwpNoSize);
    return document;
}

void ChatClient::TypeInto(WindowHandle box, std::uintptr_t code) {
    desktop_.SetStoredText(box, TypeCharacter(desktop_.Text(box), code));
}

}  // namespace standin
