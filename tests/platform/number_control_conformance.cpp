// Behaviour every NumberControl backend shares with the system's scroll
// bars, trackbars and up-down controls.
#include "tests/platform/number_control_conformance.h"

#include "fade/color_helpers.h"
#include "platform/property_error.h"

namespace platform::conformance {
namespace {

TEST_P(NumberControlConformance, EachKindGivesItsPosition) {
    const struct {
        NumberKind kind;
        int minimum, maximum, position;
    } cases[] = {
        {NumberKind::kScrollBar, 0, 255, 128},
        {NumberKind::kScrollBar, -100, 100, -40},
        {NumberKind::kScrollBar, 0, 100000, 70000},
        {NumberKind::kTrackbar, 0, 255, 255},
        {NumberKind::kTrackbar, -50, 50, -7},
        {NumberKind::kTrackbar, 0, 100000, 70000},
        {NumberKind::kUpDown, 0, 255, 0},
        // Beyond 16 bits, and below 0: the position is not a 16-bit word.
        {NumberKind::kUpDown, -1000, 1000, -7},
        {NumberKind::kUpDown, 0, 100000, 70000},
    };
    for (const auto& c : cases) {
        const NumberHolder holder = backend->Make(c.kind, c.minimum, c.maximum, c.position);
        EXPECT_EQ(holder.control->Value(), c.position)
            << static_cast<int>(c.kind) << " at " << c.position;
    }
}

TEST_P(NumberControlConformance, ValueFollowsTheControlWhenItMoves) {
    for (const NumberKind kind :
         {NumberKind::kScrollBar, NumberKind::kTrackbar, NumberKind::kUpDown}) {
        const NumberHolder holder = backend->Make(kind, 0, 255, 10);
        EXPECT_EQ(holder.control->Value(), 10);
        holder.moveTo(200);
        EXPECT_EQ(holder.control->Value(), 200) << static_cast<int>(kind);
    }
}

TEST_P(NumberControlConformance, AControlWithoutANumberHasNoValue) {
    EXPECT_THROW(backend->WithoutNumber()->Value(), MissingPropertyError);
    EXPECT_THROW(backend->Gone()->Value(), MissingPropertyError);
}

TEST_P(NumberControlConformance, ColorFromControlsReadsThreeControls) {
    const NumberHolder red = backend->Make(NumberKind::kScrollBar, 0, 255, 255);
    const NumberHolder green = backend->Make(NumberKind::kTrackbar, 0, 255, 128);
    const NumberHolder blue = backend->Make(NumberKind::kUpDown, 0, 255, 0);
    EXPECT_EQ(fade::ColorFromControls(*red.control, *green.control, *blue.control), 0x0080FF);

    const auto label = backend->WithoutNumber();
    EXPECT_THROW(fade::ColorFromControls(*red.control, *label, *blue.control),
                 MissingPropertyError);
}

}  // namespace
}  // namespace platform::conformance
