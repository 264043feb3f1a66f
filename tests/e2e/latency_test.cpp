// How long a line takes from Enter to the chat room, with and without the
// fader rewriting it on the way, and where that time goes: the programs on
// the way mark the stages of each trip on the system's common clock.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>

#include "platform/win32/timeline.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/timeline_block.h"

namespace e2e {
namespace {

namespace timeline = platform::win32::timeline;
using timeline::Stage;

constexpr int kLines = 200;
constexpr LONG kEnterKey = 13;
constexpr LONG kAny = -1;

struct Summary {
    double median;
    double p99;
};

Summary Summarize(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        return {0, 0};
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        const auto last = static_cast<double>(milliseconds.size() - 1);
        const auto index = static_cast<std::size_t>(share * last + 0.5);
        return milliseconds[index];
    };
    return {at(0.5), at(0.99)};
}

// One stretch of a line's trip: it ends at the first mark of the stage
// (with the detail, unless kAny) after the end of the stretch before it.
// The first stretch starts when Enter goes into the input queue.
struct Stretch {
    const char* name;
    Stage end;
    LONG detail;
};

using Trip = std::vector<Stretch>;

// A line the fader rewrites: the hook's report, the interceptor's lookup
// of the input box, its read, its fade and its two more lookups, the answer
// back with the new texts, the hook's writing them into the box, and the
// client's own handling of Enter.
const Trip kFadedTrip = {
    {"Enter reaches the hook", Stage::kHookSaw, kEnterKey},
    {"hook finds the fader", Stage::kReportSent, kAny},
    {"report reaches the fader", Stage::kReportHeard, kEnterKey},
    {"lookup 1", Stage::kSendStart, kAny},
    {"read (length, text)", Stage::kSendEnd, WM_GETTEXT},
    {"fade", Stage::kLookup, kAny},
    {"lookups 2 and 3", Stage::kReportDone, kAny},
    {"answer reaches the hook", Stage::kReportAnswered, kAny},
    {"hook writes the box", Stage::kTextsWritten, kAny},
    {"box takes Enter", Stage::kBoxEnter, kAny},
    {"box hands the line on", Stage::kRoomWrites, kAny},
    {"room writes, test reads", Stage::kLineRead, kAny},
};

const Trip kPlainTrip = {
    {"Enter reaches the box", Stage::kBoxEnter, kAny},
    {"box hands the line on", Stage::kRoomWrites, kAny},
    {"room writes, test reads", Stage::kLineRead, kAny},
};

// The durations of the trip's stretches in milliseconds, from marks sorted
// by time; none when a mark is missing.
std::optional<std::vector<double>> Stretches(const std::vector<timeline::Mark>& marks,
                                             const Trip& trip) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    auto mark = std::find_if(marks.begin(), marks.end(), [](const timeline::Mark& m) {
        return m.stage == Stage::kEnterPressed;
    });
    if (mark == marks.end()) {
        return std::nullopt;
    }
    std::vector<double> milliseconds;
    for (const Stretch& stretch : trip) {
        const auto end = std::find_if(mark + 1, marks.end(), [&](const timeline::Mark& m) {
            return m.stage == stretch.end && (stretch.detail == kAny || m.detail == stretch.detail);
        });
        if (end == marks.end()) {
            return std::nullopt;
        }
        milliseconds.push_back(1000.0 * static_cast<double>(end->at - mark->at) /
                               static_cast<double>(frequency.QuadPart));
        mark = end;
    }
    return milliseconds;
}

// The block, with what the tests of this file read from it.
class MarkedBlock : public TimelineBlock {
  public:
    void Clear() const {
        timeline::Block& marks = *block();
        const ULONG used = std::min(static_cast<ULONG>(marks.count), timeline::kCapacity);
        std::fill_n(marks.marks, used, timeline::Mark{});
        InterlockedExchange(&marks.count, 0);
    }

    // The marks taken by the given processes since the last Clear, by time.
    std::vector<timeline::Mark> MarksOf(const std::vector<DWORD>& processes) const {
        const timeline::Block& marks = *block();
        const ULONG used = std::min(static_cast<ULONG>(marks.count), timeline::kCapacity);
        std::vector<timeline::Mark> taken;
        for (ULONG i = 0; i < used; ++i) {
            if (std::find(processes.begin(), processes.end(), marks.marks[i].process) !=
                processes.end()) {
                taken.push_back(marks.marks[i]);
            }
        }
        std::stable_sort(taken.begin(), taken.end(),
                         [](const auto& a, const auto& b) { return a.at < b.at; });
        return taken;
    }
};

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

struct Trips {
    std::vector<double> total;
    // From Enter to the moment the room has the line by the client's own
    // mark: the trip without the test's reading of the room's output.
    std::vector<double> toRoom;
    // Per stretch of the trip, over the lines whose marks were all there.
    std::vector<std::vector<double>> stretches;
    int unmarked = 0;
};

class Latency : public EndToEnd {
  protected:
    // Before the fixture starts the programs, so that they join the block.
    static void SetUpTestSuite() { block_ = new MarkedBlock; }
    static void TearDownTestSuite() {
        delete block_;
        block_ = nullptr;
    }

    // Types each line, waits until the box holds it, then times Enter.
    Trips Measure(const char* kind, bool faded) {
        const Trip& trip = faded ? kFadedTrip : kPlainTrip;
        const std::vector<DWORD> processes = {GetCurrentProcessId(), ProcessOf(session.input()),
                                              ProcessOf(session.fader())};
        Trips trips;
        trips.stretches.resize(trip.size());
        for (int i = 0; i < kLines; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "%s line %03d of the latency run", kind, i);
            session.TypeWithoutEnter(line);
            block_->Clear();
            const auto pressed = session.PressEnter();
            const auto arrived = session.NextTimedLines(1);
            if (arrived.size() != 1) {
                ADD_FAILURE() << "line " << i << " did not arrive";
                break;
            }
            EXPECT_EQ(arrived[0].text, faded ? Faded(line) : std::string(line));
            trips.total.push_back(
                std::chrono::duration<double, std::milli>(arrived[0].at - pressed).count());
            if (const auto stretches = Stretches(block_->MarksOf(processes), trip)) {
                for (std::size_t s = 0; s < trip.size(); ++s) {
                    trips.stretches[s].push_back((*stretches)[s]);
                }
                trips.toRoom.push_back(
                    std::accumulate(stretches->begin(), stretches->end() - 1, 0.0));
            } else {
                ++trips.unmarked;
            }
        }
        return trips;
    }

    static std::string Breakdown(const char* kind, const Trip& trip, const Trips& trips) {
        std::ostringstream text;
        char row[160];
        std::snprintf(row, sizeof row, "%s line, where the time goes (%d of %zu lines marked):\n",
                      kind, static_cast<int>(trips.total.size()) - trips.unmarked,
                      trips.total.size());
        text << row;
        for (std::size_t s = 0; s < trip.size(); ++s) {
            const Summary summary = Summarize(trips.stretches[s]);
            std::snprintf(row, sizeof row, "  %-26s median %6.2f ms  p99 %6.2f ms\n", trip[s].name,
                          summary.median, summary.p99);
            text << row;
        }
        return text.str();
    }

    static MarkedBlock* block_;
};

MarkedBlock* Latency::block_ = nullptr;

TEST_F(Latency, EnterToRoomWithAndWithoutFading) {
    std::remove("latency.txt");  // no figures from an earlier run
    ASSERT_NE(block_->block(), nullptr) << "no shared block for the marks";
    const Trips plain = Measure("plain", false);
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const Trips faded = Measure("faded", true);
    ASSERT_EQ(plain.total.size(), static_cast<std::size_t>(kLines));
    ASSERT_EQ(faded.total.size(), static_cast<std::size_t>(kLines));

    const Summary without = Summarize(plain.total);
    const Summary with = Summarize(faded.total);
    const Summary roomWithout = Summarize(plain.toRoom);
    const Summary roomWith = Summarize(faded.toRoom);
    char totals[512];
    std::snprintf(totals, sizeof totals,
                  "Enter to room over %d lines each: plain median %.2f ms, p99 %.2f ms; "
                  "faded median %.2f ms, p99 %.2f ms; fading adds %.2f ms at the median\n"
                  "Enter to the room's own mark (without the test's reading of the room's "
                  "output): plain median %.2f ms, p99 %.2f ms; faded median %.2f ms, p99 %.2f ms; "
                  "fading adds %.2f ms at the median\n",
                  kLines, without.median, without.p99, with.median, with.p99,
                  with.median - without.median, roomWithout.median, roomWithout.p99,
                  roomWith.median, roomWith.p99, roomWith.median - roomWithout.median);
    const std::string report =
        totals + Breakdown("Plain", kPlainTrip, plain) + Breakdown("Faded", kFadedTrip, faded);
    std::fputs(report.c_str(), stdout);
    std::ofstream("latency.txt") << report;
    RecordProperty("plain_median_ms", std::to_string(without.median));
    RecordProperty("faded_median_ms", std::to_string(with.median));
    // A faded line never waits for the hook's time bound.
    EXPECT_LT(with.p99, 1000.0);
    // Every program on the way marked every line's trip.
    EXPECT_EQ(plain.unmarked, 0);
    EXPECT_EQ(faded.unmarked, 0);
}

}  // namespace
}  // namespace e2e
