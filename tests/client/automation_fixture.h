#pragma once

#include "platform/fake/process_memory.h"
#include "standin/automation_windows.h"
#include "standin/chat_client.h"
#include "tests/client/client_test_fixture.h"

namespace client {

// The fake platform with the stand-in client, its process memory and its
// instant message, mail, buddy list and welcome windows.
class AutomationTest : public ClientTest {
  protected:
    platform::fake::ProcessMemory memory;
    standin::ChatClient aol{desktop};
    standin::AutomationWindows client{aol, desktop, events, memory};
};

}  // namespace client
