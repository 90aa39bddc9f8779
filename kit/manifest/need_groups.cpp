#include "kit/manifest/need_groups.h"

#include <string_view>

namespace wm::kit {

std::vector<SceneNeeds> joinScenes(std::span<const SceneGroup> groups) {
    std::vector<SceneNeeds> out;
    for (SceneGroup group : groups)
        for (const SceneNeeds& s : group()) out.push_back(s);
    return out;
}

std::vector<const char*> joinSounds(std::span<const char* const> own, std::span<const SoundGroup> groups) {
    std::vector<const char*> out;
    auto add = [&out](const char* s) {
        for (const char* have : out)
            if (std::string_view(have) == s) return;
        out.push_back(s);
    };
    for (const char* s : own) add(s);
    for (SoundGroup group : groups)
        for (const char* s : group()) add(s);
    return out;
}

}  // namespace wm::kit
