// The stand-in online client as a Windows program, for end-to-end tests and
// demonstrations of the fader:
//
//   standin.exe [--log FILE] [--keywords FILE] [--room TITLE | --no-room]
//
// --log writes every line the chat room receives to FILE ("-": standard
// output), --keywords every keyword the address box goes to; both in UTF-8,
// one a line, as they arrive. --no-room starts the client without its chat
// room, for a test program that sets it up itself (standin/control.h).
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/win32/system_code_page.h"
#include "platform/win32/test_timeline.h"
#include "standin/win32/stand_in_client.h"

int main(int argc, char** argv) {
    const platform::win32::test_timeline::Joined timeline;
    standin::win32::StandInClient::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--no-room") {
            options.room = false;
            continue;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "standin: %s needs a value\n", argv[i]);
            return 2;
        }
        const char* value = argv[++i];
        if (option == "--log") {
            options.roomLog = value;
        } else if (option == "--keywords") {
            options.keywordLog = value;
        } else if (option == "--room") {
            options.roomTitle = platform::win32::FromSystemCodePage(value);
        } else {
            std::fprintf(stderr, "standin: unknown option %s\n", argv[i - 1]);
            return 2;
        }
    }
    standin::win32::StandInClient client(std::move(options));
    return client.Run();
}
