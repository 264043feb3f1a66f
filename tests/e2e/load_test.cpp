// Ten thousand lines typed at full speed into the stand-in client, in blocks
// with fading switched on and off between them and the fader killed and
// started again once: every line reaches the room exactly once, faded
// exactly while the fader was attached; no Enter waits in the client's
// window hooks (timed there by enter_timer.dll) as long as the hook's bound;
// the fader ends with the handles, window objects and memory it had after
// warming up.
//
// A block is typed only once the click before it has taken effect (its
// lines arrived and the shared block says attached or not), so which lines
// are faded is known exactly: all of a block typed after START, none of a
// block typed after STOP or after the kill. The kill comes in the middle of
// a block: there the lines are faded up to one of them and as typed from
// the next on, and the lines that arrived before the kill were faded.
#include "platform/win32/windows_api.h"

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/scoped_handle.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/enter_timer.h"

namespace e2e {
namespace {

namespace hook = platform::hook;

constexpr int kBlocks = 20;
// 500 lines a block, or what FADER_LOAD_LINES_PER_BLOCK says (a shorter run
// for the slow emulated build).
int LinesPerBlockFromEnvironment() {
    const char* text = std::getenv("FADER_LOAD_LINES_PER_BLOCK");
    const int lines = text != nullptr ? std::atoi(text) : 0;
    return lines >= 2 && lines <= 500 ? lines : 500;
}
const int kLinesPerBlock = LinesPerBlockFromEnvironment();
// The fader is killed in the middle of this block, while attached and busy,
// once half of its lines have arrived; the next block is typed with no
// fader at all, and the fader is started again after it.
constexpr int kKilledDuring = 8;
const std::size_t kArrivedBeforeKill = static_cast<std::size_t>(kLinesPerBlock) / 2;
constexpr int kRestartedBefore = kKilledDuring + 2;

constexpr auto kBlockPatience = 180s;
constexpr auto kHookBound = std::chrono::milliseconds(hook::kReportTimeoutMs);

// What a process holds, as another process sees it. A count the system
// does not keep is left out (Wine answers GetGuiResources with "not
// implemented").
struct Holdings {
    DWORD handles = 0;
    std::optional<DWORD> gdiObjects;
    std::optional<DWORD> userObjects;
    int windows = 0;  // top-level, child and message-only windows
    SIZE_T workingSet = 0;
};

BOOL CALLBACK CountWindow(HWND window, LPARAM context) {
    auto* counting = reinterpret_cast<std::pair<DWORD, int>*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == counting->first) {
        ++counting->second;
    }
    return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM context) {
    CountWindow(window, context);
    EnumChildWindows(window, CountWindow, context);
    return TRUE;
}

int WindowsOf(DWORD process) {
    std::pair<DWORD, int> counting{process, 0};
    const auto context = reinterpret_cast<LPARAM>(&counting);
    EnumWindows(CountWindowAndChildren, context);
    for (HWND window = FindWindowExA(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr)) {
        CountWindowAndChildren(window, context);
    }
    return counting.second;
}

// The process's entries in the system's list of every open handle. Wine
// answers GetProcessHandleCount with 0 but keeps this list.
DWORD HandlesInSystemList(DWORD process) {
    constexpr auto kLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);
    std::vector<unsigned char> buffer(1 << 20);
    NTSTATUS status;
    ULONG needed = 0;
    while ((status = NtQuerySystemInformation(SystemHandleInformation, buffer.data(),
                                              static_cast<ULONG>(buffer.size()), &needed)) ==
           kLengthMismatch) {
        buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed));
    }
    if (status != 0) {
        return 0;
    }
    const auto* list = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
    DWORD count = 0;
    for (ULONG i = 0; i < list->Count; ++i) {
        if (list->Handle[i].OwnerPid == process) {
            ++count;
        }
    }
    return count;
}

std::optional<DWORD> GuiObjects(HANDLE process, DWORD kind) {
    SetLastError(0);
    const DWORD count = GetGuiResources(process, kind);
    if (count == 0 && GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        return std::nullopt;
    }
    return count;
}

class ProcessWatch {
  public:
    explicit ProcessWatch(DWORD id)
        : id_(id), process_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {}

    bool open() const { return static_cast<bool>(process_); }

    Holdings Sample() const {
        Holdings holdings;
        // A running program always holds handles: 0 means the system does not say.
        if (!GetProcessHandleCount(process_.get(), &holdings.handles) || holdings.handles == 0) {
            holdings.handles = HandlesInSystemList(id_);
        }
        holdings.gdiObjects = GuiObjects(process_.get(), GR_GDIOBJECTS);
        holdings.userObjects = GuiObjects(process_.get(), GR_USEROBJECTS);
        holdings.windows = WindowsOf(id_);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        if (GetProcessMemoryInfo(process_.get(), &memory, sizeof memory)) {
            holdings.workingSet = memory.WorkingSetSize;
        }
        return holdings;
    }

  private:
    DWORD id_;
    platform::win32::ScopedHandle process_;
};

using Milliseconds = std::chrono::duration<double, std::milli>;

// Times every Enter the chat client takes from its queue: how long it waits
// in the window hooks, the fader's among them, before the box handles it.
class EnterTimer {
  public:
    EnterTimer() {
        mapping_.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                          sizeof(EnterTimes), kEnterTimesName));
        if (mapping_) {
            times_ = platform::win32::ScopedView<EnterTimes>(
                MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, sizeof(EnterTimes)));
        }
        // The client loads the hook from the same path, so it must be a full one.
        char path[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        std::string file(path, length);
        file.erase(file.find_last_of("\\/") + 1);
        module_.reset(LoadLibraryA((file + kEnterTimerDllName).c_str()));
        if (module_) {
            procedure_ = reinterpret_cast<HOOKPROC>(
                reinterpret_cast<void*>(GetProcAddress(module_.get(), kEnterTimerProcedureName)));
        }
    }

    // Places the hook in front of every other on the window's thread. START
    // puts the fader's hook in front, so this comes again after each START.
    bool Arm(HWND window) {
        hook_.reset();
        if (times_ && procedure_ != nullptr) {
            hook_.reset(SetWindowsHookExA(WH_GETMESSAGE, procedure_, module_.get(),
                                          GetWindowThreadProcessId(window, nullptr)));
        }
        return static_cast<bool>(hook_);
    }

    // The waits timed since the last call, in milliseconds.
    std::vector<double> Next() {
        std::vector<double> waits;
        const LONG timed = times_->count;
        const LONG count = std::min(timed, EnterTimes::kCapacity);
        for (; read_ < count; ++read_) {
            waits.push_back(times_->micros[read_] / 1000.0);
        }
        return waits;
    }

  private:
    // Freed in the reverse order: the hook, the view, the mapping, the DLL.
    platform::win32::ScopedModule module_;
    platform::win32::ScopedHandle mapping_;
    platform::win32::ScopedView<EnterTimes> times_;
    HOOKPROC procedure_ = nullptr;
    platform::win32::ScopedHook hook_;
    LONG read_ = 0;
};

// How a block's lines came out, against the lines typed.
struct Outcome {
    int exact = 0;      // arrived once, in the form expected, in order
    int lost = 0;       // never arrived
    int doubled = 0;    // arrived more than once
    int wrongForm = 0;  // faded where it should be as typed, or the other way
    int foreign = 0;    // arrived but was never typed, in neither form
    std::vector<std::string> examples;
};

Outcome Compare(const Lines& typed, const Lines& expected, const Lines& other,
                const Lines& arrived) {
    std::map<std::string, std::size_t> byExpected;
    std::map<std::string, std::size_t> byOther;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        byExpected[expected[i]] = i;
        byOther[other[i]] = i;
    }
    Outcome outcome;
    std::vector<int> times(typed.size());
    const auto example = [&](const std::string& what) {
        if (outcome.examples.size() < 5) {
            outcome.examples.push_back(what);
        }
    };
    for (std::size_t at = 0; at < arrived.size(); ++at) {
        const std::string& line = arrived[at];
        if (auto found = byExpected.find(line); found != byExpected.end()) {
            ++times[found->second];
            if (found->second == at && times[found->second] == 1) {
                ++outcome.exact;
            }
        } else if (auto wrong = byOther.find(line); wrong != byOther.end()) {
            ++times[wrong->second];
            ++outcome.wrongForm;
            example("wrong form: \"" + typed[wrong->second] + "\"");
        } else {
            ++outcome.foreign;
            example("foreign: \"" + line + "\"");
        }
    }
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (times[i] == 0) {
            ++outcome.lost;
            example("lost: \"" + typed[i] + "\"");
        } else if (times[i] > 1) {
            ++outcome.doubled;
            example("doubled: \"" + typed[i] + "\"");
        }
    }
    return outcome;
}

struct Spread {
    double median = 0;
    double p99 = 0;
    double longest = 0;
};

Spread SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) {
        return {};
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) {
        return milliseconds[static_cast<std::size_t>(
            share * static_cast<double>(milliseconds.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.99), milliseconds.back()};
}

class Load : public EndToEnd {
  protected:
    void ClickStop() {
        ASSERT_TRUE(session.Click(session.FaderControl("STOP")));
        ASSERT_EQ(session.NextLines(1), Lines{Announced(ui::AnnouncementLine::StopedFading)});
        ASSERT_FALSE(session.FaderAttached());
    }

    void RestartFader() {
        session.StartFader();
        ASSERT_NE(session.fader(), nullptr) << "fader.exe did not show its window again";
        ASSERT_EQ(session.NextLines(2), (Lines{Announced(ui::AnnouncementLine::ByLine),
                                               Announced(ui::AnnouncementLine::Loaded)}));
    }

    void Report(const char* format, auto... values) {
        char line[512];
        std::snprintf(line, sizeof line, format, values...);
        std::fputs(line, stdout);
        std::fflush(stdout);
        report += line;
    }

    void ReportHoldings(int block, const Holdings& held) {
        const auto count = [](std::optional<DWORD> objects) {
            return objects ? std::to_string(*objects) : std::string("n/a");
        };
        Report(
            "  fader after block %2d: %lu handles, %s GDI and %s USER objects, %d windows, "
            "working set %.2f MiB\n",
            block, held.handles, count(held.gdiObjects).c_str(), count(held.userObjects).c_str(),
            held.windows, static_cast<double>(held.workingSet) / 1048576.0);
    }

    // The fader holds at the end of a stretch what it held at its start.
    void ExpectSteady(int from, int to) {
        SCOPED_TRACE("the fader from block " + std::to_string(from) + " to block " +
                     std::to_string(to));
        const Holdings& start = holdings.at(from);
        const Holdings& end = holdings.at(to);
        const auto grew = [](auto before, auto after) {
            return static_cast<double>(after) - static_cast<double>(before);
        };
        EXPECT_GT(start.handles, 0u);
        EXPECT_LE(grew(start.handles, end.handles), kHandleMargin);
        if (start.gdiObjects && end.gdiObjects) {
            EXPECT_LE(grew(*start.gdiObjects, *end.gdiObjects), kObjectMargin);
        }
        if (start.userObjects && end.userObjects) {
            EXPECT_LE(grew(*start.userObjects, *end.userObjects), kObjectMargin);
        }
        EXPECT_LE(grew(start.windows, end.windows), 0);
        EXPECT_GT(start.workingSet, 0u);
        EXPECT_LE(grew(start.workingSet, end.workingSet), kWorkingSetMargin);
    }

    // What a leak of one object per few hundred lines would exceed.
    static constexpr double kHandleMargin = 4;
    static constexpr double kObjectMargin = 4;
    static constexpr double kWorkingSetMargin = 1048576.0;

    std::map<int, Holdings> holdings;
    std::string report;
};

TEST_F(Load, EveryLineArrivesOnceFadedExactlyWhileAttached) {
    std::remove("load.txt");  // no figures from an earlier run
    const auto began = Clock::now();
    auto watch = std::make_unique<ProcessWatch>(session.faderProgram().id());
    ASSERT_TRUE(watch->open());
    EnterTimer timer;
    ASSERT_TRUE(timer.Arm(session.input())) << kEnterTimerDllName << " beside the test program";
    std::vector<double> attachedWaits;
    std::vector<double> detachedWaits;
    std::vector<double> attachedGaps;
    std::vector<double> detachedGaps;
    int wrongLines = 0;

    for (int block = 0; block < kBlocks; ++block) {
        const bool faderAlive = block <= kKilledDuring || block >= kRestartedBefore;
        const bool attached = faderAlive && block % 2 == 0;
        const bool killedHere = block == kKilledDuring;
        if (block == kRestartedBefore) {
            ASSERT_NO_FATAL_FAILURE(RestartFader());
            watch = std::make_unique<ProcessWatch>(session.faderProgram().id());
            ASSERT_TRUE(watch->open());
        }
        if (faderAlive) {
            if (attached) {
                ASSERT_NO_FATAL_FAILURE(ClickStart());
                ASSERT_TRUE(timer.Arm(session.input()));
            } else {
                ASSERT_NO_FATAL_FAILURE(ClickStop());
            }
        }

        Lines typed;
        Lines faded;
        std::string keys;
        for (int i = 0; i < kLinesPerBlock; ++i) {
            char line[32];
            std::snprintf(line, sizeof line, "load %02d %03d", block, i);
            typed.push_back(line);
            faded.push_back(Faded(line));
            keys += line;
            keys += '\r';
        }
        const auto typedAt = session.Type(keys);
        auto arrived = session.NextTimedLines(killedHere ? kArrivedBeforeKill : kLinesPerBlock,
                                              kBlockPatience);
        if (killedHere) {
            EXPECT_TRUE(session.FaderAttached()) << "the fader let go before its kill";
            session.faderProgram().Kill();
            watch.reset();
            EXPECT_TRUE(session.faderProgram().WaitForExit(0s)) << "the fader outlived its kill";
            const auto rest =
                session.NextTimedLines(kLinesPerBlock - arrived.size(), kBlockPatience);
            arrived.insert(arrived.end(), rest.begin(), rest.end());
        }
        const auto took = Milliseconds(Clock::now() - typedAt).count();

        // How long the client waited in the hooks on each Enter, and the
        // time between two lines in the room, which holds that wait and all
        // else the client and this machine did meanwhile.
        const std::vector<double> waits = timer.Next();
        EXPECT_EQ(waits.size(), arrived.size()) << "Enter keys timed in block " << block;
        (attached ? attachedWaits : detachedWaits)
            .insert((attached ? attachedWaits : detachedWaits).end(), waits.begin(), waits.end());
        const Spread waited = SpreadOf(waits);
        Lines texts;
        std::vector<double> gaps;
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            texts.push_back(arrived[i].text);
            const auto before = i == 0 ? typedAt : arrived[i - 1].at;
            gaps.push_back(Milliseconds(arrived[i].at - before).count());
        }
        (attached ? attachedGaps : detachedGaps)
            .insert((attached ? attachedGaps : detachedGaps).end(), gaps.begin(), gaps.end());
        // The lines faded: all of a block typed while attached, none of one
        // typed while not; of the block the kill cuts, those before the line
        // the fader last handled, at least all that arrived before the kill.
        std::size_t fadedLines = attached ? typed.size() : 0;
        if (killedHere) {
            fadedLines = 0;
            while (fadedLines < texts.size() && texts[fadedLines] == faded[fadedLines]) {
                ++fadedLines;
            }
            EXPECT_GE(fadedLines, kArrivedBeforeKill);
        }
        Lines expected = typed;
        Lines other = faded;
        std::swap_ranges(expected.begin(),
                         expected.begin() + static_cast<std::ptrdiff_t>(fadedLines), other.begin());
        const Outcome outcome = Compare(typed, expected, other, texts);
        Report(
            "block %2d %-8s %3zu lines in %6.0f ms, Enter waited %5.2f ms median, %7.2f ms "
            "longest; %d exact, %d lost, %d doubled, %d in the wrong form, %d foreign\n",
            block,
            killedHere   ? "killed"
            : attached   ? "faded"
            : faderAlive ? "as typed"
                         : "no fader",
            arrived.size(), took, waited.median, waited.longest, outcome.exact, outcome.lost,
            outcome.doubled, outcome.wrongForm, outcome.foreign);
        if (killedHere) {
            Report(
                "    killed once %zu lines had arrived: the first %zu faded, the rest as typed\n",
                kArrivedBeforeKill, fadedLines);
        }
        for (const std::string& example : outcome.examples) {
            Report("    %s\n", example.c_str());
        }
        wrongLines += kLinesPerBlock - outcome.exact;
        EXPECT_EQ(outcome.exact, kLinesPerBlock) << "block " << block;
        EXPECT_LT(waited.longest, Milliseconds(kHookBound).count()) << "block " << block;
        if (watch) {
            holdings[block] = watch->Sample();
            ReportHoldings(block, holdings[block]);
        }
    }
    // Nothing more arrives: no line came twice after its block was read.
    EXPECT_EQ(session.NextLines(1, 1s), Lines{});
    ASSERT_NO_FATAL_FAILURE(ClickStop());

    Report("%d lines in %.0f s, %d not exactly as expected\n", kBlocks * kLinesPerBlock,
           Milliseconds(Clock::now() - began).count() / 1000, wrongLines);
    for (const auto& [kind, waits, gaps] :
         {std::tuple{"faded", SpreadOf(attachedWaits), SpreadOf(attachedGaps)},
          std::tuple{"as typed", SpreadOf(detachedWaits), SpreadOf(detachedGaps)}}) {
        Report(
            "%-8s: Enter waited in the hooks %.2f ms median, %.2f ms p99, %.2f ms longest "
            "(the bound %lld ms); between two lines in the room %.1f ms median, %.1f ms "
            "p99, %.1f ms longest\n",
            kind, waits.median, waits.p99, waits.longest,
            static_cast<long long>(kHookBound.count()), gaps.median, gaps.p99, gaps.longest);
    }
    // After two rounds of START and STOP for warming up, to the last block
    // with fading off: the first fader, then the one started after the kill.
    ExpectSteady(3, kKilledDuring - 1);
    ExpectSteady(kRestartedBefore + 3, kBlocks - 1);
    std::ofstream("load.txt") << report;
}

}  // namespace
}  // namespace e2e
