// Every scene group's handlers, joined into one table the class looks labels up in.
#include <vector>

#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/scenes/scene_table.h"

namespace wm::levels::level06 {

std::span<const SceneEntry> sceneGroups() {
    static const std::vector<SceneEntry> all = [] {
        std::vector<SceneEntry> v;
        for (SceneGroupTable group : kSceneGroupTables)
            for (const SceneEntry& e : group()) v.push_back(e);
        return v;
    }();
    return all;
}

}  // namespace wm::levels::level06
