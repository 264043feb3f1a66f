// The window commands where only the fake can set the client up; the rest
// runs on both backends in client_conformance.cpp.
#include "client/window_commands.h"

#include "platform/fake/system.h"

#include <gtest/gtest.h>

namespace client {
namespace {

using platform::WindowHandle;

TEST(WindowCommands, PressToolbarIcon7PressesNothingOnAToolbarOfFewerButtons) {
    platform::fake::System other;
    auto& d = other.desktop;
    const WindowHandle frame = d.AddWindow(0, "AOL Frame25", "America  Online");
    const WindowHandle inner =
        d.AddWindow(d.AddWindow(frame, "AOL Toolbar", ""), "_AOL_Toolbar", "");
    for (int i = 0; i < 3; ++i) {
        d.AddWindow(inner, "_AOL_Icon", "");
    }
    PressToolbarIcon7(other.services);
    EXPECT_TRUE(d.log().empty());
}

}  // namespace
}  // namespace client
