#include "winutil/list_fields.h"

#include <algorithm>

namespace winutil {

namespace {

void ReadLineFields(std::string_view line, std::vector<std::string>& fields) {
    std::size_t pos = 0;
    // Every line holds at least one field, and a comma always opens another.
    while (pos <= line.size()) {
        pos = std::min(line.find_first_not_of(' ', pos), line.size());
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = std::min(line.find('"', pos + 1), line.size());
            field = line.substr(pos + 1, close - pos - 1);
            pos = std::min(close + 1, line.size());
        }
        const std::size_t comma = std::min(line.find(',', pos), line.size());
        field += line.substr(pos, comma - pos);
        fields.push_back(std::move(field));
        pos = comma + 1;
    }
}

}  // namespace

std::vector<std::string> ReadListFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        ReadLineFields(text.substr(pos, end - pos), fields);
        pos = end;
        if (pos < text.size()) {
            pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return fields;
}

}  // namespace winutil
