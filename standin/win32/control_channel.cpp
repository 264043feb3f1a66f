#include "standin/win32/control_channel.h"

#include <string>
#include <vector>

#include "platform/win32/system_code_page.h"
#include "standin/control.h"
#include "standin/win32/over_reporting_box.h"
#include "standin/win32/stand_in_client.h"

namespace standin::win32 {

namespace {

using control::Command;
using Records = std::vector<std::vector<std::string>>;

std::string Number(std::uintptr_t value) {
    return std::to_string(value);
}

std::string Number(HWND window) {
    return Number(reinterpret_cast<std::uintptr_t>(window));
}

HWND WindowOf(const std::string& number) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::stoull(number)));
}

LRESULT Answer(HWND window) {
    return reinterpret_cast<LRESULT>(window);
}

void Reply(HWND client, HWND replyTo, const Records& records) {
    std::vector<std::string> joined;
    for (const auto& fields : records) {
        joined.push_back(control::Join(fields, control::kFieldSeparator));
    }
    std::string data = control::Join(joined, control::kRecordSeparator);
    COPYDATASTRUCT reply = {};
    reply.cbData = static_cast<DWORD>(data.size());
    reply.lpData = data.data();
    SendMessageA(replyTo, WM_COPYDATA, reinterpret_cast<WPARAM>(client),
                 reinterpret_cast<LPARAM>(&reply));
}

}  // namespace

LRESULT RunCommand(StandInClient& client, const COPYDATASTRUCT& command, HWND replyTo) {
    const std::string data(static_cast<const char*>(command.lpData), command.cbData);
    const std::vector<std::string> args = control::Split(data, control::kFieldSeparator);
    const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    auto& automation = client.automation();
    const auto reply = [&](const Records& records) {
        Reply(client.window(), replyTo, records);
        return LRESULT{1};
    };
    switch (static_cast<Command>(command.dwData)) {
        case Command::kAddChatRoom:
            return Answer(client.AddChatRoom(arg(0)));
        case Command::kAddDocument:
            return Answer(client.AddDocument(
                arg(0),
                std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end())));
        case Command::kAddMember:
            if (ChatRoomWindow* room = client.Room(WindowOf(arg(0)))) {
                const std::string name = platform::win32::ToSystemCodePage(arg(1));
                room->AddMember(client.records().Add(name), name);
                return 1;
            }
            return 0;
        case Command::kAddMemberEntry:
            if (ChatRoomWindow* room = client.Room(WindowOf(arg(0)))) {
                room->AddMember(static_cast<std::uint32_t>(std::stoul(arg(1))), "?");
                return 1;
            }
            return 0;
        case Command::kUnreadableAddress:
            return static_cast<LRESULT>(client.records().unreadable());
        case Command::kOpenBuddyList:
            return Answer(automation.OpenBuddyList());
        case Command::kOpenWriteMail:
            return Answer(automation.OpenWriteMail());
        case Command::kInstantMessageArrives:
            return Answer(automation.InstantMessageArrives(arg(0)));
        case Command::kAddOverReportingBox:
            return Answer(AddOverReportingBox(WindowOf(arg(0)), arg(1), std::stoi(arg(2))));
        case Command::kSetAfterInstantMessage:
            automation.SetAfterInstantMessage(static_cast<AfterSend>(std::stoi(arg(0))));
            return 1;
        case Command::kSetAfterMail:
            automation.SetAfterMail(static_cast<AfterSend>(std::stoi(arg(0))));
            return 1;
        case Command::kInstantMessages: {
            Records records;
            for (const auto& im : automation.instantMessages()) {
                records.push_back({im.recipient, im.message});
            }
            return reply(records);
        }
        case Command::kMails: {
            Records records;
            for (const auto& mail : automation.mails()) {
                records.push_back({mail.recipient, mail.subject, mail.message});
            }
            return reply(records);
        }
        case Command::kMailWindows: {
            Records records;
            for (const auto& mail : automation.mailWindows()) {
                records.push_back({Number(mail.window), Number(mail.recipient),
                                   Number(mail.subject), Number(mail.message),
                                   Number(mail.firstButton)});
            }
            return reply(records);
        }
        case Command::kKeywords: {
            Records records;
            for (const auto& keyword : client.keywords()) {
                records.push_back({keyword});
            }
            return reply(records);
        }
        case Command::kRoomLines: {
            Records records;
            if (const ChatRoomWindow* room = client.Room(WindowOf(arg(0)))) {
                for (const auto& line : room->lines()) {
                    records.push_back({line});
                }
            }
            return reply(records);
        }
        case Command::kReceived: {
            Records records;
            for (const auto& entry : client.messages().entries()) {
                records.push_back({Number(entry.window), Number(entry.message),
                                   Number(entry.wParam), entry.posted ? "1" : "0"});
            }
            return reply(records);
        }
    }
    return 0;
}

}  // namespace standin::win32
