#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/process_memory.h"

namespace platform::fake {

// The memory of other processes, in memory: each process maps blocks of
// bytes at 32-bit addresses with unmapped gaps between them. A read succeeds
// only when every byte it asks for lies in one block, as ReadProcessMemory
// fails on a range that touches an unmapped page. Counts opened and closed
// handles so tests can see that every handle is closed exactly once.
class ProcessMemory : public platform::ProcessMemory {
  public:
    // A process that can be opened; its memory starts with no block.
    void AddProcess(std::uint32_t processId);

    // Maps a block of `size` zero bytes in the process; returns its address.
    std::uint32_t Allocate(std::uint32_t processId, std::size_t size);

    // Writes into mapped memory; throws std::out_of_range when the bytes do
    // not all lie in one block of the process.
    void Write(std::uint32_t processId, std::uint64_t address, std::span<const std::byte> bytes);
    void Write(std::uint32_t processId, std::uint64_t address, std::string_view bytes);

    Handle OpenForReading(std::uint32_t processId) override;
    bool Read(Handle process, std::uint64_t address, std::span<std::byte> buffer) override;
    void Close(Handle process) override;

    int opens() const { return opens_; }
    std::size_t openHandles() const { return open_.size(); }
    // Closes of a handle that was not open: closed twice, or never opened.
    int badCloses() const { return badCloses_; }
    int reads() const { return reads_; }

  private:
    struct Process {
        std::map<std::uint64_t, std::vector<std::byte>> blocks;  // by start address
        std::uint64_t nextAddress = 0x00400000;
    };

    // The bytes [address, address + size) of the process, or an empty span
    // when they do not all lie in one block.
    std::span<std::byte> Bytes(Process& process, std::uint64_t address, std::size_t size);

    std::map<std::uint32_t, Process> processes_;
    std::map<Handle, std::uint32_t> open_;  // handle to process id
    Handle nextHandle_ = 0x100;
    int opens_ = 0;
    int badCloses_ = 0;
    int reads_ = 0;
};

}  // namespace platform::fake
