#include "levels/level12/views/view_needs.h"

#include <string_view>

namespace wm::levels::level12::need_parts {

namespace {
constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};
}  // namespace

std::vector<kit::SceneNeeds> groupNeeds(std::span<const SceneEntry> scenes,
                                        std::initializer_list<std::vector<kit::SceneNeeds>> fromRows,
                                        std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> out;
    for (const SceneEntry& s : scenes)
        out.push_back({s.label, std::string_view(s.label).starts_with("iner") ? kClose : kBack});
    for (const std::vector<kit::SceneNeeds>& rows : fromRows) kit::addScenes(out, rows);
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

}  // namespace wm::levels::level12::need_parts
