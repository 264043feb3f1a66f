#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace standin::control {

// What a test program can ask of the stand-in client as a Windows program:
// WM_COPYDATA sent to its main frame, dwData the command and the data its
// arguments, UTF-8 texts joined with kFieldSeparator, window handles and
// numbers in decimal. The command's answer is the message's result. A
// query's answer comes back in a WM_COPYDATA that the client sends, while it
// handles the query, to the window named in wParam: records joined with
// kRecordSeparator, each of fields joined with kFieldSeparator.
enum class Command : std::uintptr_t {
    kAddChatRoom = 1,         // title; answers the room's window
    kAddDocument,             // title, then the classes of its children; answers the window
    kAddMember,               // room, name: its records in the client's memory
    kAddMemberEntry,          // room, item data: a member list entry
    kUnreadableAddress,       // answers an address of the client where nothing can be read
    kOpenBuddyList,           // answers the window
    kOpenWriteMail,           // answers the window
    kSetAfterInstantMessage,  // the AfterSend, as its number
    kSetAfterMail,            // the same
    kInstantMessages,         // query: recipient, message
    kMails,                   // query: recipient, subject, message
    kMailWindows,             // query: window, recipient, subject, message, first button
    kKeywords,                // query: the keyword
    kRoomLines,               // room; query: the line
    kReceived,                // query: window, message, wParam, 1 when posted
    kInstantMessageArrives,   // sender: its window opens in front, the focus stays; answers it
    kAddOverReportingBox,     // parent, text, extra: a child that reports `extra` characters
                              // more than its text; answers the child
};

inline constexpr char kFieldSeparator = '\x1F';
inline constexpr char kRecordSeparator = '\x1E';

std::string Join(const std::vector<std::string>& parts, char separator);

// The parts of a text joined with the separator; none for an empty text.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace standin::control
