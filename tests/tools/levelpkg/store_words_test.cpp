// What every store package's words read as a player reads them: no word said twice in a row
// ("dial lock lock").
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/package/loader.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Only entries directly in the folder are read, in whatever order the iterator gives them. A
// package that fails to load fails the calling test but is left out, so the others are still
// checked.
std::vector<rt::PackagePtr> storePackages() {
    std::vector<rt::PackagePtr> out;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(WM_SOURCE_DIR) / "store" / "QZ5")) {
        if (e.path().extension() != ".json") continue;
        rt::PackageResult r = rt::loadPackageFile(e.path());
        EXPECT_TRUE(r.ok()) << e.path() << ": " << r.error.what();
        if (r.ok()) out.push_back(r.package);
    }
    return out;
}

// The first word (of letters) that follows itself with only blanks between, case aside; empty
// when none.
std::string doubledWord(const std::string& words) {
    // The previous word in lower case, and everything read since it ended.
    std::string last, between;
    size_t k = 0;
    while (k < words.size()) {
        // The cast matters: isalpha is undefined for a negative char, which a byte beyond ASCII
        // can be.
        if (!std::isalpha(static_cast<unsigned char>(words[k]))) {
            between += words[k++];
            continue;
        }
        std::string word;
        while (k < words.size() && std::isalpha(static_cast<unsigned char>(words[k])))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(words[k++])));
        // A word at the very start has nothing before it, so it never counts as a repeat. One
        // comma or digit is enough to part two words: "lock, lock" leaves ", " here and passes.
        const bool blanks = !between.empty() && between.find_first_not_of(" \n") == std::string::npos;
        if (blanks && word == last) return word;
        last = word;
        between.clear();
    }
    return "";
}

TEST(StoreWords, DoubledWordIsFoundCaseAsideAndOnlyBetweenBlanks) {
    EXPECT_EQ(doubledWord("Room 1, dial lock lock: 2 2"), "lock");
    EXPECT_EQ(doubledWord("Lock\nlock"), "lock");
    EXPECT_EQ(doubledWord("Room 1, dial lock: 2 2"), "");
    EXPECT_EQ(doubledWord("lock, lock"), "");
    EXPECT_EQ(doubledWord("2 2 1 1"), "");
}

TEST(StoreWords, NoPackageSaysAWordTwiceInARow) {
    const std::vector<rt::PackagePtr> packages = storePackages();
    // Without a least count, an empty folder would pass, as the loop below would check nothing.
    EXPECT_GE(packages.size(), 10u);
    for (const rt::PackagePtr& pkg : packages)
        for (const auto& [name, s] : pkg->symbols)
            for (const std::optional<rt::TextDesc>* t : {&s.label, &s.text}) {
                if (!*t) continue;
                // Label and text are checked apart, so a word ending one and starting the other is
                // not caught.
                EXPECT_EQ(doubledWord((*t)->text), "") << pkg->file << ": " << name << ": " << (*t)->text;
            }
}

}  // namespace
}  // namespace wm::test
