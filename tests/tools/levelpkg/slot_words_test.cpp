// An item's name in its bar slot: whole words where they fit, long words broken where a reader
// breaks them, and every store package's bar words inside their slot at a size a player reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/package/loader.h"
#include "tools/levelpkg/engine/slot_words.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

constexpr double kSlotWords = 44;  // the slot's 42 px and a pixel of the gap on either side
constexpr double kSize = 12;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "|") + l;
    return out;
}

TEST(SlotWords, NamesBreakBetweenWordsAndInsideLongOnesWhereAReaderBreaks) {
    const std::pair<const char*, const char*> kCases[] = {
        {"key", "key"},
        {"cutting plier", "cutting|plier"},              // a word as wide as the slot stays whole
        {"chinese lantern", "chi-|nese|lantern"},        // not "chin-ese", nor inside "ch"
        {"cassette player", "cas-|sette|player"},        // between two consonants
        {"weight machine", "weight|ma-|chine"},          // "ch" is one consonant after the vowel
        {"firestick", "fire-|stick"},                    // "st" stays together
        {"manometre", "mano-|metre"},
        {"Licence", "Li-|cence"},
        {"rope with hook", "rope|with|hook"},
        {"line one\nline two", "line|one|line|two"},     // the name's own breaks are kept
        {"", ""},
    };
    for (auto [name, want] : kCases) EXPECT_EQ(joined(tools::slotLines(name, kSlotWords, kSize)), want) << name;
    // a word that has no good place still breaks, and every line fits
    for (const std::string& l : tools::slotLines("xxxxxxxxxxxxxxxxxxxx", kSlotWords, kSize))
        EXPECT_LE(tools::pixelWidth(l, kSize), kSlotWords) << l;
}

TEST(SlotWords, EveryBarWordOfEveryPackageFitsItsSlot) {
    int checked = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(WM_SOURCE_DIR) / "store" / "QZ5")) {
        if (e.path().extension() != ".json") continue;
        rt::PackageResult r = rt::loadPackageFile(e.path());
        ASSERT_TRUE(r.ok()) << e.path() << ": " << r.error.what();
        for (const auto& [name, s] : r.package->symbols) {
            if (name.rfind("Picture:", 0) != 0 || !s.label) continue;
            ++checked;
            const std::string& text = s.label->text;
            EXPECT_GE(s.label->size, kSize) << e.path() << " " << name;
            size_t lines = 1, start = 0;
            while (start <= text.size()) {
                size_t end = text.find('\n', start);
                if (end == std::string::npos) end = text.size();
                EXPECT_LE(tools::pixelWidth(text.substr(start, end - start), s.label->size), kSlotWords)
                    << e.path() << " " << name << ": " << text;
                if (end < text.size()) ++lines;
                start = end + 1;
            }
            EXPECT_LE(lines, 3u) << e.path() << " " << name << ": " << text;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace wm::test
