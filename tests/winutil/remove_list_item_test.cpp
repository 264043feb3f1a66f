#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/event_loop.h"
#include "platform/fake/list_box.h"
#include "winutil/remove_list_item.h"

namespace winutil {
namespace {

using Items = std::vector<std::string>;

TEST(RemoveListItem, RemovesEveryMatchRegardlessOfCase) {
    const struct {
        Items items;
        const char* text;
        Items expected;
    } cases[] = {
        {{"bob", "BOB", "Bobby", "x", "Bob", "bob"}, "Bob", {"Bobby", "x"}},
        {{"ÉTÉ", "été", "ete"}, "Été", {"ete"}},
        {{"a", "b"}, "c", {"a", "b"}},
        {{"", "a", ""}, "", {"a"}},
        {{}, "a", {}},
    };
    for (const auto& c : cases) {
        platform::fake::ListBox list;
        for (const auto& item : c.items) {
            list.AddItem(item);
        }
        platform::fake::EventLoop events;
        RemoveListItem(list, c.text, events);
        EXPECT_EQ(list.items(), c.expected) << c.text;
        EXPECT_EQ(events.passes(), static_cast<int>(c.items.size())) << c.text;
    }
}

TEST(RemoveListItem, SurvivesAHandlerThatEmptiesTheList) {
    platform::fake::ListBox list = {"a", "b", "c"};
    platform::fake::EventLoop events;
    events.Post([&events, &list] {
        events.Post([&list] {
            while (list.ItemCount() > 0) {
                list.RemoveItem(0);
            }
        });
    });
    RemoveListItem(list, "x", events);
    EXPECT_TRUE(list.items().empty());
    EXPECT_EQ(events.passes(), 2);
}

}  // namespace
}  // namespace winutil
