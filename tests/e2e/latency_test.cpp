// How long a line takes from Enter to the chat room, with and without the
// fader rewriting it on the way.
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

constexpr int kLines = 200;

struct Summary {
    double median;
    double p99;
};

Summary Summarize(std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        const auto last = static_cast<double>(milliseconds.size() - 1);
        const auto index = static_cast<std::size_t>(share * last + 0.5);
        return milliseconds[index];
    };
    return {at(0.5), at(0.99)};
}

class Latency : public EndToEnd {
  protected:
    // Types each line, waits until the box holds it, then times Enter.
    std::vector<double> Measure(const char* kind, bool faded) {
        std::vector<double> milliseconds;
        for (int i = 0; i < kLines; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%s line %03d of the latency run", kind, i);
            session.TypeWithoutEnter(line);
            const auto pressed = session.PressEnter();
            const auto arrived = session.NextTimedLines(1);
            if (arrived.size() != 1) {
                ADD_FAILURE() << "line " << i << " did not arrive";
                break;
            }
            EXPECT_EQ(arrived[0].text, faded ? Faded(line) : std::string(line));
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(arrived[0].at - pressed).count());
        }
        return milliseconds;
    }
};

TEST_F(Latency, EnterToRoomWithAndWithoutFading) {
    std::remove("latency.txt");  // no figures from an earlier run
    const std::vector<double> plain = Measure("plain", false);
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const std::vector<double> faded = Measure("faded", true);
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(kLines));
    ASSERT_EQ(faded.size(), static_cast<std::size_t>(kLines));

    const Summary without = Summarize(plain);
    const Summary with = Summarize(faded);
    char report[256];
    std::snprintf(report, sizeof report,
                  "Enter to room over %d lines each: plain median %.2f ms, p99 %.2f ms; "
                  "faded median %.2f ms, p99 %.2f ms; fading adds %.2f ms at the median\n",
                  kLines, without.median, without.p99, with.median, with.p99,
                  with.median - without.median);
    std::fputs(report, stdout);
    std::ofstream("latency.txt") << report;
    RecordProperty("plain_median_ms", std::to_string(without.median));
    RecordProperty("faded_median_ms", std::to_string(with.median));
    // A faded line never waits for the hook's time bound.
    EXPECT_LT(with.p99, 1000.0);
}

}  // namespace
}  // namespace e2e
