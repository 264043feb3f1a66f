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

namespace {

using enum DocumentPart;

constexpr DocumentChild kLabel{kOther, kStaticClass, ""};
constexpr DocumentChild kButton{kOther, kIconClass, ""};

template <std::size_t N>
constexpr void Fill(std::array<DocumentChild, N>& children, std::size_t from, std::size_t to,
                    DocumentChild child) {
    for (std::size_t i = from; i < to; ++i) {
        children[i] = child;
    }
}

constexpr auto kInstantMessage = [] {
    std::array<DocumentChild, 14> children{};
    children[0] = {kOther, kStaticClass, "To:"};
    children[1] = {kRecipient, "_AOL_Edit", ""};
    children[2] = {kMessage, kRichTextClass, ""};
    Fill(children, 3, 11, kButton);  // the first button at 3
    children[11] = kLabel;
    children[12] = {kSendButton, kIconClass, ""};
    children[13] = kButton;
    return children;
}();

constexpr auto kMail = [] {
    std::array<DocumentChild, 27> children{};
    children[0] = {kRecipient, "_AOL_Edit", ""};
    children[1] = {kOther, kStaticClass, "Copy To:"};
    children[2] = {kOther, "_AOL_Edit", ""};
    children[3] = {kOther, kStaticClass, "Subject:"};
    children[4] = {kSubject, "_AOL_Edit", ""};
    children[5] = {kMessage, kRichTextClass, ""};
    children[6] = {kOther, kAddressComboClass, ""};
    Fill(children, 7, 24, kButton);  // the first button at 7
    children[24] = kLabel;
    children[25] = {kSendButton, kIconClass, ""};
    children[26] = kButton;
    return children;
}();

}  // namespace

std::span<const DocumentChild> InstantMessageChildren() {
    return kInstantMessage;
}

std::span<const DocumentChild> BuddyListChildren() {
    static constexpr std::array kChildren = {
        kLabel,  DocumentChild{kOther, kMemberListClass, ""},   kButton,
        kButton, DocumentChild{kMessageButton, kIconClass, ""}, kButton,
    };
    return kChildren;
}

std::span<const DocumentChild> MailChildren() {
    return kMail;
}

std::span<const DocumentChild> ErrorChildren() {
    static constexpr std::array kChildren = {kLabel, kButton};
    return kChildren;
}

std::span<const DocumentChild> ModalChildren() {
    static constexpr std::array kChildren = {
        DocumentChild{kOther, kStaticClass, kModalText},
        DocumentChild{kCloseButton, kIconClass, ""},
    };
    return kChildren;
}

std::span<const AnswerStep> AnswerTo(AfterSend after) {
    using enum AnswerStep;
    static constexpr AnswerStep kClose[] = {kCloseSentWindow};
    static constexpr AnswerStep kBox[] = {kMessageBox};
    static constexpr AnswerStep kError[] = {kErrorWindow};
    static constexpr AnswerStep kModalOnly[] = {kModal};
    static constexpr AnswerStep kErrorThenModal[] = {kErrorWindow, kModal};
    switch (after) {
        case AfterSend::kNothing:
            break;
        case AfterSend::kCloseWindow:
            return kClose;
        case AfterSend::kMessageBox:
            return kBox;
        case AfterSend::kErrorWindow:
            return kError;
        case AfterSend::kModal:
            return kModalOnly;
        case AfterSend::kErrorAndModal:
            return kErrorThenModal;
    }
    return {};
}

std::size_t PlaceOf(std::span<const DocumentChild> layout, DocumentPart part) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].part == part) {
            return i;
        }
    }
    return layout.size();
}

std::size_t FirstButtonOf(std::span<const DocumentChild> layout) {
    for (std::size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].className == kIconClass) {
            return i;
        }
    }
    return layout.size();
}

std::optional<DocumentWindow> WindowForKeyword(std::string_view keyword) {
    const std::string lower = core::ToLower(keyword);
    if (lower == "im") {
        return DocumentWindow{kInstantMessageTitle, InstantMessageChildren()};
    }
    if (lower == "buddyview") {
        return DocumentWindow{kBuddyListTitle, BuddyListChildren()};
    }
    return std::nullopt;
}

AfterSend Sends::Record(std::span<const DocumentChild> layout,
                        const std::function<std::string(DocumentPart)>& textOf) {
    if (layout.data() == MailChildren().data()) {
        mails_.push_back({textOf(kRecipient), textOf(kSubject), textOf(kMessage)});
        return afterMail_;
    }
    instantMessages_.push_back({textOf(kRecipient), textOf(kMessage)});
    return afterInstantMessage_;
}

namespace {

constexpr std::size_t kNameRecordOffset = 24;
constexpr std::size_t kNameOffset = 6;
constexpr std::size_t kNameSize = 16;
constexpr char kFiller = '\xCC';

}  // namespace

std::string EntryRecord(std::uint32_t nameRecordAddress) {
    std::string record(kRecordSize, kFiller);
    for (std::size_t i = 0; i < 4; ++i) {
        record[kNameRecordOffset + i] = static_cast<char>((nameRecordAddress >> (8 * i)) & 0xFF);
    }
    return record;
}

std::string NameRecord(std::string_view codePageName) {
    std::string record(kRecordSize, kFiller);
    const std::string_view name = codePageName.substr(0, kNameSize);
    record.replace(kNameOffset, name.size(), name);
    if (name.size() < kNameSize) {
        record[kNameOffset + name.size()] = '\0';
    }
    return record;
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
