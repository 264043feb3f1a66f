#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/list_box.h"

namespace platform::conformance {

// What the conformance suite needs of a list box backend beyond the
// interface: an empty list box that sorts its items where it can, and the
// items as a person sees them, past the interface's conversion.
class ListBoxBackend {
  public:
    virtual ~ListBoxBackend() = default;

    virtual ListBox& list() = 0;
    // The system's code page the list box keeps its texts in.
    virtual unsigned codePage() = 0;
    // The item at an index as the list box shows it, in UTF-8.
    virtual std::string Shown(std::size_t index) = 0;
    // Adds an item as a person would type it, past the interface.
    virtual void AddShown(std::string_view text) = 0;
};

using ListBoxFactory = std::function<std::unique_ptr<ListBoxBackend>()>;

class ListBoxConformance : public ::testing::TestWithParam<ListBoxFactory> {
  protected:
    void SetUp() override {
        backend = GetParam()();
        ASSERT_NE(backend, nullptr);
    }

    std::unique_ptr<ListBoxBackend> backend;
};

// Every item of the list box, in order.
std::vector<std::string> ItemsOf(const ListBox& list);

}  // namespace platform::conformance
