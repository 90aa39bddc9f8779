#include "kit/manifest/needs_registry.h"

#include <map>

namespace wm::kit {

namespace {

std::map<int, LevelNeedsSource>& sources() {
    static std::map<int, LevelNeedsSource> s;
    return s;
}

}  // namespace

void registerLevelNeeds(int level, LevelNeedsSource source) {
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

}  // namespace wm::kit
