// The control conformance suites on the in-memory controls.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/fake/list_box.h"
#include "platform/fake/number_box.h"
#include "platform/fake/recording_form.h"
#include "platform/fake/rich_text_model.h"
#include "tests/platform/form_canvas_conformance.h"
#include "tests/platform/list_box_conformance.h"
#include "tests/platform/number_control_conformance.h"
#include "tests/platform/rich_text_conformance.h"

namespace platform::fake {
namespace {

using conformance::FormCanvasConformance;
using conformance::ListBoxBackend;
using conformance::ListBoxConformance;
using conformance::NumberControlConformance;
using conformance::NumberHolder;
using conformance::NumberKind;
using conformance::RichTextConformance;

class FakeListBoxBackend : public ListBoxBackend {
  public:
    platform::ListBox& list() override { return list_; }
    unsigned codePage() override { return 1252; }
    std::string Shown(std::size_t index) override { return list_.items().at(index); }
    void AddShown(std::string_view text) override { list_.AddItem(text); }

  private:
    ListBox list_;
};

INSTANTIATE_TEST_SUITE_P(Fake, ListBoxConformance,
                         ::testing::Values([] { return std::make_unique<FakeListBoxBackend>(); }));

INSTANTIATE_TEST_SUITE_P(Fake, RichTextConformance,
                         ::testing::Values([]() -> std::unique_ptr<platform::RichTextControl> {
                             return std::make_unique<RichTextModel>();
                         }));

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
