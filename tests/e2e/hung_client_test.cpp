// A chat client that stops answering: the fader's handlers still return
// within the time bound of a message, its window still answers, and the
// messages the client never answered change nothing once it answers again.
#include <atomic>
#include <thread>

#include "platform/fake/color_dialog.h"
#include "platform/fake/message_box.h"
#include "platform/fake/recording_surface.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/subclass_control.h"
#include "standin/win32/stand_in_client.h"
#include "tests/e2e/e2e_fixture.h"
#include "ui/fader.h"

namespace e2e {
namespace {

using ui::AnnouncementLine;

constexpr auto kHang = 10s;
// The bound of one message to another program, and a margin for the rest.
constexpr auto kBound = 2s;
constexpr auto kMargin = 1s;

// Sends WM_NULL to a window over and over from a thread of its own and
// keeps the longest round trip.
class Pinger {
  public:
    explicit Pinger(HWND window)
        : thread_([this, window] {
              while (!stop_) {
                  const auto sent = Clock::now();
                  DWORD_PTR answer = 0;
                  const bool answered =
                      SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer) != 0;
                  // A ping still on its way when Stop waits for this thread
                  // is not the window's fault.
                  if (stop_) {
                      break;
                  }
                  if (!answered) {
                      ++unanswered_;
                  }
                  const auto took = Clock::now() - sent;
                  if (took > longest_.load()) {
                      longest_ = took;
                  }
                  ++pings_;
                  Sleep(20);
              }
          }) {}
    ~Pinger() { Stop(); }

    void Stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    Clock::duration longest() const { return longest_; }
    int pings() const { return pings_; }
    int unanswered() const { return unanswered_; }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<Clock::duration> longest_{Clock::duration::zero()};
    std::atomic<int> pings_{0};
    std::atomic<int> unanswered_{0};
    std::thread thread_;
};

class HungClient : public EndToEnd {
  protected:
    bool ClientAnswers(UINT withinMs) {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutA(session.frame(), WM_NULL, 0, 0, SMTO_NORMAL, withinMs,
                                   &answer) != 0;
    }

    // Makes the client stop answering and waits until it does.
    void Hang() {
        PostMessageA(session.frame(), standin::win32::StandInClient::kHangMessage,
                     static_cast<WPARAM>(std::chrono::milliseconds(kHang).count()), 0);
        ASSERT_TRUE(WaitUntil([&] { return !ClientAnswers(50); }, 5s));
        hungAt = Clock::now();
    }

    // Once the client answers again, none of the messages it left
    // unanswered has any effect: no line arrives late.
    void ExpectNothingLateOnceItAnswers() {
        ASSERT_TRUE(WaitUntil([&] { return ClientAnswers(100); }, kHang + 5s));
        EXPECT_EQ(session.NextLines(1, 1s), Lines{});
    }

    Clock::time_point hungAt;
};

template <typename Handler>
Clock::duration Timed(Handler handler) {
    const auto start = Clock::now();
    handler();
    return Clock::now() - start;
}

// The fader's handlers, run in this process on the real platform against
// the hung stand-in client, with a window of this thread that others ping.
TEST_F(HungClient, HandlersReturnWithinTheBoundAndTheWindowKeepsAnswering) {
    platform::fake::MessageBoxService messages;
    platform::win32::SubclassControl subclass;
    std::array<platform::fake::ColorDialog, 4> dialogs;
    platform::fake::RecordingSurface preview;
    ui::Fader fader({session.services(),
                     messages,
                     subclass,
                     {&dialogs[0], &dialogs[1], &dialogs[2], &dialogs[3]},
                     preview});
    const platform::win32::ScopedWindow owned(CreateWindowExA(
        0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr));
    const HWND own = owned.get();
    ASSERT_NE(own, nullptr);

    ASSERT_NO_FATAL_FAILURE(Hang());
    Pinger pinger(own);
    const auto start = Timed([&] { fader.Image2_Click(); });
    const auto stop = Timed([&] { fader.Image1_Click(); });
    const auto advertise = Timed([&] { fader.Image6_Click(); });
    const auto enter = Timed([&] {
        fader.SubClass1_WndMessage(platform::win32::FromHwnd(session.input()), WM_CHAR, 13, 0);
    });
    const auto handled = Clock::now();
    Sleep(200);
    pinger.Stop();

    // START and ADVERTISE pause 0.6 seconds between their lines.
    EXPECT_LT(start, kBound + 600ms + kMargin);
    EXPECT_LT(stop, kBound + kMargin);
    EXPECT_LT(advertise, kBound + 600ms + kMargin);
    EXPECT_LT(enter, kBound + kMargin);
    EXPECT_LT(handled - hungAt, kHang / 2);
    EXPECT_GT(pinger.pings(), 10);
    EXPECT_EQ(pinger.unanswered(), 0);
    EXPECT_LT(pinger.longest(), 200ms);

    ASSERT_NO_FATAL_FAILURE(ExpectNothingLateOnceItAnswers());
    EXPECT_EQ(TextOf(session.input()), "");
}

// fader.exe itself: its window answers within 200 ms while it starts and
// stops fading against the hung client, and fading works once it answers.
TEST_F(HungClient, TheFaderWindowKeepsAnsweringAndFadesAfterwards) {
    ASSERT_NO_FATAL_FAILURE(Hang());
    Pinger pinger(session.fader());
    ASSERT_TRUE(session.Click(session.FaderControl("STOP")));
    ASSERT_TRUE(session.Click(session.FaderControl("START")));
    // START attaches once its lines are given up on.
    EXPECT_TRUE(WaitUntil([this] { return session.FaderAttached(); }, kBound * 2 + 1s));
    EXPECT_LT(Clock::now() - hungAt, kHang / 2);
    pinger.Stop();
    EXPECT_EQ(pinger.unanswered(), 0);
    EXPECT_LT(pinger.longest(), 200ms);

    ASSERT_NO_FATAL_FAILURE(ExpectNothingLateOnceItAnswers());
    // The client answers again, but slowly: the fader's first read after
    // the hang comes while the client waits for its report, so it must get
    // the full bound, not the short one of a client still hung.
    PostMessageA(session.frame(), standin::win32::StandInClient::kSlowReadsMessage, 400, 0);
    EXPECT_EQ(Send("after the hang"), Faded("after the hang"));
}

}  // namespace
}  // namespace e2e
