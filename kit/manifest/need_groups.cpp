/*
 * Builds one LevelNeeds from a level's group functions by calling each, laying their rows end to
 * end and returning spans over the result. The joined vectors live in a map local to
 * joinLevelNeeds, keyed by level number.
 */
#include "kit/manifest/need_groups.h"

#include <map>
#include <string_view>

namespace wm::kit {

std::vector<SceneNeeds> joinScenes(std::span<const SceneNeedsGroup> groups) {
    std::vector<SceneNeeds> out;
    for (SceneNeedsGroup group : groups)
        for (const SceneNeeds& s : group()) out.push_back(s);
    return out;
}

std::vector<const char*> joinSounds(std::span<const char* const> own, std::span<const SoundGroup> groups) {
    std::vector<const char*> out;
    auto add = [&out](const char* s) {
        // Compared by text, since equal names from two groups may be different pointers.
        for (const char* have : out)
            if (std::string_view(have) == s) return;
        out.push_back(s);
    };
    for (const char* s : own) add(s);
    for (SoundGroup group : groups)
        for (const char* s : group()) add(s);
    return out;
}

LevelNeeds joinLevelNeeds(const LevelNeedParts& parts) {
    struct Joined {
        std::vector<SceneNeeds> scenes;
        std::vector<const char*> sounds;
    };
    // A map's entries do not move when other levels are added, so spans handed out earlier still
    // point at their vectors.
    static std::map<int, Joined> joined;
    auto [at, first] = joined.try_emplace(parts.level);
    if (first) at->second = {joinScenes(parts.sceneGroups), joinSounds(parts.sounds, parts.soundGroups)};
    return {.level = parts.level,
            .labels = parts.labels,
            .pictures = static_cast<int>(parts.items.size()) - 1,
            .scenes = at->second.scenes,
            .sounds = at->second.sounds,
            .clues = parts.clues,
            .waits = parts.waits};
}

}  // namespace wm::kit
