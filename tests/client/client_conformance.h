#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/fake/list_box.h"
#include "tests/client/client_backend.h"

namespace client::conformance {

// The backend's process memory, counting the handles opened and closed, so a
// test can see that every handle is closed exactly once.
class CountingMemory : public platform::ProcessMemory {
  public:
    explicit CountingMemory(platform::ProcessMemory& memory) : memory_(memory) {}

    Handle OpenForReading(std::uint32_t processId) override;
    bool Read(Handle process, std::uint64_t address, std::span<std::byte> buffer) override;
    void Close(Handle process) override;

    int opens() const { return opens_; }
    std::size_t openHandles() const { return open_.size(); }
    int badCloses() const { return badCloses_; }

  private:
    platform::ProcessMemory& memory_;
    std::map<Handle, int> open_;
    int opens_ = 0;
    int badCloses_ = 0;
};

// The tests of the client routines that drive the client's instant message,
// mail, buddy list and member list windows and its window commands, run
// against every backend with INSTANTIATE_TEST_SUITE_P.
class ClientConformance : public ::testing::TestWithParam<BackendFactory> {
  protected:
    void SetUp() override {
        backend = GetParam()();
        ASSERT_NE(backend, nullptr) << "the stand-in client did not start";
        memory = std::make_unique<CountingMemory>(backend->memory());
    }

    // A backend of its own, for a row of a table.
    std::unique_ptr<ClientBackend> Fresh() { return GetParam()(); }

    const platform::Services& services() { return backend->services(); }

    // The member list's names, with the counting memory.
    std::vector<std::string> Members();
    void ExpectEveryHandleClosed() const;

    // The messages the client received since the last call.
    std::vector<Received> NewMessages();

    std::unique_ptr<ClientBackend> backend;
    std::unique_ptr<CountingMemory> memory;
    platform::fake::ListBox list{"left over"};

  private:
    std::size_t seen_ = 0;
};

}  // namespace client::conformance
