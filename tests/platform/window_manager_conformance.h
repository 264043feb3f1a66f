#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/event_loop.h"
#include "platform/window_manager.h"

namespace platform::conformance {

// What the conformance suite needs of a window manager backend beyond the
// interface itself: windows of its own to work on, and a record of what their
// procedures received. The windows are visible, run the default window
// procedure, and a child is created last among its siblings.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual WindowManager& windows() = 0;
    virtual EventLoop& events() = 0;

    virtual WindowHandle Create(WindowHandle parent, std::string_view className,
                                std::string_view title) = 0;
    virtual void Destroy(WindowHandle window) = 0;

    // The wParam and lParam of every message with this number that the
    // window's procedure has received so far, in order.
    virtual std::vector<std::pair<std::uintptr_t, std::intptr_t>> Received(
        WindowHandle window, std::uint32_t message) = 0;
};

using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// The suite is instantiated once per backend with INSTANTIATE_TEST_SUITE_P.
class WindowManagerConformance : public ::testing::TestWithParam<BackendFactory> {
  protected:
    void SetUp() override { backend = GetParam()(); }

    // A top-level parent with three children, in this order.
    struct Family {
        WindowHandle parent, a, b, c;
    };
    Family CreateFamily() {
        const WindowHandle parent = backend->Create(0, "FaderConfParent", "parent");
        return {parent, backend->Create(parent, "FaderConfA", "First"),
                backend->Create(parent, "FaderConfB", "Second"),
                backend->Create(parent, "FaderConfA", "Third")};
    }

    std::unique_ptr<Backend> backend;
};

}  // namespace platform::conformance
