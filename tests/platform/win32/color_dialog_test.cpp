// The color dialog, answered by a person stand-in on another thread: each
// instance keeps the color last confirmed in it, and opens without a color
// preselected.
#include "platform/win32/color_dialog.h"

#include <gtest/gtest.h>

#include <colordlg.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace platform::win32 {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Fields {
    std::string red, green, blue;
};

std::string FieldText(HWND dialog, int field) {
    char text[16] = {};
    GetDlgItemTextA(dialog, field, text, sizeof text);
    return text;
}

// Waits for the dialog that ShowColor opens, notes the color fields it
// opened with, lets `answer` fill it in and press a button.
class Answerer {
  public:
    explicit Answerer(std::function<void(HWND)> answer)
        : thread_([this, answer = std::move(answer)] {
              const auto end = Clock::now() + 10s;
              HWND dialog = nullptr;
              // Shown once it has set itself up.
              while ((dialog == nullptr || !IsWindowVisible(dialog)) && Clock::now() < end) {
                  std::this_thread::sleep_for(10ms);
                  dialog = FindWindowA("#32770", nullptr);
              }
              if (dialog != nullptr) {
                  opened = {FieldText(dialog, COLOR_RED), FieldText(dialog, COLOR_GREEN),
                            FieldText(dialog, COLOR_BLUE)};
                  answer(dialog);
              }
          }) {}
    ~Answerer() { thread_.join(); }

    Fields opened;

  private:
    std::thread thread_;
};

void Press(HWND dialog, int button) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

void ConfirmColor(HWND dialog, const char* red, const char* green, const char* blue) {
    SetDlgItemTextA(dialog, COLOR_RED, red);
    SetDlgItemTextA(dialog, COLOR_GREEN, green);
    SetDlgItemTextA(dialog, COLOR_BLUE, blue);
    Press(dialog, IDOK);
}

TEST(ColorDialog, KeepsTheColorLastConfirmedInItAndOpensWithoutIt) {
    std::array<ColorDialog, 2> dialogs;
    EXPECT_EQ(dialogs[0].Color(), 0);  // black before any confirmation

    {
        Answerer answerer([](HWND dialog) { ConfirmColor(dialog, "255", "128", "0"); });
        dialogs[0].ShowColor();
    }
    EXPECT_EQ(dialogs[0].Color(), 0x0080FF);  // red in the low byte

    Fields opened;
    {
        Answerer answerer([](HWND dialog) { Press(dialog, IDCANCEL); });
        dialogs[0].ShowColor();
        opened = answerer.opened;
    }
    EXPECT_EQ(dialogs[0].Color(), 0x0080FF);  // Cancel changes nothing
    EXPECT_EQ(opened.red, "0");               // nothing preselected
    EXPECT_EQ(opened.green, "0");
    EXPECT_EQ(opened.blue, "0");

    {
        Answerer answerer([](HWND dialog) { Press(dialog, IDCANCEL); });
        dialogs[1].ShowColor();
    }
    EXPECT_EQ(dialogs[1].Color(), 0);  // each dialog keeps its own
}

}  // namespace
}  // namespace platform::win32
