#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// The access right that ProcessMemory opens processes with: reading their
// memory and nothing else.
inline constexpr std::uint32_t kProcessVmRead = 0x0010;

// Reading the memory of another process: OpenProcess, ReadProcessMemory and
// CloseHandle. A process is only ever opened with kProcessVmRead, and the
// handle is not inherited by programs this one starts.
class ProcessMemory {
  public:
    // An open process; 0 stands for none.
    using Handle = std::uintptr_t;

    virtual ~ProcessMemory() = default;

    // Opens the process for reading its memory; 0 when it cannot be opened.
    virtual Handle OpenForReading(std::uint32_t processId) = 0;

    // Copies the bytes at `address` in the process into `buffer`; false when
    // they cannot all be read, in which case the buffer may hold part of
    // them. An address beyond the process's address space fails.
    virtual bool Read(Handle process, std::uint64_t address, std::span<std::byte> buffer) = 0;

    virtual void Close(Handle process) = 0;
};

// A process opened for reading for as long as this object lives: the handle
// is closed however the scope is left, by a return or by an exception.
class ProcessReader {
  public:
    ProcessReader(ProcessMemory& memory, std::uint32_t processId)
        : memory_(memory), process_(memory.OpenForReading(processId)) {}
    ~ProcessReader() {
        if (process_ != 0) {
            memory_.Close(process_);
        }
    }
    ProcessReader(const ProcessReader&) = delete;
    ProcessReader& operator=(const ProcessReader&) = delete;

    bool IsOpen() const { return process_ != 0; }

    // Fills the buffer with the bytes at `address`; a read that fails, even
    // in part, leaves the buffer all zeros rather than half filled.
    void ReadOrZeros(std::uint64_t address, std::span<std::byte> buffer) {
        if (process_ == 0 || !memory_.Read(process_, address, buffer)) {
            std::fill(buffer.begin(), buffer.end(), std::byte{0});
        }
    }

  private:
    ProcessMemory& memory_;
    ProcessMemory::Handle process_;
};

}  // namespace platform
