#include "standin/client_model.h"

#include <array>

#include "core/utf8.h"
#include "platform/codepage.h"

namespace standin {

std::span<const RoomChild> RoomChildren() {
    static constexpr std::array kChildren = {
        RoomChild{RoomPart::kTitle, kStaticClass},
        RoomChild{RoomPart::kView, kRichTextClass},
        RoomChild{RoomPart::kMembers, kMemberListClass},
        RoomChild{RoomPart::kInput, kRichTextClass},
        RoomChild{RoomPart::kIcon, kIconClass},
        RoomChild{RoomPart::kIcon, kIconClass},
        RoomChild{RoomPart::kIcon, kIconClass},
        RoomChild{RoomPart::kIcon, kIconClass},
        RoomChild{RoomPart::kIcon, kIconClass},
        RoomChild{RoomPart::kCombo, kRoomComboClass},
    };
    return kChildren;
}

std::string TypeCharacter(std::string_view text, std::uintptr_t code) {
    std::string typed(text);
    if (code == kBackspace) {
        if (!typed.empty()) {
            typed.resize(core::ByteOffset(typed, core::CharCount(typed) - 1));
        }
    } else if (code >= ' ' && code <= 0xFF) {
        typed += platform::FromCodePage(std::string(1, static_cast<char>(code)));
    }
    return typed;
}

std::optional<std::string> KeywordIn(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace standin
