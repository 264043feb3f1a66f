// The end-to-end tests' entry: gtest's options, then where the programs are:
//
//   e2e_tests.exe [gtest options] --fader PATH --standin PATH
//
// CTest hands over the build's Unix paths: under Wine a path that begins
// with "/" lies on the current drive, Z:, which is the Unix root.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/e2e_fixture.h"

namespace e2e {

Session::Paths& ProgramPaths() {
    static Session::Paths paths;
    return paths;
}

}  // namespace e2e

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto options = e2e::OptionsOf(argc, argv);
    auto& paths = e2e::ProgramPaths();
    paths = {options["--fader"], options["--standin"]};
    if (paths.fader.empty() || paths.standin.empty()) {
        std::fprintf(stderr, "usage: e2e_tests [gtest options] --fader PATH --standin PATH\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
