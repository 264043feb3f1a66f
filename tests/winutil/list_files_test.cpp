#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/event_loop.h"
#include "platform/fake/list_box.h"
#include "platform/fake/system_code_page.h"
#include "winutil/list_files.h"
#include "winutil/whole_file.h"

namespace winutil {
namespace {

namespace fs = std::filesystem;
using Items = std::vector<std::string>;
using List = platform::fake::ListBox;

class ListFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("fader-list-files-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path File(const char* name) const { return dir_ / name; }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

    fs::path dir_;
    platform::fake::SystemCodePage western_;
    platform::fake::EventLoop events_;
};

// The code page of a system set to UTF-8.
class Utf8CodePage : public platform::SystemCodePage {
  public:
    std::string Encode(std::string_view utf8) const override { return std::string(utf8); }
    std::string Decode(std::string_view bytes) const override { return std::string(bytes); }
};

TEST_F(ListFilesTest, ListRoundTripsThroughCrLfLines) {
    const List saved = {"one", "two", "three"};
    ASSERT_TRUE(SaveListToFile(File("list.txt"), saved, western_));
    EXPECT_EQ(Read(File("list.txt")), "one\r\ntwo\r\nthree\r\n");

    List loaded = {"kept"};
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, western_, events_));
    EXPECT_EQ(loaded.items(), (Items{"kept", "one", "two", "three"}));
    EXPECT_EQ(events_.passes(), 3);
}

TEST_F(ListFilesTest, CommasSplitAndLeadingBlanksGo) {
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{"a,b", "  x", "\"q\""}, western_));
    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, western_, events_));
    EXPECT_EQ(loaded.items(), (Items{"a", "b", "x", "q"}));
}

TEST_F(ListFilesTest, EmptyListReplacesTheFileWithAnEmptyOne) {
    Write(File("list.txt"), "old\r\n");
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{}, western_));
    EXPECT_EQ(Read(File("list.txt")), "");

    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, western_, events_));
    EXPECT_TRUE(loaded.items().empty());
}

TEST_F(ListFilesTest, FilesAreTextOfTheSystemsCodePage) {
    // A Western system's files are Windows-1252, as they always were.
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{"café €", "日"}, western_));
    EXPECT_EQ(Read(File("list.txt")), "caf\xE9 \x80\r\n?\r\n");
    Write(File("old.txt"), "\xE9t\xE9\r\n\x8A*\x9C\r\n");
    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("old.txt"), loaded, western_, events_));
    EXPECT_EQ(loaded.items(), (Items{"été", "Š*œ"}));

    // A system set to UTF-8 (code page 65001) writes the same items in it.
    const Utf8CodePage utf8;
    ASSERT_TRUE(SaveListPairToFile(File("pair.txt"), List{"café"}, List{"€"}, utf8));
    EXPECT_EQ(Read(File("pair.txt")), "caf\xC3\xA9*\xE2\x82\xAC\r\n");
    List left;
    List right;
    ASSERT_TRUE(LoadListPairFromFile(File("pair.txt"), left, right, utf8, events_));
    EXPECT_EQ(left.items(), (Items{"café"}));
    EXPECT_EQ(right.items(), (Items{"€"}));
}

TEST_F(ListFilesTest, EventsRunBeforeEachItemIsAdded) {
    Write(File("list.txt"), "a\r\nb\r\n");
    List list;
    events_.Post([&list] { list.AddItem("from a handler"); });
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), list, western_, events_));
    EXPECT_EQ(list.items(), (Items{"from a handler", "a", "b"}));
}

TEST_F(ListFilesTest, PairRoundTripsSideBySide) {
    const List left = {"red", "x"};
    const List right = {"blue", "y*z"};
    ASSERT_TRUE(SaveListPairToFile(File("pair.txt"), left, right, western_));
    EXPECT_EQ(Read(File("pair.txt")), "red*blue\r\nx*y*z\r\n");

    List loadedLeft;
    List loadedRight;
    ASSERT_TRUE(LoadListPairFromFile(File("pair.txt"), loadedLeft, loadedRight, western_, events_));
    EXPECT_EQ(loadedLeft.items(), (Items{"red", "x"}));
    EXPECT_EQ(loadedRight.items(), (Items{"blue", "y*z"}));  // split at the first "*" only
    EXPECT_EQ(events_.passes(), 2);
}

TEST_F(ListFilesTest, PairOfUnequalListsFollowsTheLeftList) {
    ASSERT_TRUE(SaveListPairToFile(File("short.txt"), List{"a", "b"}, List{"1"}, western_));
    EXPECT_EQ(Read(File("short.txt")), "a*1\r\nb*\r\n");
    ASSERT_TRUE(SaveListPairToFile(File("long.txt"), List{"a"}, List{"1", "2"}, western_));
    EXPECT_EQ(Read(File("long.txt")), "a*1\r\n");
}

TEST_F(ListFilesTest, PairFieldsWithoutAStarKeepTheListsAligned) {
    Write(File("pair.txt"), "plain\r\nk*v,m*w\r\n");
    List left;
    List right;
    ASSERT_TRUE(LoadListPairFromFile(File("pair.txt"), left, right, western_, events_));
    EXPECT_EQ(left.items(), (Items{"plain", "k", "m"}));
    EXPECT_EQ(right.items(), (Items{"", "v", "w"}));
}

TEST_F(ListFilesTest, LoadersThatCannotReadChangeNothing) {
    List left = {"l"};
    List right = {"r"};
    for (const fs::path& path : {File("missing.txt"), dir_}) {
        EXPECT_FALSE(LoadListFromFile(path, left, western_, events_)) << path;
        EXPECT_FALSE(LoadListPairFromFile(path, left, right, western_, events_)) << path;
    }
    EXPECT_EQ(left.items(), (Items{"l"}));
    EXPECT_EQ(right.items(), (Items{"r"}));
    EXPECT_EQ(events_.passes(), 0);
}

// Both savers, so every failure case runs against each.
const platform::fake::SystemCodePage kWestern;
const std::function<bool(const fs::path&)> kSavers[] = {
    [](const fs::path& path) { return SaveListToFile(path, List{"new"}, kWestern); },
    [](const fs::path& path) {
        return SaveListPairToFile(path, List{"new"}, List{"pair"}, kWestern);
    },
};

TEST_F(ListFilesTest, UnwritableTargetLeavesTheOldFileWhole) {
    const fs::path target = File("list.txt");
    Write(target, "old\r\n");
    // A folder where the new contents would be written first.
    fs::create_directory(TemporaryPathFor(target));
    for (const auto& save : kSavers) {
        EXPECT_FALSE(save(target));
        EXPECT_EQ(Read(target), "old\r\n");
    }
}

TEST_F(ListFilesTest, FailedSavesLeaveNoFileBehind) {
    // A folder that does not exist, and a target that is a folder in use.
    const fs::path inMissingFolder = File("missing") / "list.txt";
    const fs::path folder = File("folder");
    fs::create_directory(folder);
    Write(folder / "inside.txt", "kept");
    for (const auto& save : kSavers) {
        EXPECT_FALSE(save(inMissingFolder));
        EXPECT_FALSE(fs::exists(File("missing")));
        EXPECT_FALSE(save(folder));
        EXPECT_EQ(Read(folder / "inside.txt"), "kept");
        EXPECT_FALSE(fs::exists(TemporaryPathFor(folder)));
    }
}

}  // namespace
}  // namespace winutil
