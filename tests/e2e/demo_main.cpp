// fader-demo.exe: the short session that the README's main command plays with
// the stand-in client and fader.exe side by side. It prints the lines the
// chat room received, and halfway, with faded lines in the room, it hands
// over to the script for a screenshot:
//
//   fader-demo.exe --fader PATH --standin PATH --shots DIR
//
// In DIR it writes "ready" holding "x y width height", the part of the
// screen that both windows cover, then waits for the script to write "shot".
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/e2e/session.h"

namespace {

using namespace std::chrono_literals;

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Lets the script take its screenshot of both windows.
void HandOverForScreenshot(const e2e::Session& session, const std::string& directory) {
    RECT fader{};
    RECT client{};
    GetWindowRect(session.fader(), &fader);
    GetWindowRect(session.frame(), &client);
    RECT both{};
    UnionRect(&both, &fader, &client);
    InflateRect(&both, 8, 8);
    both.left = std::max(0L, both.left);
    both.top = std::max(0L, both.top);
    std::ofstream(directory + "/ready")
        << both.left << ' ' << both.top << ' ' << both.right - both.left << ' '
        << both.bottom - both.top << '\n';
    e2e::WaitUntil([&] { return FileExists(directory + "/shot"); }, 60s);
}

// Types a line and Enter, and waits until it has reached the room.
void Say(e2e::Session& session, std::string_view line) {
    session.Type(std::string(line) + "\r");
    session.NextLines(1);
    Sleep(300);  // so that a person watching can follow
}

}  // namespace

int main(int argc, char** argv) {
    auto options = e2e::OptionsOf(argc, argv);
    const e2e::Session::Paths paths{options["--fader"], options["--standin"]};
    const std::string shots = options["--shots"];
    if (paths.fader.empty() || paths.standin.empty() || shots.empty()) {
        std::fprintf(stderr, "usage: fader-demo --fader PATH --standin PATH --shots DIR\n");
        return 2;
    }

    e2e::Session session(paths);
    session.StartFader();
    if (session.fader() == nullptr || session.NextLines(2).size() != 2) {
        std::fprintf(stderr, "fader-demo: fader.exe did not load\n");
        return 1;
    }
    session.ChooseColor(" Color 1 ", 0x0000FF);  // from red, through the blues
    session.Click(session.FaderControl("START"));
    session.NextLines(2);
    e2e::WaitUntil([&] { return session.FaderAttached(); }, e2e::Session::kPatience);
    Say(session, "Hello, room! Every line I type now fades from red to blue.");
    Say(session, "wavy on");
    Say(session, "Up and down the characters go");
    Say(session, "wavy off");
    Say(session, "www.tidewellfader.example");
    HandOverForScreenshot(session, shots);
    session.Click(session.FaderControl("STOP"));
    session.NextLines(1);
    Say(session, "And this one goes out as typed.");
    session.CloseFader();
    session.NextLines(2);

    for (const std::string& line : session.AllLines()) {
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
