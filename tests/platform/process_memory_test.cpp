#include "platform/fake/process_memory.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include <gtest/gtest.h>

namespace platform::fake {
namespace {

constexpr std::uint32_t kPid = 77;

std::array<std::byte, 4> Bytes(char a, char b, char c, char d) {
    return {std::byte(a), std::byte(b), std::byte(c), std::byte(d)};
}

class ProcessMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        memory.AddProcess(kPid);
        block = memory.Allocate(kPid, 8);
        memory.Write(kPid, block, "ABCDEFGH");
    }

    ProcessMemory memory;
    std::uint32_t block = 0;
};

TEST_F(ProcessMemoryTest, AReadSucceedsOnlyWithinOneMappedBlock) {
    const ProcessMemory::Handle process = memory.OpenForReading(kPid);
    ASSERT_NE(process, 0u);
    std::array<std::byte, 4> buffer{};
    EXPECT_TRUE(memory.Read(process, block + 4, buffer));
    EXPECT_EQ(buffer, Bytes('E', 'F', 'G', 'H'));
    EXPECT_FALSE(memory.Read(process, block + 5, buffer));  // runs off the end
    EXPECT_FALSE(memory.Read(process, block - 1, buffer));
    EXPECT_FALSE(memory.Read(process, 0, buffer));
    EXPECT_FALSE(memory.Read(process, std::uint64_t{1} << 32, buffer));
    memory.Close(process);
    EXPECT_FALSE(memory.Read(process, block, buffer));  // a closed handle reads nothing
    memory.Close(process);
    EXPECT_EQ(memory.badCloses(), 1);
    EXPECT_THROW(memory.Write(kPid, block + 6, "XYZ"), std::out_of_range);
    EXPECT_LT(memory.Allocate(kPid, 16), std::uint64_t{1} << 32);
}

TEST_F(ProcessMemoryTest, AReaderClosesItsHandleOnceAndZerosAFailedRead) {
    {
        ProcessReader reader(memory, kPid);
        ASSERT_TRUE(reader.IsOpen());
        EXPECT_EQ(memory.openHandles(), 1u);
        auto buffer = Bytes('x', 'x', 'x', 'x');
        reader.ReadOrZeros(block, buffer);
        EXPECT_EQ(buffer, Bytes('A', 'B', 'C', 'D'));
        reader.ReadOrZeros(block + 6, buffer);
        EXPECT_EQ(buffer, Bytes(0, 0, 0, 0));
    }
    EXPECT_EQ(memory.openHandles(), 0u);
    EXPECT_EQ(memory.badCloses(), 0);

    ProcessReader unknown(memory, kPid + 1);
    EXPECT_FALSE(unknown.IsOpen());
    auto buffer = Bytes('x', 'x', 'x', 'x');
    unknown.ReadOrZeros(block, buffer);
    EXPECT_EQ(buffer, Bytes(0, 0, 0, 0));
}

}  // namespace
}  // namespace platform::fake
