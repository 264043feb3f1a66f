#pragma once

#include <gtest/gtest.h>

#include <random>

#include "platform/win32/private_mapping.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/timeline.h"

namespace e2e {

// The block the programs mark the trips in, made under a name of its own
// whose secret the programs this test process starts find in their
// environment. Marks of this process go into it too.
class TimelineBlock {
  public:
    TimelineBlock() {
        namespace timeline = platform::win32::timeline;
        std::random_device random;
        wchar_t secret[timeline::kSecretLength + 1] = {};
        for (DWORD i = 0; i < timeline::kSecretLength; ++i) {
            secret[i] = L"0123456789abcdef"[random() % 16];
        }
        timeline::BlockName name;
        if (!timeline::NameOf(secret, name)) {
            return;
        }
        mapping_ = platform::win32::CreatePrivateMapping(name.text, sizeof(timeline::Block));
        if (!mapping_) {
            return;
        }
        auto* block = static_cast<timeline::Block*>(MapViewOfFile(
            mapping_.get(), FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(timeline::Block)));
        if (block == nullptr) {
            return;
        }
        block->magic = timeline::kMagic;
        block->version = timeline::kVersion;
        block->size = sizeof(timeline::Block);
        // The view becomes this process's own; the programs started from
        // now on join by the secret.
        timeline::joined = block;
        SetEnvironmentVariableW(timeline::kSecretVariable, secret);
    }
    ~TimelineBlock() {
        SetEnvironmentVariableW(platform::win32::timeline::kSecretVariable, nullptr);
        platform::win32::timeline::Leave();
    }
    TimelineBlock(const TimelineBlock&) = delete;
    TimelineBlock& operator=(const TimelineBlock&) = delete;

    platform::win32::timeline::Block* block() const { return platform::win32::timeline::joined; }

  private:
    platform::win32::ScopedHandle mapping_;
};

}  // namespace e2e
