// wm-levelpkg generate N OUT.json: builds level N's stand-in package from its needs.
// wm-levelpkg check N FILE.json: names every gap of a level package against level N's needs.
// Exit status: 0 done, 1 gaps or a refused package, 2 wrong usage or no such level.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "runtime/package/loader.h"
#include "kit/manifest/package_check.h"
#include "tools/levelpkg/engine/level_package.h"
#include "tools/levelpkg/level_source.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: wm-levelpkg generate N OUT.json   build level N's stand-in package\n"
    "       wm-levelpkg check N FILE.json     hold a package against level N's needs\n";

// Whole or not at all: a temporary file beside the target, then a rename.
bool writeWhole(const fs::path& path, const std::string& text, std::string& why) {
    // Appending keeps the name in the target's own directory ("a.json" becomes "a.json.tmp"), so
    // the rename does not have to cross file systems.
    fs::path tmp = path;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            why = "cannot write " + tmp.string();
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the stream's state while the
        // target is still untouched.
        out.flush();
        if (!out) {
            why = "cannot write " + tmp.string();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        // The message is built before the remove, which reuses ec and would overwrite the reason
        // for the failed rename.
        why = "cannot replace " + path.string() + ": " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Prints every fault the builder reports and stops before writing if there is one, so an earlier
// package at that path stays as it was. Only the file name, without its directories, goes to the
// builder.
int generate(const wm::kit::Needs& needs, const fs::path& out) {
    wm::tools::BuiltPackage built = wm::tools::buildLevelPackage(needs, out.filename().string());
    for (const std::string& f : built.faults) std::cerr << f << '\n';
    if (!built.faults.empty()) {
        std::cerr << out.string() << ": not written\n";
        return 1;
    }
    std::string why;
    if (!writeWhole(out, built.json, why)) {
        std::cerr << why << '\n';
        return 1;
    }
    std::cout << out.string() << ": written (level " << needs.level << ", " << needs.labels.size() << " labels, "
              << needs.sounds.size() << " sounds)\n";
    return 0;
}

// A file that fails to load ends here with the loader's one error; gaps are looked for only in a
// loaded package, and all of them are printed before the count.
int check(const wm::kit::Needs& needs, const fs::path& file) {
    wm::rt::PackageResult loaded = wm::rt::loadPackageFile(file);
    if (!loaded) {
        std::cerr << loaded.error.what() << '\n';
        return 1;
    }
    const auto gaps = wm::kit::checkPackage(*loaded.package, needs, file.filename().string());
    for (const std::string& g : gaps) std::cerr << g << '\n';
    if (!gaps.empty()) {
        std::cerr << file.string() << ": " << gaps.size() << " gaps against level " << needs.level << "\n";
        return 1;
    }
    std::cout << file.string() << ": holds everything level " << needs.level << " needs\n";
    return 0;
}

// Writes level only on success. The whole text must be a number: "7x" stops at the x and an empty
// string converts nothing, so both fail. A number too big for long comes back as the nearest limit
// and fails the range test.
bool parseLevel(const char* text, int& level) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < 1 || n > 12) return false;
    level = static_cast<int>(n);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help"))) {
        std::cout << kUsage;
        return 0;
    }
    // Testing argc first means argv[1] to argv[3] exist wherever they are read from here on.
    const bool gen = argc == 4 && !std::strcmp(argv[1], "generate");
    const bool chk = argc == 4 && !std::strcmp(argv[1], "check");
    if (!gen && !chk) {
        std::cerr << kUsage;
        return 2;
    }
    int level = 0;
    if (!parseLevel(argv[2], level)) {
        std::cerr << "wm-levelpkg: \"" << argv[2] << "\" is not a level number (1 to 12)\n";
        return 2;
    }
    wm::tools::LevelSource source = wm::tools::levelSource(level);
    if (!source.needs) {
        std::cerr << "wm-levelpkg: " << source.error << '\n';
        return 2;
    }
    // Goes to stderr like the faults, leaving stdout to the result line; a note does not change
    // the exit status.
    if (!source.note.empty()) std::cerr << "wm-levelpkg: note: " << source.note << '\n';
    return gen ? generate(*source.needs, argv[3]) : check(*source.needs, argv[3]);
}
