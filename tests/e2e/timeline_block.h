#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "platform/win32/private_mapping.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/test_timeline.h"

namespace e2e {

// The block the programs mark the trips in, made under a name of its own
// whose secret the programs this test process starts find in their
// environment. Marks of this process go into it too.
class TimelineBlock {
  public:
    TimelineBlock() {
        namespace test_timeline = platform::win32::test_timeline;
        std::random_device random;
        wchar_t secret[test_timeline::kSecretLength + 1] = {};
        for (DWORD i = 0; i < test_timeline::kSecretLength; ++i) {
            secret[i] = L"0123456789abcdef"[random() % 16];
        }
        test_timeline::BlockName name;
        if (!test_timeline::NameOf(secret, name)) {
            return;
        }
        mapping_ = platform::win32::CreatePrivateMapping(name.text, sizeof(test_timeline::Block));
        if (!mapping_) {
            return;
        }
        platform::win32::ScopedView<test_timeline::Block> block(MapViewOfFile(
            mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(test_timeline::Block)));
        if (!block) {
            return;
        }
        block->magic = test_timeline::kMagic;
        block->version = test_timeline::kVersion;
        block->size = sizeof(test_timeline::Block);
        // The view becomes this process's own; the programs started from
        // now on join by the secret.
        test_timeline::joined = std::move(block);
        SetEnvironmentVariableW(test_timeline::kSecretVariable, secret);
    }
    ~TimelineBlock() {
        SetEnvironmentVariableW(platform::win32::test_timeline::kSecretVariable, nullptr);
        platform::win32::test_timeline::Leave();
    }
    TimelineBlock(const TimelineBlock&) = delete;
    TimelineBlock& operator=(const TimelineBlock&) = delete;

    platform::win32::test_timeline::Block* block() const {
        return platform::win32::test_timeline::joined.get();
    }

    void Clear() const {
        namespace test_timeline = platform::win32::test_timeline;
        test_timeline::Block& marks = *block();
        const ULONG used = std::min(static_cast<ULONG>(marks.count), test_timeline::kCapacity);
        std::fill_n(marks.marks, used, test_timeline::Mark{});
        InterlockedExchange(&marks.count, 0);
    }

    // The marks taken by the given processes since the last Clear, by time.
    std::vector<platform::win32::test_timeline::Mark> MarksOf(
        const std::vector<DWORD>& processes) const {
        namespace test_timeline = platform::win32::test_timeline;
        const test_timeline::Block& marks = *block();
        const ULONG used = std::min(static_cast<ULONG>(marks.count), test_timeline::kCapacity);
        std::vector<test_timeline::Mark> taken;
        for (ULONG i = 0; i < used; ++i) {
            if (std::find(processes.begin(), processes.end(), marks.marks[i].process) !=
                processes.end()) {
                taken.push_back(marks.marks[i]);
            }
        }
        std::stable_sort(taken.begin(), taken.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        return taken;
    }

  private:
    platform::win32::ScopedHandle mapping_;
};

}  // namespace e2e
