// The list-file reader with any file: the bytes read as Windows-1252 split
// into fields, and a list of plain items saved the way the savers write it
// reads back item for item.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/codepage.h"
#include "winutil/list_fields.h"

namespace {

// An item that reads back unchanged: no comma, quote or line break, and no
// blank in front.
bool IsPlainItem(std::string_view item) {
    return item.find_first_of(",\"\r\n") == std::string_view::npos &&
           (item.empty() || item.front() != ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> fields = winutil::ReadListFields(platform::FromCodePage(bytes));

    std::vector<std::string> items;
    std::string saved;
    for (const std::string& field : fields) {
        if (IsPlainItem(field)) {
            items.push_back(field);
            saved += field + "\r\n";
        }
    }
    fuzz::Require(winutil::ReadListFields(saved) == items);
    return 0;
}
