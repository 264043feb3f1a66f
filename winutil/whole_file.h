#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace winutil {

// The bytes of a file, or nothing when it cannot be opened or read whole.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Makes `bytes` the contents of the file at `path`, creating it or replacing
// it as a whole: the bytes go to a temporary file beside it, which takes the
// file's place only once everything is written. On failure returns false and
// leaves an existing file as it was.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The temporary file that ReplaceWholeFile writes for `path`: its name with
// ".saving" appended, in the same folder.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace winutil
