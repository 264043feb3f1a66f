#include "client/window_search.h"

#include <string>
#include <vector>

#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using platform::WindowHandle;

class WindowSearchTest : public ClientTest {
  protected:
    WindowHandle AddParent(const std::vector<std::pair<std::string, std::string>>& children) {
        const WindowHandle parent = desktop.AddWindow(0, "Parent", "");
        for (const auto& [className, title] : children) {
            kids.push_back(desktop.AddWindow(parent, className, title));
        }
        return parent;
    }

    std::vector<WindowHandle> kids;
};

struct SearchCase {
    const char* wanted;
    WindowHandle found;
};

TEST_F(WindowSearchTest, ClassNameOfFillsTwoHundredFiftyCharacters) {
    const WindowHandle w = desktop.AddWindow(0, "RICHCNTL", "");
    EXPECT_EQ(ClassNameOf(services, w), "RICHCNTL" + std::string(242, '\0'));
    EXPECT_EQ(ClassNameOf(services, 0), std::string(250, '\0'));
}

TEST_F(WindowSearchTest, FindChildByClassTestsTheBeginningOfTheClassName) {
    const WindowHandle parent =
        AddParent({{"_AOL_Static", ""}, {"RICHCNTL", ""}, {"_AOL_Listbox", ""}, {"RICHCNTL", ""}});
    const SearchCase cases[] = {
        {"RICHCNTL", kids[1]},
        {"richcntl", kids[1]},
        {"RICH", kids[1]},
        {"_AOL_Listbox", kids[2]},
        {"", kids[0]},
        {"RICHCNTLX", 0},  // longer than every class name
        {"R?CH", kids[1]},
        {"[_R]I*", kids[1]},
        // Only as many leading characters as the pattern has are compared, so
        // a pattern that matches fewer characters than it has finds nothing.
        {"_AOL_[LS]", 0},
        {"*Listbox", 0},
        {"*AOL_", kids[0]},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindChildByClass(services, parent, c.wanted), c.found) << c.wanted;
    }
}

TEST_F(WindowSearchTest, FindChildByClassFindsNothingWithoutChildren) {
    const WindowHandle childless = desktop.AddWindow(0, "Parent", "");
    EXPECT_EQ(FindChildByClass(services, 0, "RICHCNTL"), 0u);
    EXPECT_EQ(FindChildByClass(services, childless, "RICHCNTL"), 0u);
    EXPECT_EQ(FindChildByClass(services, childless, ""), 0u);
}

TEST_F(WindowSearchTest, FindSecondChildByClassSkipsWindowsBetweenTheTwo) {
    const WindowHandle parent = AddParent({{"RICHCNTL", ""},
                                           {"_AOL_Listbox", ""},
                                           {"_AOL_Icon", ""},
                                           {"RichCntl", ""},
                                           {"RICHCNTL", ""}});
    EXPECT_EQ(FindSecondChildByClass(services, parent, "RICHCNTL"), kids[3]);
    EXPECT_EQ(FindSecondChildByClass(services, parent, "_AOL_Listbox"), 0u);
    EXPECT_EQ(FindSecondChildByClass(services, parent, "Edit"), 0u);
    EXPECT_EQ(FindSecondChildByClass(services, 0, "RICHCNTL"), 0u);
}

TEST_F(WindowSearchTest, GetCaptionReadsTheTitle) {
    const WindowHandle w = desktop.AddWindow(0, "AOL Child", "Welcome, Zoë!");
    EXPECT_EQ(GetCaption(services, w), "Welcome, Zoë!");
    EXPECT_EQ(GetCaption(services, 0), "");
}

TEST_F(WindowSearchTest, FindChildByClassContainingFindsAnyPartOfTheClassName) {
    const WindowHandle parent =
        AddParent({{"_AOL_Static", ""}, {"_AOL_Icon", ""}, {"XRICHCNTL2", ""}});
    EXPECT_EQ(FindChildByClassContaining(services, parent, "RICHCNTL"), kids[2]);
    EXPECT_EQ(FindChildByClassContaining(services, parent, "icon"), kids[1]);
    EXPECT_EQ(FindChildByClassContaining(services, parent, "_AOL_"), kids[0]);
    EXPECT_EQ(FindChildByClassContaining(services, parent, ""), kids[0]);
    EXPECT_EQ(FindChildByClassContaining(services, parent, "Edit"), 0u);
    EXPECT_EQ(FindChildByClassContaining(services, 0, ""), 0u);
}

}  // namespace
}  // namespace client
