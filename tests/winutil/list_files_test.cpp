#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/fake/event_loop.h"
#include "platform/fake/list_box.h"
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
    platform::fake::EventLoop events_;
};

TEST_F(ListFilesTest, ListRoundTripsThroughCrLfLines) {
    const List saved = {"one", "two", "three"};
    ASSERT_TRUE(SaveListToFile(File("list.txt"), saved));
    EXPECT_EQ(Read(File("list.txt")), "one\r\ntwo\r\nthree\r\n");

    List loaded = {"kept"};
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, events_));
    EXPECT_EQ(loaded.items(), (Items{"kept", "one", "two", "three"}));
    EXPECT_EQ(events_.passes(), 3);
}

TEST_F(ListFilesTest, CommasSplitAndLeadingBlanksGo) {
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{"a,b", "  x", "\"q\""}));
    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, events_));
    EXPECT_EQ(loaded.items(), (Items{"a", "b", "x", "q"}));
}

TEST_F(ListFilesTest, EmptyListReplacesTheFileWithAnEmptyOne) {
    Write(File("list.txt"), "old\r\n");
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{}));
    EXPECT_EQ(Read(File("list.txt")), "");

    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), loaded, events_));
    EXPECT_TRUE(loaded.items().empty());
}

TEST_F(ListFilesTest, FilesAreWindows1252Text) {
    ASSERT_TRUE(SaveListToFile(File("list.txt"), List{"café €", "日"}));
    EXPECT_EQ(Read(File("list.txt")), "caf\xE9 \x80\r\n?\r\n");

    Write(File("old.txt"), "\xE9t\xE9\r\n\x8A\r\n");
    List loaded;
    ASSERT_TRUE(LoadListFromFile(File("old.txt"), loaded, events_));
    EXPECT_EQ(loaded.items(), (Items{"été", "Š"}));
}

TEST_F(ListFilesTest, EventsRunBeforeEachItemIsAdded) {
    Write(File("list.txt"), "a\r\nb\r\n");
    List list;
    events_.Post([&list] { list.AddItem("from a handler"); });
    ASSERT_TRUE(LoadListFromFile(File("list.txt"), list, events_));
    EXPECT_EQ(list.items(), (Items{"from a handler", "a", "b"}));
}

TEST_F(ListFilesTest, PairRoundTripsSideBySide) {
    const List left = {"red", "x"};
    const List right = {"blue", "y*z"};
    ASSERT_TRUE(SaveListPairToFile(File("pair.txt"), left, right));
    EXPECT_EQ(Read(File("pair.txt")), "red*blue\r\nx*y*z\r\n");

    List loadedLeft;
    List loadedRight;
    ASSERT_TRUE(LoadListPairFromFile(File("pair.txt"), loadedLeft, loadedRight, events_));
    EXPECT_EQ(loadedLeft.items(), (Items{"red", "x"}));
    EXPECT_EQ(loadedRight.items(), (Items{"blue", "y*z"}));  // split at the first "*" only
    EXPECT_EQ(events_.passes(), 2);
}

TEST_F(ListFilesTest, PairOfUnequalListsFollowsTheLeftList) {
    ASSERT_TRUE(SaveListPairToFile(File("short.txt"), List{"a", "b"}, List{"1"}));
    EXPECT_EQ(Read(File("short.txt")), "a*1\r\nb*\r\n");
    ASSERT_TRUE(SaveListPairToFile(File("long.txt"), List{"a"}, List{"1", "2"}));
    EXPECT_EQ(Read(File("long.txt")), "a*1\r\n");
}

TEST_F(ListFilesTest, PairFieldsWithoutAStarKeepTheListsAligned) {
    Write(File("pair.txt"), "plain\r\nk*v,m*w\r\n");
    List left;
    List right;
    ASSERT_TRUE(LoadListPairFromFile(File("pair.txt"), left, right, events_));
    EXPECT_EQ(left.items(), (Items{"plain", "k", "m"}));
    EXPECT_EQ(right.items(), (Items{"", "v", "w"}));
}

TEST_F(ListFilesTest, LoadersThatCannotReadChangeNothing) {
    List left = {"l"};
    List right = {"r"};
    for (const fs::path& path : {File("missing.txt"), dir_}) {
        EXPECT_FALSE(LoadListFromFile(path, left, events_)) << path;
        EXPECT_FALSE(LoadListPairFromFile(path, left, right, events_)) << path;
    }
    EXPECT_EQ(left.items(), (Items{"l"}));
    EXPECT_EQ(right.items(), (Items{"r"}));
    EXPECT_EQ(events_.passes(), 0);
}

// Both savers, so every failure case runs against each.
const std::function<bool(const fs::path&)> kSavers[] = {
    [](const fs::path& path) { return SaveListToFile(path, List{"new"}); },
    [](const fs::path& path) { return SaveListPairToFile(path, List{"new"}, List{"pair"}); },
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
