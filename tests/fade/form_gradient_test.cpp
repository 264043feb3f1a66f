#include "fade/form_gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/fake/recording_form.h"

namespace fade {
namespace {

using platform::fake::RecordingForm;
using Step = RecordingForm::Step;

TEST(PaintFormGradient, SetsUpTheFormAndDraws256Bands) {
    RecordingForm form(19200);
    PaintFormGradient(form, 0x000000, 0xFFFFFF);
    EXPECT_EQ(form.drawStyle, platform::kDrawStyleInsideSolid);
    EXPECT_EQ(form.drawMode, platform::kDrawModeCopyPen);
    EXPECT_EQ(form.scaleMode, platform::ScaleMode::kPixels);
    EXPECT_EQ(form.drawWidth, 2);
    EXPECT_EQ(form.scaleHeight, 256);
    ASSERT_EQ(form.lines.size(), 256u);
    // Black to white: band i in gray level i.
    const struct {
        int band;
        std::int32_t gray;
    } bands[] = {{0, 0}, {1, 1}, {127, 127}, {128, 128}, {255, 255}};
    for (const auto& b : bands) {
        const RecordingForm::Line expected{0, static_cast<double>(b.band), 19200, b.band - 1.0,
                                           b.gray * 0x010101};
        EXPECT_EQ(form.lines[b.band], expected) << b.band;
    }
}

TEST(PaintFormGradient, RunsEachComponentFromTopToBottom) {
    RecordingForm form;
    PaintFormGradient(form, 0x0000FF, 0x804000);
    EXPECT_EQ(form.lines.front().color, 0x0000FF);
    EXPECT_EQ(form.lines.back().color, 0x804000);
    // Band 51: red 255 - 51, green 64 * 51/255 = 12.8, blue 128 * 51/255 = 25.6.
    EXPECT_EQ(form.lines[51].color, 204 + 256 * 13 + 65536 * 26);

    RecordingForm plain;
    PaintFormGradient(plain, 0x336699, 0x336699);
    for (const auto& line : plain.lines) {
        EXPECT_EQ(line.color, 0x336699);
    }
}

TEST(PaintFormGradient, SkipsEveryStepThatFails) {
    for (const Step step : {Step::kDrawStyle, Step::kDrawMode, Step::kScaleMode, Step::kDrawWidth,
                            Step::kScaleHeight}) {
        RecordingForm form;
        form.Fail(step);
        EXPECT_NO_THROW(PaintFormGradient(form, 0, 0xFFFFFF));
        EXPECT_EQ(form.lines.size(), 256u) << static_cast<int>(step);
        const int settings = form.drawStyle.has_value() + form.drawMode.has_value() +
                             form.scaleMode.has_value() + form.drawWidth.has_value() +
                             form.scaleHeight.has_value();
        EXPECT_EQ(settings, 4) << static_cast<int>(step);
    }
    RecordingForm noLines;
    noLines.Fail(Step::kDrawLine);
    EXPECT_NO_THROW(PaintFormGradient(noLines, 0, 0xFFFFFF));
    EXPECT_TRUE(noLines.lines.empty());
    EXPECT_EQ(noLines.scaleHeight, 256);
}

// A form whose screen width can be read only once.
class WidthReadOnce : public RecordingForm {
  public:
    using RecordingForm::RecordingForm;
    double ScreenWidth() const override {
        if (reads_++ > 0) {
            throw std::runtime_error("no screen width");
        }
        return RecordingForm::ScreenWidth();
    }

  private:
    mutable int reads_ = 0;
};

TEST(PaintFormGradient, ABandWithoutTheScreenWidthIsDrawnToTheWidthLastRead) {
    RecordingForm never;
    never.Fail(Step::kScreenWidth);
    EXPECT_NO_THROW(PaintFormGradient(never, 0, 0xFFFFFF));
    ASSERT_EQ(never.lines.size(), 256u);
    EXPECT_EQ(never.lines[200], (RecordingForm::Line{0, 200, 0, 199, 200 * 0x010101}));

    WidthReadOnce once(19200);
    PaintFormGradient(once, 0, 0xFFFFFF);
    ASSERT_EQ(once.lines.size(), 256u);
    EXPECT_EQ(once.lines[0].x2, 19200);
    EXPECT_EQ(once.lines[255], (RecordingForm::Line{0, 255, 19200, 254, 0xFFFFFF}));
}

}  // namespace
}  // namespace fade
