// How long a line takes from Enter to the chat room, with and without the
// fader rewriting it on the way, and where that time goes: the programs on
// the way mark the stages of each trip on the system's common clock.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/test_timeline.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/enter_floor.h"
#include "tests/e2e/timeline_block.h"

namespace e2e {
namespace {

namespace hook = platform::hook;

namespace test_timeline = platform::win32::test_timeline;
using test_timeline::Stage;

constexpr int kRounds = 8;
constexpr int kLinesPerRound = 40;
constexpr int kLines = kRounds * kLinesPerRound;
// What answering a line may add beyond what enter_floor.exe adds, as
// fader.exe aims for: printed beside the figures, not checked, since the
// figures move with the load of the machine.
constexpr double kMedianGoal = 1.25;
constexpr double kP99Goal = 1.5;
// Enter pressed the moment the box holds the line waits behind the box's
// paint of it, for one line and not the next, which splits the trips in two
// and moves the medians by a millisecond from run to run. The rest lets the
// paint finish first, as it has when a person presses Enter.
constexpr DWORD kRestBeforeEnterMs = 30;
constexpr LONG kEnterKey = 13;
constexpr LONG kAny = -1;

struct Summary {
    double median;
    double p99;
    double mean;  // the means of the stretches add up to the mean of the trip
};

Summary Summarize(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        return {0, 0, 0};
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        const auto last = static_cast<double>(milliseconds.size() - 1);
        const auto index = static_cast<std::size_t>(share * last + 0.5);
        return milliseconds[index];
    };
    return {at(0.5), at(0.99),
            std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                static_cast<double>(milliseconds.size())};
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

// A line whose report a program answers: the hook's report, the lookup of
// the input box, its read, the fade (none for enter_floor.exe) and two more
// lookups, the answer back with the new texts, the hook's writing them into
// the box, and the client's own handling of Enter.
const Trip kAnsweredTrip = {
    {"Enter reaches the hook", Stage::kHookSaw, kEnterKey},
    {"hook finds the fader", Stage::kReportSent, kAny},
    {"report reaches the fader", Stage::kReportHeard, kEnterKey},
    {"lookup 1", Stage::kSendStart, kAny},
    {"read (length, text)", Stage::kSendEnd, WM_GETTEXT},
    {"fade (floor: none)", Stage::kLookup, kAny},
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
std::optional<std::vector<double>> Stretches(const std::vector<test_timeline::Mark>& marks,
                                             const Trip& trip) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    auto mark = std::find_if(marks.begin(), marks.end(), [](const test_timeline::Mark& m) {
        return m.stage == Stage::kEnterPressed;
    });
    if (mark == marks.end()) {
        return std::nullopt;
    }
    std::vector<double> milliseconds;
    for (const Stretch& stretch : trip) {
        const auto end = std::find_if(mark + 1, marks.end(), [&](const test_timeline::Mark& m) {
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

// Who answers the client's reports of the lines: nobody, enter_floor.exe
// (the least work a line needs) or fader.exe fading them.
enum class Kind { kPlain, kFloor, kFaded };

// enter_floor.exe, started beside the test and driven through its sink.
class EnterFloor {
  public:
    EnterFloor() : program_(Command()) {
        WaitUntil(
            [this] {
                for (HWND sink = FindWindowExA(HWND_MESSAGE, nullptr, hook::kSinkClass, nullptr);
                     sink != nullptr;
                     sink = FindWindowExA(HWND_MESSAGE, sink, hook::kSinkClass, nullptr)) {
                    if (ProcessOf(sink) == program_.id()) {
                        sink_ = sink;
                        return true;
                    }
                }
                return false;
            },
            Session::kPatience);
    }
    ~EnterFloor() {
        if (sink_ != nullptr) {
            PostMessageA(sink_, WM_CLOSE, 0, 0);
            program_.WaitForExit(Session::kPatience);
        }
    }
    EnterFloor(const EnterFloor&) = delete;
    EnterFloor& operator=(const EnterFloor&) = delete;

    DWORD process() const { return program_.id(); }
    bool running() const { return sink_ != nullptr; }
    // The box it attached to; nullptr when it found none.
    HWND Attach() const {
        return static_cast<HWND>(LongToHandle(static_cast<LONG>(Ask(kFloorAttach))));
    }
    void Detach() const { Ask(kFloorDetach); }

  private:
    static std::string Command() {
        char path[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string command = path;
        command.erase(command.find_last_of("\\/") + 1);
        return "\"" + command + kEnterFloorName + "\"";
    }

    DWORD_PTR Ask(UINT message) const {
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(sink_, message, 0, 0, SMTO_NORMAL, 5000, &answer);
        return answer;
    }

    Program program_;
    HWND sink_ = nullptr;
};

class Latency : public EndToEnd {
  protected:
    // Before the fixture starts the programs, so that they join the block.
    static void SetUpTestSuite() { block_ = new TimelineBlock; }
    static void TearDownTestSuite() {
        delete block_;
        block_ = nullptr;
    }

    // Types each line, waits until the box holds it, then times Enter.
    void Measure(Kind kind, int first, int count, Trips& trips) {
        const Trip& trip = kind == Kind::kPlain ? kPlainTrip : kAnsweredTrip;
        // Only the marks of the program that should answer: a trip that
        // another one answered counts as unmarked.
        std::vector<DWORD> processes = {GetCurrentProcessId(), ProcessOf(session.input())};
        if (kind != Kind::kPlain) {
            processes.push_back(kind == Kind::kFloor ? floor_->process()
                                                     : ProcessOf(session.fader()));
        }
        trips.stretches.resize(trip.size());
        for (int i = first; i < first + count; ++i) {
            char line[64];
            std::snprintf(line, sizeof line, "line %03d of the latency run", i);
            session.TypeWithoutEnter(line);
            Sleep(kRestBeforeEnterMs);
            block_->Clear();
            const auto pressed = session.PressEnter();
            const auto arrived = session.NextTimedLines(1);
            if (arrived.size() != 1) {
                ADD_FAILURE() << "line " << i << " did not arrive";
                break;
            }
            EXPECT_EQ(arrived[0].text, kind == Kind::kFaded ? Faded(line) : std::string(line));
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
    }

    void ClickStop() {
        ASSERT_TRUE(session.Click(session.FaderControl("STOP")));
        ASSERT_EQ(session.NextLines(1), Lines{Announced(ui::AnnouncementLine::StopedFading)});
    }

    static TimelineBlock* block_;
    std::unique_ptr<EnterFloor> floor_;
};

TimelineBlock* Latency::block_ = nullptr;

// What answering the reports adds to a line's trip, at the median and the
// 99th percentile, against the plain trip.
struct Added {
    Summary floor;
    Summary fader;
};

Added AddedBy(const std::vector<double>& plain, const std::vector<double>& floor,
              const std::vector<double>& faded) {
    const Summary without = Summarize(plain);
    const Summary withFloor = Summarize(floor);
    const Summary withFader = Summarize(faded);
    return {{withFloor.median - without.median, withFloor.p99 - without.p99,
             withFloor.mean - without.mean},
            {withFader.median - without.median, withFader.p99 - without.p99,
             withFader.mean - without.mean}};
}

void Print(std::ostringstream& text, const char* format, auto... values) {
    char row[256];
    std::snprintf(row, sizeof row, format, values...);
    text << row;
}

void PrintTotals(std::ostringstream& text, const char* what, const std::vector<double>& plain,
                 const std::vector<double>& floor, const std::vector<double>& faded) {
    const Summary p = Summarize(plain);
    const Summary l = Summarize(floor);
    const Summary f = Summarize(faded);
    const Added added = AddedBy(plain, floor, faded);
    Print(text, "%s:\n", what);
    for (const auto& [kind, summary] : {std::pair{"plain", p}, {"floor", l}, {"faded", f}}) {
        Print(text, "  %-8s median %7.2f ms  mean %7.2f ms  p99 %7.2f ms\n", kind, summary.median,
              summary.mean, summary.p99);
    }
    Print(text,
          "  added at the median: floor %.2f ms, fading %.2f ms, fading/floor %.2f "
          "(goal at most %.2f)\n",
          added.floor.median, added.fader.median, added.fader.median / added.floor.median,
          kMedianGoal);
    Print(text,
          "  added at the p99:    floor %.2f ms, fading %.2f ms, fading/floor %.2f "
          "(goal at most %.2f)\n",
          added.floor.p99, added.fader.p99, added.fader.p99 / added.floor.p99, kP99Goal);
}

// The stretches of the floor's and the fader's trips side by side.
void PrintBreakdown(std::ostringstream& text, const Trips& floor, const Trips& faded) {
    Print(text,
          "Where an answered line's time goes (floor %zu of %zu lines marked, fader %zu of "
          "%zu):\n",
          floor.total.size() - static_cast<std::size_t>(floor.unmarked), floor.total.size(),
          faded.total.size() - static_cast<std::size_t>(faded.unmarked), faded.total.size());
    Print(text, "  %-26s %9s %9s %9s %9s %9s %9s\n", "", "median:", "", "mean:", "", "p99:", "");
    Print(text, "  %-26s %9s %9s %9s %9s %9s %9s\n", "", "floor", "fader", "floor", "fader",
          "floor", "fader");
    for (std::size_t s = 0; s < kAnsweredTrip.size(); ++s) {
        const Summary l = Summarize(floor.stretches[s]);
        const Summary f = Summarize(faded.stretches[s]);
        Print(text, "  %-26s %9.2f %9.2f %9.2f %9.2f %9.2f %9.2f ms\n", kAnsweredTrip[s].name,
              l.median, f.median, l.mean, f.mean, l.p99, f.p99);
    }
}

void PrintPlainBreakdown(std::ostringstream& text, const Trips& plain) {
    Print(text, "Where a plain line's time goes (%zu of %zu lines marked):\n",
          plain.total.size() - static_cast<std::size_t>(plain.unmarked), plain.total.size());
    for (std::size_t s = 0; s < kPlainTrip.size(); ++s) {
        const Summary summary = Summarize(plain.stretches[s]);
        Print(text, "  %-26s median %6.2f ms  p99 %6.2f ms\n", kPlainTrip[s].name, summary.median,
              summary.p99);
    }
}

// The same lines, in rounds, plain, then answered by enter_floor.exe, then
// faded by fader.exe, so that the three see the same machine.
TEST_F(Latency, EnterToRoomWithAndWithoutFading) {
    std::remove("latency.txt");  // no figures from an earlier run
    ASSERT_NE(block_->block(), nullptr) << "no shared block for the marks";
    floor_ = std::make_unique<EnterFloor>();
    ASSERT_TRUE(floor_->running()) << "enter_floor.exe did not make its sink";
    Trips plain;
    Trips floor;
    Trips faded;
    for (int round = 0; round < kRounds; ++round) {
        const int first = round * kLinesPerRound;
        Measure(Kind::kPlain, first, kLinesPerRound, plain);
        ASSERT_EQ(floor_->Attach(), session.input()) << "enter_floor.exe did not attach";
        Measure(Kind::kFloor, first, kLinesPerRound, floor);
        floor_->Detach();
        ASSERT_NO_FATAL_FAILURE(ClickStart());
        Measure(Kind::kFaded, first, kLinesPerRound, faded);
        ASSERT_NO_FATAL_FAILURE(ClickStop());
    }
    for (const Trips* trips : {&plain, &floor, &faded}) {
        ASSERT_EQ(trips->total.size(), static_cast<std::size_t>(kLines));
    }

    std::ostringstream text;
    Print(text,
          "Enter to room over %d lines each, in %d rounds of %d plain, %d answered by "
          "the floor, %d faded\n",
          kLines, kRounds, kLinesPerRound, kLinesPerRound, kLinesPerRound);
    PrintTotals(text, "Enter to the test's reading of the room's output", plain.total, floor.total,
                faded.total);
    PrintTotals(text, "Enter to the room's own mark", plain.toRoom, floor.toRoom, faded.toRoom);
    PrintPlainBreakdown(text, plain);
    PrintBreakdown(text, floor, faded);
    const std::string report = text.str();
    std::fputs(report.c_str(), stdout);
    std::ofstream("latency.txt") << report;
    RecordProperty("plain_median_ms", std::to_string(Summarize(plain.total).median));
    RecordProperty("floor_median_ms", std::to_string(Summarize(floor.total).median));
    RecordProperty("faded_median_ms", std::to_string(Summarize(faded.total).median));
    // A faded line never waits for the hook's time bound.
    EXPECT_LT(Summarize(faded.total).p99, 1000.0);
    // Every program on the way marked every line's trip.
    EXPECT_EQ(plain.unmarked, 0);
    EXPECT_EQ(floor.unmarked, 0);
    EXPECT_EQ(faded.unmarked, 0);
}

}  // namespace
}  // namespace e2e
