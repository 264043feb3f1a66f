#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/rich_text_control.h"

namespace platform::conformance {

// A rich-text control of one backend: empty, multi-line, and plain black
// Arial by default.
using RichTextFactory = std::function<std::unique_ptr<RichTextControl>()>;

// The suite is instantiated once per backend with INSTANTIATE_TEST_SUITE_P.
class RichTextConformance : public ::testing::TestWithParam<RichTextFactory> {
  protected:
    void SetUp() override {
        control = GetParam()();
        ASSERT_NE(control, nullptr);
    }

    void Select(std::int32_t start, std::int32_t length) {
        control->SetSelStart(start);
        control->SetSelLength(length);
    }

    std::unique_ptr<RichTextControl> control;
};

// Every character of the control followed by how its formatting differs from
// plain black Arial, such as "a{b}" for a bold "a" or "c{#0000FF@Times}" for
// a red "c" in Times (colors as a color value, BBGGRR). Leaves the insertion
// point at the end.
std::string Describe(RichTextControl& control);

}  // namespace platform::conformance
