// wm-pkg check FILE...: loads each package as the game would and prints what is wrong with it.
// Exit status: 0 all good, 1 some package refused, 2 wrong usage.
#include <cstring>
#include <iostream>

#include "runtime/package/loader.h"

namespace {

constexpr const char* kUsage =
    "usage: wm-pkg check FILE...\n"
    "  Loads each package file and prints its faults; exits 1 if any package is refused.\n";

int check(int count, char** files) {
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        auto r = wm::rt::loadPackageFile(files[i]);
        if (r.ok()) {
            std::cout << files[i] << ": ok (" << r.package->symbols.size() << " symbols, "
                      << r.package->sounds.size() << " sounds)\n";
        } else {
            std::cerr << r.error.what() << '\n';
            ++refused;
        }
    }
    if (refused) std::cerr << refused << " of " << count << " packages refused\n";
    return refused ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
        std::cout << kUsage;
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "check") != 0) {
        std::cerr << kUsage;
        return 2;
    }
    return check(argc - 2, argv + 2);
}
