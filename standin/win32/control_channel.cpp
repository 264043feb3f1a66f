#include "standin/win32/control_channel.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>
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

// A command's data is at most this long: far more than any test sends.
constexpr DWORD kMaxCommandData = 64 * 1024;
constexpr UINT kReplyTimeoutMs = 5000;

// The whole text as a decimal number of the type; nothing for any other text.
template <typename Value>
std::optional<Value> NumberIn(const std::string& text) {
    Value value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<HWND> WindowOf(const std::string& number) {
    const auto value = NumberIn<std::uintptr_t>(number);
    if (!value) {
        return std::nullopt;
    }
    return reinterpret_cast<HWND>(*value);
}

std::optional<AfterSend> AfterSendOf(const std::string& number) {
    const auto value = NumberIn<int>(number);
    if (!value || *value < static_cast<int>(AfterSend::kNothing) ||
        *value > static_cast<int>(AfterSend::kErrorAndModal)) {
        return std::nullopt;
    }
    return static_cast<AfterSend>(*value);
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
    // The test program that asked may have gone or stopped answering.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(replyTo, WM_COPYDATA, reinterpret_cast<WPARAM>(client),
                        reinterpret_cast<LPARAM>(&reply), SMTO_NORMAL | SMTO_ABORTIFHUNG,
                        kReplyTimeoutMs, &ignored);
}

}  // namespace

LRESULT RunCommand(StandInClient& client, const COPYDATASTRUCT* command, HWND replyTo) {
    // The data comes from another program: its size and its fields are
    // checked before use, and a command they do not fit is refused.
    if (command == nullptr || command->cbData > kMaxCommandData ||
        (command->cbData > 0 && command->lpData == nullptr)) {
        return 0;
    }
    const std::string data(static_cast<const char*>(command->lpData), command->cbData);
    const std::vector<std::string> args = control::Split(data, control::kFieldSeparator);
    const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    auto& automation = client.automation();
    const auto reply = [&](const Records& records) {
        Reply(client.window(), replyTo, records);
        return LRESULT{1};
    };
    switch (static_cast<Command>(command->dwData)) {
        case Command::kAddChatRoom:
            return Answer(client.AddChatRoom(arg(0)));
        case Command::kAddDocument:
            return Answer(client.AddDocument(
                arg(0),
                std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end())));
        case Command::kAddMember: {
            const auto window = WindowOf(arg(0));
            ChatRoomWindow* room = window ? client.Room(*window) : nullptr;
            if (room == nullptr) {
                return 0;
            }
            const std::string name = platform::win32::ToSystemCodePage(arg(1));
            room->AddMember(client.records().Add(name), name);
            return 1;
        }
        case Command::kAddMemberEntry: {
            const auto window = WindowOf(arg(0));
            ChatRoomWindow* room = window ? client.Room(*window) : nullptr;
            const auto itemData = NumberIn<std::uint32_t>(arg(1));
            if (room == nullptr || !itemData) {
                return 0;
            }
            room->AddMember(*itemData, "?");
            return 1;
        }
        case Command::kUnreadableAddress:
            return static_cast<LRESULT>(client.records().unreadable());
        case Command::kOpenBuddyList:
            return Answer(automation.OpenBuddyList());
        case Command::kOpenWriteMail:
            return Answer(automation.OpenWriteMail());
        case Command::kInstantMessageArrives:
            return Answer(automation.InstantMessageArrives(arg(0)));
        case Command::kAddOverReportingBox: {
            const auto parent = WindowOf(arg(0));
            const auto extra = NumberIn<int>(arg(2));
            if (!parent || !extra || *extra < 0) {
                return 0;
            }
            return Answer(AddOverReportingBox(*parent, arg(1), *extra));
        }
        case Command::kSetAfterInstantMessage:
            if (const auto after = AfterSendOf(arg(0))) {
                automation.SetAfterInstantMessage(*after);
                return 1;
            }
            return 0;
        case Command::kSetAfterMail:
            if (const auto after = AfterSendOf(arg(0))) {
                automation.SetAfterMail(*after);
                return 1;
            }
            return 0;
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
            const auto window = WindowOf(arg(0));
            if (const ChatRoomWindow* room = window ? client.Room(*window) : nullptr) {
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
