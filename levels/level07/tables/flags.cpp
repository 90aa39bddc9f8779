// Every progress flag of level 7, in the class's order: a member of GameMc7 and a key of
// "QZ_pref7.conf" under its own name. A new game clears them all and Continue restores them all.
#include <string>
#include <vector>

#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

std::span<const char* const> progressFlags() {
    // the taken flags of items 1 to 38, the hit flags of drops 1 to 31, then puzzles 1 to 56
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (int k = 1; k <= 38; ++k) v.push_back("obj" + std::to_string(k) + "_taken");
        for (int k = 1; k <= 31; ++k) v.push_back("i" + std::to_string(k) + "_hit");
        // the fiftieth is spelt with an underscore
        for (int k = 1; k <= 56; ++k) v.push_back(k == 50 ? "puzzle_solved50" : "puzzlesolved" + std::to_string(k));
        return v;
    }();
    static const std::vector<const char*> flags = [] {
        std::vector<const char*> v;
        for (const std::string& n : names) v.push_back(n.c_str());
        return v;
    }();
    return flags;
}

}  // namespace wm::levels::level07
