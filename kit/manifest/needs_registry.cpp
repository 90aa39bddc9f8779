/*
 * Keeps one map, shared by the whole process, from a level number to the function that makes its
 * needs. Lookups call that function each time rather than keeping its result, and
 * levelPackageNeeds then builds the package needs from it.
 */
#include "kit/manifest/needs_registry.h"

#include <map>

namespace wm::kit {

namespace {

// Built on first use, so a registration made during static initialisation already finds the map
// alive.
std::map<int, LevelNeedsSource>& sources() {
    static std::map<int, LevelNeedsSource> s;
    return s;
}

}  // namespace

void registerLevelNeeds(int level, LevelNeedsSource source) {
    // A null source takes the level out, so the map never holds a null to call.
    if (source)
        sources()[level] = source;
    else
        sources().erase(level);
}

std::optional<LevelNeeds> registeredLevelNeeds(int level) {
    auto it = sources().find(level);
    if (it == sources().end()) return std::nullopt;
    return it->second();
}

std::optional<Needs> registeredPackageNeeds(int level) {
    std::optional<LevelNeeds> own = registeredLevelNeeds(level);
    if (!own) return std::nullopt;
    own->level = level;  // the number it was registered under is the one the kit's forms know
    return levelPackageNeeds(*own);
}

Needs tablePackageNeeds(int level, const LevelTables& tables) {
    LevelNeeds fromClass{level};
    fromClass.labels = tables.labels;
    // Five items give 4 pictures; the empty test keeps the count from becoming -1.
    fromClass.pictures = tables.items.empty() ? 0 : static_cast<int>(tables.items.size()) - 1;
    return levelPackageNeeds(fromClass);
}

}  // namespace wm::kit
