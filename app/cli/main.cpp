#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A failed read throws, with the system's reason, rather than looking
    // like the end of the input.
    std::cin.exceptions(std::ios::badbit);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::RunCli(args, std::cin, std::cout, std::cerr);
}
