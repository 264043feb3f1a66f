// What other programs of the user can leave on the desktop, and a client
// slow to answer: the fader and the hook inside the client keep working,
// trust nothing they did not make, and every Enter sends one line.
#include <algorithm>
#include <atomic>
#include <climits>
#include <deque>
#include <semaphore>
#include <thread>

#include "platform/win32/hook_protocol.h"
#include "platform/win32/private_mapping.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/test_timeline.h"
#include "standin/win32/stand_in_client.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/timeline_block.h"
#include "ui/fader.h"

namespace e2e {
namespace {

namespace hook = platform::hook;

using platform::win32::ScopedHandle;
using platform::win32::ScopedView;
using platform::win32::ScopedWindow;
namespace test_timeline = platform::win32::test_timeline;

// The block of an earlier version, under the name it had: four fields,
// the sink's handle in the name.
struct OldShare {
    volatile LONG sink;
    volatile LONG box;
    volatile LONG generation;
    volatile LONG waiting;
};

// Makes a named block of the given size, as another program could.
template <typename Layout>
struct Planted {
    explicit Planted(const std::wstring& name, DWORD size = sizeof(Layout))
        : mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                     name.c_str())),
          view(mapping ? MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size) : nullptr) {}
    Layout* operator->() const { return view.get(); }
    explicit operator bool() const { return static_cast<bool>(view); }

    ScopedHandle mapping;
    ScopedView<Layout> view;
};

std::wstring OldShareName(HWND sink) {
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\TidewellFaderHook.%08lX",
                  static_cast<unsigned long>(HandleToUlong(sink)));
    return name;
}

// The block for the timing marks, made before any program starts with a
// count below zero, as a program that learned the name could leave it: the
// programs that join it, the hook inside the client among them, drop the
// marks of a count below zero and take the rest from the block's start.
class PlantedTimeline {
  protected:
    PlantedTimeline() {
        if (secret.block() != nullptr) {
            InterlockedExchange(&secret.block()->count, -kBelowZero);
        }
    }
    static constexpr LONG kBelowZero = 8;
    TimelineBlock secret;
};

class TimelineTakenFirst : private PlantedTimeline, public EndToEnd {
  protected:
    using PlantedTimeline::secret;
};

TEST_F(TimelineTakenFirst, TheProgramsRunAndWriteNoMarkOutsideTheBlock) {
    ASSERT_NE(secret.block(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    EXPECT_EQ(Send("marked in the block"), Faded("marked in the block"));
    const test_timeline::Block& block = *secret.block();
    const LONG count = block.count;
    // The first marks were dropped, the rest start at the block's start.
    ASSERT_GT(count, 0);
    ASSERT_LT(count, static_cast<LONG>(test_timeline::kCapacity));
    EXPECT_NE(block.marks[0].stage, test_timeline::Stage{});
    EXPECT_EQ(block.marks[test_timeline::kCapacity - 1].stage, test_timeline::Stage{});
    DWORD client = 0;
    GetWindowThreadProcessId(session.input(), &client);
    const auto hookSaw = [&](const test_timeline::Mark& mark) {
        return mark.process == client && mark.stage == test_timeline::Stage::kHookSaw;
    };
    EXPECT_TRUE(std::any_of(block.marks, block.marks + count, hookSaw))
        << "the hook inside the client did not join the block";
}

// fader.exe started as the session starts it, but held until a block is
// planted under the name its subclassing control will take.
class HeldFader {
  public:
    explicit HeldFader(const std::string& path) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string line = "\"" + path + "\"";
        PROCESS_INFORMATION info{};
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                           nullptr, &startup, &info)) {
            process_ = ScopedHandle(info.hProcess);
            thread_ = ScopedHandle(info.hThread);
            id_ = info.dwProcessId;
        }
    }
    ~HeldFader() {
        if (process_) {
            TerminateProcess(process_.get(), 0);
            WaitForSingleObject(process_.get(), 5000);
        }
    }
    DWORD id() const { return id_; }
    void Resume() const { ResumeThread(thread_.get()); }
    HANDLE process() const { return process_.get(); }

  private:
    ScopedHandle process_;
    ScopedHandle thread_;
    DWORD id_ = 0;
};

struct WindowSearch {
    DWORD process;
    const char* className;
    HWND found;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (owner == search.process && std::string_view(name) == search.className) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The text of the first top-level window of the process with the class.
std::string WindowTextOfProcess(DWORD process, const char* className) {
    WindowSearch search{process, className, nullptr};
    EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        return {};
    }
    std::string text;
    for (HWND child = GetWindow(search.found, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        text += TextOf(child) + "\n";
    }
    return text;
}

TEST(FaderBlockTakenFirst, TheFaderRefusesToStartAndSaysWhy) {
    HeldFader fader(ProgramPaths().fader);
    ASSERT_NE(fader.id(), 0u);
    // Laid out as the fader would lay it out, so that using it would work.
    Planted<hook::SinkBlock> planted(hook::SinkBlockNameOf(fader.id(), 1).text);
    ASSERT_TRUE(planted);
    planted->magic = hook::kSinkBlockMagic;
    planted->version = hook::kSinkBlockVersion;
    planted->size = sizeof(hook::SinkBlock);
    planted->owner = fader.id();
    fader.Resume();

    std::string shown;
    EXPECT_TRUE(WaitUntil(
        [&] {
            shown = WindowTextOfProcess(fader.id(), "#32770");
            return !shown.empty();
        },
        Session::kPatience));
    EXPECT_NE(shown.find("Another program holds the name"), std::string::npos) << shown;
    EXPECT_EQ(WindowTextOfProcess(fader.id(), ui::Fader::kWindowClass), "");
    EXPECT_EQ(planted->sink, 0) << "the fader took the planted block for its own";
}

// A message-only window of the sinks' class, as another program could make one.
HWND MakeForeignSinkWindow() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = hook::kSinkClass;
    windowClass.cbWndExtra = sizeof(LONG);
    RegisterClassExA(&windowClass);  // or an earlier call, or the fader's handlers here, made it
    return CreateWindowExA(0, hook::kSinkClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// A sink window made here, as another program could make one, with a
// procedure of its own; it counts the reports it hears.
class ForeignSink {
  public:
    using Procedure = LRESULT (*)(ForeignSink& sink, WPARAM wParam, LPARAM lParam);

    ForeignSink(DWORD number, Procedure procedure) : procedure_(procedure) {
        thread_ = std::thread([this, number] {
            // Destroyed on this thread, which made it, when its loop ends.
            const ScopedWindow window(MakeForeignSinkWindow());
            window_ = window.get();
            SetWindowLongW(window_, hook::kSinkNumberOffset, static_cast<LONG>(number));
            SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch));
            threadId_ = GetCurrentThreadId();
            made_.release();
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0) {
                DispatchMessageA(&message);
            }
        });
        made_.acquire();
    }
    ~ForeignSink() {
        PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }

    HWND window() const { return window_; }
    int reports() const { return reports_; }

  private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ForeignSink*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message != hook::kReportMessage || self == nullptr) {
            return DefWindowProcA(window, message, wParam, lParam);
        }
        ++self->reports_;
        return self->procedure_(*self, wParam, lParam);
    }

    Procedure procedure_;
    std::thread thread_;
    std::atomic<DWORD> threadId_{0};
    HWND window_ = nullptr;
    std::atomic<int> reports_{0};
    std::binary_semaphore made_{0};
};

// Blocks for a foreign sink that name the chat input box: one of the
// layout and name of an earlier version, and one under today's name laid
// out as `Fill` says.
class SinkBlocks {
  public:
    template <typename Fill>
    SinkBlocks(const ForeignSink& sink, DWORD number, HWND box, Fill fill)
        : old_(OldShareName(sink.window())),
          current_(hook::SinkBlockNameOf(GetCurrentProcessId(), number).text) {
        if (old_) {
            old_->sink = HandleToLong(sink.window());
            old_->box = HandleToLong(box);
            old_->generation = 1;
        }
        if (current_) {
            current_->magic = hook::kSinkBlockMagic;
            current_->version = hook::kSinkBlockVersion;
            current_->size = sizeof(hook::SinkBlock);
            current_->owner = GetCurrentProcessId();
            current_->sink = HandleToLong(sink.window());
            current_->box = HandleToLong(box);
            current_->generation = 1;
            fill(*current_.view.get());
        }
    }

  private:
    Planted<OldShare> old_;
    Planted<hook::SinkBlock> current_;
};

// Numbers for the foreign sinks' blocks, far from the fader's own.
constexpr DWORD kForeignNumber = 0x7F000000;

using ForeignSinks = EndToEnd;

TEST_F(ForeignSinks, ASinkWithoutABlockOfItsOwnHearsNothing) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const auto answerAtOnce = [](ForeignSink&, WPARAM, LPARAM) -> LRESULT { return 0; };
    ForeignSink claimsAnother(kForeignNumber, answerAtOnce);
    ForeignSink otherVersion(kForeignNumber + 1, answerAtOnce);
    const DWORD faderProcess = session.faderProgram().id();
    SinkBlocks claimed(claimsAnother, kForeignNumber, session.input(),
                       [&](hook::SinkBlock& share) { share.owner = faderProcess; });
    SinkBlocks versioned(
        otherVersion, kForeignNumber + 1, session.input(),
        [](hook::SinkBlock& share) { share.version = hook::kSinkBlockVersion - 1; });

    EXPECT_EQ(Send("heard by the fader alone"), Faded("heard by the fader alone"));
    EXPECT_EQ(claimsAnother.reports(), 0);
    EXPECT_EQ(otherVersion.reports(), 0);
}

// The block of the sink below: made with SEC_RESERVE, only its first page
// committed, laid out as a whole block naming the chat input box.
hook::SinkBlock* reservedShare = nullptr;

// Answers every report with a text that lies past the committed page: a
// hook that read it would fault inside the client.
LRESULT AnswerWithTextsPastThePage(ForeignSink&, WPARAM, LPARAM report) {
    reservedShare->writes = 1;
    reservedShare->textBytes = 64 * 1024;
    InterlockedExchange(&reservedShare->written, static_cast<LONG>(report));
    return report;
}

TEST_F(ForeignSinks, ABlockWithPagesNotCommittedIsRefusedBeforeAnyReport) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ForeignSink sink(kForeignNumber + 3, AnswerWithTextsPastThePage);
    const ScopedHandle mapping(CreateFileMappingW(
        INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_RESERVE, 0, sizeof(hook::SinkBlock),
        hook::SinkBlockNameOf(GetCurrentProcessId(), kForeignNumber + 3).text));
    ASSERT_TRUE(mapping);
    const ScopedView<hook::SinkBlock> view(
        MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, sizeof(hook::SinkBlock)));
    ASSERT_TRUE(view);
    ASSERT_NE(VirtualAlloc(view.get(), 4096, MEM_COMMIT, PAGE_READWRITE), nullptr);
    reservedShare = view.get();
    reservedShare->version = hook::kSinkBlockVersion;
    reservedShare->size = sizeof(hook::SinkBlock);
    reservedShare->owner = GetCurrentProcessId();
    reservedShare->sink = HandleToLong(sink.window());
    reservedShare->box = HandleToLong(session.input());
    reservedShare->generation = 1;
    InterlockedExchange(reinterpret_cast<volatile LONG*>(&reservedShare->magic),
                        static_cast<LONG>(hook::kSinkBlockMagic));

    EXPECT_EQ(Send("beside a reserved block"), Faded("beside a reserved block"));
    EXPECT_EQ(sink.reports(), 0);
    EXPECT_EQ(Send("and the next"), Faded("and the next"));
}

// Threads that make sink windows and destroy them again without a pause, as
// programs that come and go could. The newest window comes first on the
// desktop, so the hook walks over them before it reaches the fader's sink.
class ChurningSinks {
  public:
    explicit ChurningSinks(int threads) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this] { Churn(); });
        }
    }
    ~ChurningSinks() {
        stop_ = true;
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }
    long destroyed() const { return destroyed_; }

  private:
    // Windows each thread keeps at a time, the oldest destroyed as a new one comes.
    static constexpr std::size_t kKept = 8;

    void Churn() {
        std::deque<HWND> windows;
        while (!stop_) {
            if (const HWND window = MakeForeignSinkWindow()) {
                windows.push_back(window);
            }
            if (windows.size() > kKept) {
                DestroyWindow(windows.front());
                windows.pop_front();
                ++destroyed_;
            }
        }
        for (const HWND window : windows) {
            DestroyWindow(window);
        }
    }

    std::atomic<bool> stop_{false};
    std::atomic<long> destroyed_{0};
    std::vector<std::thread> threads_;
};

// The timing marks, switched on before the fixture starts the programs, so
// that the fader marks every report it hears.
struct MarksFirst {
    TimelineBlock marks;
};

class SinksComingAndGoing : private MarksFirst, public EndToEnd {
  protected:
    using MarksFirst::marks;

    // The characters the fader heard since the marks were last cleared.
    std::string HeardByTheFader() {
        std::string heard;
        for (const test_timeline::Mark& mark : marks.MarksOf({session.faderProgram().id()})) {
            if (mark.stage == test_timeline::Stage::kReportHeard) {
                heard += static_cast<char>(mark.detail);
            }
        }
        return heard;
    }
};

// A sink that goes away while the hook stands on it in its walk of the
// desktop leaves the hook nowhere to go on from: the fader's sink, further
// on, must still be found, for every key. Missed at Enter, the line would
// go out as typed. Under Wine a sink being destroyed leaves the desktop's
// list of message-only windows before its handle goes: IsWindow still says
// it is there while the walk finds nothing after it.
TEST_F(SinksComingAndGoing, NoneHidesAKeyFromTheFader) {
    ASSERT_NE(marks.block(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    const ChurningSinks churning(4);
    constexpr int kLines = 20;
    for (int i = 0; i < kLines; ++i) {
        const std::string line = "typed among sinks that come and go " + std::to_string(i);
        marks.Clear();
        EXPECT_EQ(Send(line), Faded(line));
        EXPECT_EQ(HeardByTheFader(), line + "\r");
    }
    EXPECT_EQ(session.NextLines(1, 500ms), Lines{}) << "a line came twice";
    EXPECT_GT(churning.destroyed(), kLines);
}

// fader.exe in a folder of its own, with a DLL of this test's folder as its
// fader_hook.dll.
Session::Paths WithHookDll(const std::string& dll) {
    char own[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, own, MAX_PATH);
    std::string source = own;
    source.erase(source.find_last_of('\\') + 1);
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "fader-with-" + dll;
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string fader = folder + "\\fader.exe";
    CopyFileA(ProgramPaths().fader.c_str(), fader.c_str(), FALSE);
    CopyFileA((source + dll).c_str(), (folder + "\\fader_hook.dll").c_str(), FALSE);
    return {fader, ProgramPaths().standin};
}

struct OtherHook {
    const char* dll;
    platform::AttachFailure failure;
    bool placed;        // whether its procedure ever ran in the client
    std::size_t lines;  // the room's lines before the fader finds out
};

// A hook DLL of another version beside fader.exe: START says so, with its
// own message, and the fader stays detached. One that lacks this version
// is never placed; one that claims it but never answers from inside the
// client is found out within the bound of the handshake.
class OtherHookDll : public EndToEnd, public ::testing::WithParamInterface<OtherHook> {
  protected:
    OtherHookDll() : EndToEnd(WithHookDll(GetParam().dll)) {}
};

TEST_P(OtherHookDll, StartSaysSoAndTheLinesGoAsTyped) {
    const ScopedHandle ran(CreateEventW(nullptr, TRUE, FALSE, L"Local\\TidewellStandInHookRan"));
    ASSERT_TRUE(ran);
    ASSERT_TRUE(session.Click(session.FaderControl("START")));
    const HWND box = session.WaitForFaderDialog("Tidewell Fader");
    ASSERT_NE(box, nullptr);
    const std::string shown = WindowTextOfProcess(session.faderProgram().id(), "#32770");
    EXPECT_NE(shown.find(ui::AttachFailureText(GetParam().failure)), std::string::npos) << shown;
    EXPECT_EQ(session.NextLines(GetParam().lines + 1, 1s).size(), GetParam().lines);
    EXPECT_FALSE(session.FaderAttached());
    EXPECT_EQ(WaitForSingleObject(ran.get(), 0) == WAIT_OBJECT_0, GetParam().placed);
    PressButton(box, IDOK);
    EXPECT_EQ(Send("as typed"), "as typed");
}

INSTANTIATE_TEST_SUITE_P(
    OldAndSilent, OtherHookDll,
    ::testing::Values(OtherHook{"old_hook.dll", platform::AttachFailure::kHookOldVersion, false, 0},
                      OtherHook{"silent_hook.dll", platform::AttachFailure::kHookSilent, true, 2}));

// A sink that lets its events run while it takes far longer than the bound
// over a report: it answers every other message at once, and may well
// answer a question whether it is alive, but not the report.
LRESULT AnswerEverythingButTheReport(ForeignSink&, WPARAM, LPARAM) {
    const auto until = Clock::now() + 3s;
    while (Clock::now() < until) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(0);  // for the thread's own loop
                return 0;
            }
            DispatchMessageA(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return 0;
}

TEST_F(ForeignSinks, ASinkStuckOverItsReportsCostsEachLaterKeyAMoment) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    ForeignSink stuck(kForeignNumber + 2, AnswerEverythingButTheReport);
    SinkBlocks blocks(stuck, kForeignNumber + 2, session.input(), [](hook::SinkBlock&) {});

    // The first key waits out the bound once; the rest of the line comes
    // through while the sink is stuck.
    session.Type("s");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(session.input()) == "s"; }, 5s));
    const auto typed = session.Type("tuck line");
    ASSERT_TRUE(WaitUntil([&] { return TextOf(session.input()) == "stuck line"; }, 30s));
    EXPECT_LT(Clock::now() - typed, 3s);
    EXPECT_GE(stuck.reports(), 2);
    EXPECT_EQ(Send(""), Faded("stuck line"));
}

// A client that answers the fader's reading of its box slowly, around the
// hook's bound of 2 seconds: each line reaches the room once, faded or as
// typed, and the box is empty afterwards, so the next Enter sends nothing
// left over from this one.
TEST_F(EndToEnd, AClientSlowToAnswerSendsEachLineOnceAndKeepsNothing) {
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    for (const int delay : {300, 700, 1000, 1500, 2500, 4000}) {
        SCOPED_TRACE(delay);
        const std::string line = "slow line " + std::to_string(delay);
        session.TypeWithoutEnter(line);
        PostMessageA(session.frame(), standin::win32::StandInClient::kSlowReadsMessage,
                     static_cast<WPARAM>(delay), 0);
        session.PressEnter();
        const Lines arrived = session.NextLines(1, 20s);
        ASSERT_EQ(arrived.size(), 1u);
        EXPECT_TRUE(arrived[0] == Faded(line) || arrived[0] == line) << arrived[0];
        PostMessageA(session.frame(), standin::win32::StandInClient::kSlowReadsMessage, 0, 0);
        // Whatever the fader does after the client went on reaches nothing.
        Sleep(static_cast<DWORD>(2 * delay + 1000));
        EXPECT_EQ(TextOf(session.input()), "");
        EXPECT_EQ(session.NextLines(1, 500ms), Lines{});
    }
    EXPECT_EQ(Send("quick again"), Faded("quick again"));
}

}  // namespace
}  // namespace e2e
