// Behaviour every ListBox backend shares with the system's LISTBOX.
#include "tests/platform/list_box_conformance.h"

#include <stdexcept>

namespace platform::conformance {

std::vector<std::string> ItemsOf(const ListBox& list) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < list.ItemCount(); ++i) {
        items.push_back(list.Item(i));
    }
    return items;
}

namespace {

TEST_P(ListBoxConformance, ItemsStayInTheOrderAddedAndCloseUpWhenOneGoes) {
    ListBox& list = backend->list();
    EXPECT_EQ(list.ItemCount(), 0u);
    // A sorted list box too takes each item after the last one.
    for (const char* item : {"pear", "apple", "fig", "apple"}) {
        list.AddItem(item);
    }
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"pear", "apple", "fig", "apple"}));
    list.RemoveItem(1);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"pear", "fig", "apple"}));
    list.RemoveItem(2);
    list.RemoveItem(0);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"fig"}));
}

TEST_P(ListBoxConformance, AnIndexPastTheLastItemIsRefused) {
    ListBox& list = backend->list();
    EXPECT_THROW(list.Item(0), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(0), std::out_of_range);
    list.AddItem("only");
    EXPECT_THROW(list.Item(1), std::out_of_range);
    EXPECT_THROW(list.RemoveItem(1), std::out_of_range);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"only"}));
}

TEST_P(ListBoxConformance, EmptyItemsCountAndAnItemEndsAtItsFirstNul) {
    ListBox& list = backend->list();
    list.AddItem("");
    list.AddItem(std::string("a\0b", 3));
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"", "a"}));
}

struct CodePageCase {
    const char* text;
    const char* kept;  // what the list box keeps of it
};

std::vector<CodePageCase> CasesOf(unsigned codePage) {
    switch (codePage) {
        case 1252:
            return {{"café €", "café €"},
                    {"Œuvre ŠŽ", "Œuvre ŠŽ"},
                    {"日本", "??"},
                    {"Привет", "??????"}};
        case 932:
            // Trail bytes in the ASCII range ("A" and "\") and half-width kana.
            return {{"日本 アソ表", "日本 アソ表"}, {"ｶﾅ Привет", "ｶﾅ Привет"}, {"é€", "??"}};
        case 1251:
            return {{"Привет Ёж", "Привет Ёж"}, {"·›", "·›"}, {"é日", "??"}};
        default:
            return {};
    }
}

// Items go in and come out in the system's code page: a list box read or
// written in any other shows other characters.
TEST_P(ListBoxConformance, TextsGoInAndOutInTheSystemsCodePage) {
    const std::vector<CodePageCase> cases = CasesOf(backend->codePage());
    ASSERT_FALSE(cases.empty()) << "no cases for code page " << backend->codePage();
    ListBox& list = backend->list();
    for (const CodePageCase& c : cases) {
        list.AddItem(c.text);
        const std::size_t added = list.ItemCount() - 1;
        EXPECT_EQ(backend->Shown(added), c.kept) << c.text;
        EXPECT_EQ(list.Item(added), c.kept) << c.text;

        backend->AddShown(c.kept);
        EXPECT_EQ(list.Item(list.ItemCount() - 1), c.kept) << c.text;
    }
}

}  // namespace
}  // namespace platform::conformance
