#pragma once

#include <string>

#include "platform/list_box.h"
#include "platform/process_memory.h"
#include "platform/services.h"

namespace client {

// Empties `members` and fills it with the screen names of the people in the
// chat room, lower-cased and without blanks, in the order of the room's
// member list; the user's own entry is left out. The names are read out of
// the client's memory, which is opened for reading only and closed again
// before the routine returns. An entry that cannot be read gives an empty
// name; without a room, when the client's process cannot be opened, or when
// the member list does not answer with a count a room can have, the list
// stays empty. Once the member list leaves a question unanswered, the
// entries after it are left out.
void GetRoomMembers(const platform::Services& services, platform::ProcessMemory& memory,
                    platform::ListBox& members);

// The user's screen name, from the title "Welcome, <name>!" of the first
// document window that has one; empty when there is none.
std::string UserScreenName(const platform::Services& services);

}  // namespace client
