// The number control and form canvas suites on their in-memory versions.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/fake/number_box.h"
#include "platform/fake/recording_form.h"
#include "tests/platform/form_canvas_conformance.h"
#include "tests/platform/number_control_conformance.h"

namespace platform::fake {
namespace {

using conformance::FormCanvasConformance;
using conformance::NumberControlConformance;

using conformance::NumberHolder;
using conformance::NumberKind;

class FakeNumberBackend : public conformance::NumberBackend {
  public:
    NumberHolder Make(NumberKind, int, int, int position) override {
        auto box = std::make_unique<NumberBox>(position);
        NumberBox* moved = box.get();
        return {std::move(box), [moved](int to) { moved->SetValue(to); }};
    }
    std::unique_ptr<NumberControl> WithoutNumber() override {
        return std::make_unique<NumberBox>();
    }
    std::unique_ptr<NumberControl> Gone() override { return std::make_unique<NumberBox>(); }
};

INSTANTIATE_TEST_SUITE_P(Fake, NumberControlConformance,
                         ::testing::Values([] { return std::make_unique<FakeNumberBackend>(); }));

class FakeFormBackend : public conformance::FormBackend {
  public:
    static constexpr int kScreenPixels = 1280;

    FormCanvas& NewForm(int width, int height) override {
        return form_.emplace(kScreenPixels * 15.0, width, height);
    }
    std::int32_t PixelAt(int x, int y) override { return form_->PixelAt(x, y); }
    double PixelsPerInch() override { return RecordingForm::kPixelsPerInch; }
    int ScreenPixels() override { return kScreenPixels; }

  private:
    std::optional<RecordingForm> form_;
};

INSTANTIATE_TEST_SUITE_P(Fake, FormCanvasConformance,
                         ::testing::Values([] { return std::make_unique<FakeFormBackend>(); }));

}  // namespace
}  // namespace platform::fake
