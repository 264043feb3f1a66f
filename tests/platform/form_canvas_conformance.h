#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/form_canvas.h"

namespace platform::conformance {

// What the form canvas suite needs of a backend: a fresh form with a white
// client area of the given size in pixels, and its pixels read back.
class FormBackend {
  public:
    virtual ~FormBackend() = default;

    // The form stays the backend's, until the next call.
    virtual FormCanvas& NewForm(int width, int height) = 0;
    // The color value of a pixel of the last form's client area.
    virtual std::int32_t PixelAt(int x, int y) = 0;
    virtual double PixelsPerInch() = 0;
    // The screen's width in pixels, told otherwise than by the form.
    virtual int ScreenPixels() = 0;
};

using FormBackendFactory = std::function<std::unique_ptr<FormBackend>()>;

class FormCanvasConformance : public ::testing::TestWithParam<FormBackendFactory> {
  protected:
    void SetUp() override { backend = GetParam()(); }

    std::unique_ptr<FormBackend> backend;
};

}  // namespace platform::conformance
