#include "platform/fake/process_memory.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace platform::fake {

namespace {

// Blocks lie this far apart, so a read that runs off the end of one block
// touches unmapped memory.
constexpr std::uint64_t kGap = 0x1000;

}  // namespace

void ProcessMemory::AddProcess(std::uint32_t processId) {
    processes_.try_emplace(processId);
}

std::uint32_t ProcessMemory::Allocate(std::uint32_t processId, std::size_t size) {
    Process& process = processes_.at(processId);
    const std::uint64_t address = process.nextAddress;
    if (address + size > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("fake process memory: out of 32-bit addresses");
    }
    process.blocks.emplace(address, std::vector<std::byte>(size));
    process.nextAddress = (address + size + kGap) & ~std::uint64_t{0xF};
    return static_cast<std::uint32_t>(address);
}

void ProcessMemory::Write(std::uint32_t processId, std::uint64_t address,
                          std::span<const std::byte> bytes) {
    const auto target = Bytes(processes_.at(processId), address, bytes.size());
    if (target.size() != bytes.size()) {
        throw std::out_of_range("fake process memory: write outside a mapped block");
    }
    std::copy(bytes.begin(), bytes.end(), target.begin());
}

void ProcessMemory::Write(std::uint32_t processId, std::uint64_t address, std::string_view bytes) {
    Write(processId, address, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

ProcessMemory::Handle ProcessMemory::OpenForReading(std::uint32_t processId) {
    if (!processes_.contains(processId)) {
        return 0;
    }
    ++opens_;
    const Handle handle = nextHandle_;
    nextHandle_ += 4;
    open_.emplace(handle, processId);
    return handle;
}

bool ProcessMemory::Read(Handle process, std::uint64_t address, std::span<std::byte> buffer) {
    ++reads_;
    const auto it = open_.find(process);
    if (it == open_.end()) {
        return false;
    }
    const auto source = Bytes(processes_.at(it->second), address, buffer.size());
    if (source.size() != buffer.size()) {
        return false;
    }
    std::copy(source.begin(), source.end(), buffer.begin());
    return true;
}

void ProcessMemory::Close(Handle process) {
    if (open_.erase(process) == 0) {
        ++badCloses_;
    }
}

std::span<std::byte> ProcessMemory::Bytes(Process& process, std::uint64_t address,
                                          std::size_t size) {
    auto it = process.blocks.upper_bound(address);
    if (it == process.blocks.begin()) {
        return {};
    }
    --it;
    auto& block = it->second;
    const std::uint64_t offset = address - it->first;
    if (offset > block.size() || size > block.size() - offset) {
        return {};
    }
    return std::span(block).subspan(static_cast<std::size_t>(offset), size);
}

}  // namespace platform::fake
