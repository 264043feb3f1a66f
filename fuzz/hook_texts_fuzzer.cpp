// The hook's reading of the texts a fader hands back in its block, with any
// block: the block's counts first, then its text area. Texts are written
// only when they lie in the area exactly as the block says, and then they
// are the area's bytes, NUL by NUL; nothing is read outside the area.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/hook_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    fuzz::FuzzInput input(data, size);
    const auto writes = input.Take<std::uint8_t>();  // the real counts are 32-bit; few matter
    const auto bytes = input.Take<std::uint32_t>() % 0x10000;
    // The area in a buffer of its own size, so that AddressSanitizer sees
    // any read past it.
    const std::string_view rest = input.Rest();
    const std::vector<char> area(rest.begin(), rest.end());
    const auto room = static_cast<std::uint32_t>(area.size());
    std::vector<char> copy(static_cast<std::size_t>(bytes) + 1, 'x');
    platform::hook::Texts texts{};
    const bool written =
        platform::hook::CopyTexts(area.data(), room, bytes, writes, copy.data(), texts);
    if (!written) {
        Require(texts.count == 0);
        return 0;
    }
    Require(bytes <= room && texts.count == writes && writes >= 1 &&
            writes <= platform::hook::kMaxWrites);
    std::string joined;
    for (std::uint32_t i = 0; i < texts.count; ++i) {
        const std::string text(texts.starts[i]);
        Require(texts.starts[i] == copy.data() + joined.size());
        joined += text;
        joined += '\0';
    }
    Require(joined == std::string(area.data(), bytes));
    return 0;
}
