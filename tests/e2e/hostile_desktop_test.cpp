// What other programs of the user can leave on the desktop, and a client
// slow to answer: the fader and the hook inside the client keep working,
// trust nothing they did not make, and every Enter sends one line.
#include <atomic>
#include <climits>
#include <semaphore>
#include <thread>

#include "hook/hook_protocol.h"
#include "platform/win32/private_mapping.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/timeline.h"
#include "standin/win32/stand_in_client.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/timeline_block.h"

namespace e2e {
namespace {

using platform::win32::ScopedHandle;
using platform::win32::ScopedView;
using platform::win32::ScopedWindow;
namespace timeline = platform::win32::timeline;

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

// Blocks for the timing marks made before any program starts: one under
// the name every program once joined, with a count below zero, and one
// under this run's secret name whose count is far below zero too.
class PlantedTimelines {
  protected:
    PlantedTimelines() {
        // Where that version kept its count.
        if (fixed) {
            *fixed.view.get() = -5;
        }
        if (secret.block() != nullptr) {
            InterlockedExchange(&secret.block()->count, LONG_MIN);
        }
    }
    Planted<LONG> fixed{L"Local\\TidewellFaderTimeline", sizeof(timeline::Block)};
    TimelineBlock secret;
};

class TimelineTakenFirst : private PlantedTimelines, public EndToEnd {
  protected:
    using PlantedTimelines::secret;
};

TEST_F(TimelineTakenFirst, TheProgramsRunAndWriteNoMarkOutsideTheBlock) {
    ASSERT_NE(secret.block(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickStart());
    EXPECT_EQ(Send("marked nowhere"), Faded("marked nowhere"));
    const timeline::Block& block = *secret.block();
    for (const timeline::Mark& mark : block.marks) {
        ASSERT_EQ(mark.stage, timeline::Stage{}) << "a mark was taken at a negative count";
    }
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
    Planted<hook::Share> planted(hook::ShareNameOf(fader.id(), 1).text);
    ASSERT_TRUE(planted);
    planted->magic = hook::kShareMagic;
    planted->version = hook::kShareVersion;
    planted->size = sizeof(hook::Share);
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

// A sink window made here, as another program could make one, with a
// procedure of its own; it counts the reports it hears.
class ForeignSink {
  public:
    using Procedure = LRESULT (*)(ForeignSink& sink, WPARAM wParam, LPARAM lParam);

    ForeignSink(DWORD number, Procedure procedure) : procedure_(procedure) {
        thread_ = std::thread([this, number] {
            WNDCLASSEXA windowClass{};
            windowClass.cbSize = sizeof windowClass;
            windowClass.lpfnWndProc = DefWindowProcA;
            windowClass.hInstance = GetModuleHandleA(nullptr);
            windowClass.lpszClassName = hook::kSinkClass;
            windowClass.cbWndExtra = sizeof(LONG);
            RegisterClassExA(&windowClass);  // or the fader's handlers here made it
            // Destroyed on this thread, which made it, when its loop ends.
            const ScopedWindow window(CreateWindowExA(0, hook::kSinkClass, "", 0, 0, 0, 0, 0,
                                                      HWND_MESSAGE, nullptr,
                                                      GetModuleHandleA(nullptr), nullptr));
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
          current_(hook::ShareNameOf(GetCurrentProcessId(), number).text) {
        if (old_) {
            old_->sink = HandleToLong(sink.window());
            old_->box = HandleToLong(box);
            old_->generation = 1;
        }
        if (current_) {
            current_->magic = hook::kShareMagic;
            current_->version = hook::kShareVersion;
            current_->size = sizeof(hook::Share);
            current_->owner = GetCurrentProcessId();
            current_->sink = HandleToLong(sink.window());
            current_->box = HandleToLong(box);
            current_->generation = 1;
            fill(*current_.view.get());
        }
    }

  private:
    Planted<OldShare> old_;
    Planted<hook::Share> current_;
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
                       [&](hook::Share& share) { share.owner = faderProcess; });
    SinkBlocks versioned(otherVersion, kForeignNumber + 1, session.input(),
                         [](hook::Share& share) { share.version = hook::kShareVersion - 1; });

    EXPECT_EQ(Send("heard by the fader alone"), Faded("heard by the fader alone"));
    EXPECT_EQ(claimsAnother.reports(), 0);
    EXPECT_EQ(otherVersion.reports(), 0);
}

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
    SinkBlocks blocks(stuck, kForeignNumber + 2, session.input(), [](hook::Share&) {});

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
