#pragma once

#include <filesystem>

#include "platform/event_loop.h"
#include "platform/list_box.h"
#include "platform/system_code_page.h"

namespace winutil {

// List files hold one item per line, ending in "\r\n"; list pair files hold
// one line per item of the left list: the left item, "*", the right item.
// Both are text of the system's code page, as the platform's sequential files
// are; a character that code page lacks is saved as "?". Reading splits lines
// into fields (see ReadListFields), so an item that holds a comma comes back
// as two items.
//
// Every routine returns whether it did its whole work. A saver that fails
// leaves any existing file as it was; a loader that fails adds nothing.

bool SaveListToFile(const std::filesystem::path& path, const platform::ListBox& list,
                    const platform::SystemCodePage& codePage);

// Adds every field of the file after the items already in the list, letting
// pending events run before each one.
bool LoadListFromFile(const std::filesystem::path& path, platform::ListBox& list,
                      const platform::SystemCodePage& codePage, platform::EventLoop& events);

// A right list shorter than the left one saves empty right items; right
// items past the end of the left list are not saved.
bool SaveListPairToFile(const std::filesystem::path& path, const platform::ListBox& left,
                        const platform::ListBox& right, const platform::SystemCodePage& codePage);

// Splits every field at its first "*" and adds the text before it to the left
// list and the text after it to the right list, letting pending events run
// before each pair. A field without "*" goes whole to the left list with an
// empty right item, so the two lists stay side by side.
bool LoadListPairFromFile(const std::filesystem::path& path, platform::ListBox& left,
                          platform::ListBox& right, const platform::SystemCodePage& codePage,
                          platform::EventLoop& events);

}  // namespace winutil
