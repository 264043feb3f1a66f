// fader-demo.exe: the short session that the README's main command plays with
// the stand-in client and fader.exe side by side. It prints the lines the
// chat room received, and halfway, with faded lines in the room, it hands
// over to the script for a screenshot:
//
//   fader-demo.exe --fader PATH --standin PATH --shots DIR
//
// In DIR it writes "ready" holding "x y width height", the part of the
// screen that both windows cover, then waits for the script to write "shot".
// A step that does not happen ends the session: the player says on standard
// error which step it was, still prints the lines the room received, and
// exits with status 1.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "driver/session.h"

namespace {

using namespace std::chrono_literals;

// A step of the session that did not happen, and what went wrong.
class StepFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void Expect(bool done, const std::string& problem) {
    if (!done) {
        throw StepFailed(problem);
    }
}

bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Lets the script take its screenshot of both windows. "ready" appears whole
// or not at all: it is written under another name and then renamed, so the
// script never reads it half written.
void HandOverForScreenshot(const driver::Session& session, const std::string& directory) {
    RECT fader{};
    RECT client{};
    Expect(GetWindowRect(session.fader(), &fader) && GetWindowRect(session.frame(), &client),
           "the places of the two windows could not be read");
    RECT both{};
    UnionRect(&both, &fader, &client);
    InflateRect(&both, 8, 8);
    both.left = std::max(0L, both.left);
    both.top = std::max(0L, both.top);
    const std::string ready = directory + "/ready";
    {
        std::ofstream out(ready + ".part", std::ios::binary);
        out << both.left << ' ' << both.top << ' ' << both.right - both.left << ' '
            << both.bottom - both.top << '\n';
        Expect(out.good(), "could not write " + ready + ".part");
    }
    Expect(MoveFileExA((ready + ".part").c_str(), ready.c_str(), MOVEFILE_REPLACE_EXISTING),
           "could not rename " + ready + ".part to " + ready);
    Expect(driver::WaitUntil([&] { return FileExists(directory + "/shot"); }, 120s),
           "the script took no screenshot: no " + directory + "/shot within 120 s");
}

// Waits for the room to receive `count` more lines.
void ExpectLines(driver::Session& session, std::size_t count, const std::string& after) {
    const std::size_t got = session.NextLines(count).size();
    Expect(got == count, "the room received " + std::to_string(got) + " of the " +
                             std::to_string(count) + " lines expected after " + after);
}

// Types a line and Enter, and waits until it has reached the room.
void Say(driver::Session& session, std::string_view line) {
    session.Type(std::string(line) + "\r");
    ExpectLines(session, 1, "typing \"" + std::string(line) + "\"");
    Sleep(300);  // so that a person watching can follow
}

void Play(driver::Session& session, const std::string& shots) {
    Expect(session.input() != nullptr, "the stand-in client's chat room did not open");
    session.StartFader();
    Expect(session.fader() != nullptr, "fader.exe did not show its window");
    ExpectLines(session, 2, "fader.exe loaded");
    // From red, through the blues.
    Expect(session.ChooseColor(" Color 1 ", 0x0000FF),
           "the color dialog did not open or did not take red");
    Expect(session.Click(session.FaderControl("START")), "START could not be clicked");
    ExpectLines(session, 2, "START");
    Expect(driver::WaitUntil([&] { return session.FaderAttached(); }, driver::Session::kPatience),
           "fader.exe did not attach to the chat input box after START");
    Say(session, "Hello, room! Every line I type now fades from red to blue.");
    Say(session, "wavy on");
    Say(session, "Up and down the characters go");
    Say(session, "wavy off");
    Say(session, "www.tidewellfader.example");
    HandOverForScreenshot(session, shots);
    Expect(session.Click(session.FaderControl("STOP")), "STOP could not be clicked");
    ExpectLines(session, 1, "STOP");
    Say(session, "And this one goes out as typed.");
    Expect(session.CloseFader(), "fader.exe did not end after its close box");
    ExpectLines(session, 2, "closing fader.exe");
}

}  // namespace

int main(int argc, char** argv) {
    auto options = driver::OptionsOf(argc, argv);
    const driver::Session::Paths paths{options["--fader"], options["--standin"]};
    const std::string shots = options["--shots"];
    if (paths.fader.empty() || paths.standin.empty() || shots.empty()) {
        std::fprintf(stderr, "usage: fader-demo --fader PATH --standin PATH --shots DIR\n");
        return 2;
    }

    driver::Session session(paths);
    int status = 0;
    try {
        Play(session, shots);
    } catch (const StepFailed& failed) {
        std::fprintf(stderr, "fader-demo: %s\n", failed.what());
        status = 1;
    }
    for (const std::string& line : session.AllLines()) {
        std::printf("%s\n", line.c_str());
    }
    return status;
}
