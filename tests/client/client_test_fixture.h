#pragma once

#include <gtest/gtest.h>

#include "platform/fake/system.h"

namespace client {

// The fake platform, for tests of the client routines.
class ClientTest : public ::testing::Test {
  protected:
    platform::fake::System system;
    platform::fake::Desktop& desktop = system.desktop;
    platform::fake::EventLoop& events = system.events;
    platform::fake::Clock& clock = system.clock;
    const platform::Services& services = system.services;
};

}  // namespace client
