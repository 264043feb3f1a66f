#include "client/wait.h"

#include <chrono>

#include "tests/client/client_test_fixture.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::steady_clock::duration;

TEST_F(ClientTest, PauseOfZeroOrLessReturnsWithoutLettingEventsRun) {
    Pause(services, 0);
    Pause(services, -1.5);
    WaitSeconds(services, 0.0);
    EXPECT_EQ(events.passes(), 0);
    EXPECT_EQ(clock.Now(), 0ms);
}

TEST_F(ClientTest, PauseWaitsForEventsInsteadOfSpinning) {
    Pause(services, 0.6);
    EXPECT_EQ(clock.Now(), 600ms);
    EXPECT_EQ(events.passes(), 1);
    EXPECT_EQ(events.waits(), 1);
}

TEST_F(ClientTest, PauseLetsEventsRunAndEndsOnTime) {
    std::vector<Duration> ran;
    events.PostAfter(100ms, [&] { ran.push_back(clock.Now()); });
    events.PostAfter(300ms, [&] {
        ran.push_back(clock.Now());
        Pause(services, 0.1);  // a handler that pauses in turn
    });
    Pause(services, 0.6);
    EXPECT_EQ(ran, (std::vector<Duration>{100ms, 300ms}));
    EXPECT_EQ(clock.Now(), 600ms);
}

TEST_F(ClientTest, PauseEndsAtOnceWhenAHandlerOutlastsIt) {
    events.PostAfter(300ms, [&] { Pause(services, 1.0); });
    Pause(services, 0.6);
    EXPECT_EQ(clock.Now(), 1300ms);
}

// The clock is monotonic, so there is no midnight to cross: what counts is
// that the pause measures from its own start, not from the clock's zero.
TEST(Pause, MeasuresFromItsOwnStart) {
    platform::fake::System system;
    system.clock.Advance(std::chrono::seconds(86399) + 900ms);
    Pause(system.services, 0.6);
    EXPECT_EQ(system.clock.Now(), std::chrono::seconds(86400) + 500ms);
}

TEST_F(ClientTest, WaitSecondsGivenANumberWaitsThatManySeconds) {
    WaitSeconds(services, 0.079);  // whatever the regional number format
    EXPECT_EQ(clock.Now(), 79ms);
}

TEST(WaitSeconds, ReadsTheLeadingNumberOfAText) {
    const struct {
        const char* text;
        Duration waited;
    } cases[] = {
        {"2", 2s},        {"1.5 seconds", 1500ms},
        {" 0.25", 250ms}, {".5", 500ms},
        {"2,5", 2s},  // "." is the only decimal point
        {"1E-1", 100ms},  {"+1", 1s},
        {"abc", 0ms},     {"", 0ms},
        {"-3", 0ms},      {"s2", 0ms},
    };
    for (const auto& c : cases) {
        platform::fake::System system;
        WaitSeconds(system.services, c.text);
        EXPECT_EQ(system.clock.Now(), c.waited) << c.text;
        if (c.waited == 0ms) {
            EXPECT_EQ(system.events.passes(), 0) << c.text;
        }
    }
}

}  // namespace
}  // namespace client
