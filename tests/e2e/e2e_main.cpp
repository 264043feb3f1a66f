// The end-to-end tests' entry: gtest's options, then where the programs are:
//
//   e2e_tests.exe [gtest options] --fader PATH --standin PATH
#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

#include "tests/e2e/e2e_fixture.h"

namespace e2e {

Session::Paths& ProgramPaths() {
    static Session::Paths paths;
    return paths;
}

}  // namespace e2e

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto& paths = e2e::ProgramPaths();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--fader") {
            paths.fader = argv[i + 1];
        } else if (option == "--standin") {
            paths.standin = argv[i + 1];
        }
    }
    if (paths.fader.empty() || paths.standin.empty()) {
        std::fprintf(stderr, "usage: e2e_tests [gtest options] --fader PATH --standin PATH\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
