#include "winutil/list_files.h"

#include <optional>
#include <string>
#include <vector>

#include "winutil/list_fields.h"
#include "winutil/whole_file.h"

namespace winutil {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The fields of a list file, or nothing when it cannot be read. The file is
// read whole before any item is added, so a failed read changes no list.
std::optional<std::vector<std::string>> ReadFileFields(const std::filesystem::path& path,
                                                       const platform::SystemCodePage& codePage) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return ReadListFields(codePage.Decode(*bytes));
}

}  // namespace

bool SaveListToFile(const std::filesystem::path& path, const platform::ListBox& list,
                    const platform::SystemCodePage& codePage) {
    std::string bytes;
    for (std::size_t i = 0; i < list.ItemCount(); ++i) {
        bytes += codePage.Encode(list.Item(i));
        bytes += kLineEnd;
    }
    return ReplaceWholeFile(path, bytes);
}

bool LoadListFromFile(const std::filesystem::path& path, platform::ListBox& list,
                      const platform::SystemCodePage& codePage, platform::EventLoop& events) {
    const auto fields = ReadFileFields(path, codePage);
    if (!fields) {
        return false;
    }
    for (const std::string& field : *fields) {
        events.ProcessPendingEvents();
        list.AddItem(field);
    }
    return true;
}

bool SaveListPairToFile(const std::filesystem::path& path, const platform::ListBox& left,
                        const platform::ListBox& right, const platform::SystemCodePage& codePage) {
    std::string bytes;
    for (std::size_t i = 0; i < left.ItemCount(); ++i) {
        bytes += codePage.Encode(left.Item(i));
        bytes += '*';
        if (i < right.ItemCount()) {
            bytes += codePage.Encode(right.Item(i));
        }
        bytes += kLineEnd;
    }
    return ReplaceWholeFile(path, bytes);
}

bool LoadListPairFromFile(const std::filesystem::path& path, platform::ListBox& left,
                          platform::ListBox& right, const platform::SystemCodePage& codePage,
                          platform::EventLoop& events) {
    const auto fields = ReadFileFields(path, codePage);
    if (!fields) {
        return false;
    }
    for (const std::string& field : *fields) {
        const std::size_t star = field.find('*');
        events.ProcessPendingEvents();
        if (star == std::string::npos) {
            left.AddItem(field);
            right.AddItem("");
        } else {
            left.AddItem(std::string_view(field).substr(0, star));
            right.AddItem(std::string_view(field).substr(star + 1));
        }
    }
    return true;
}

}  // namespace winutil
