#include "levels/level12/views/view_needs.h"

#include <string_view>

namespace wm::levels::level12::need_parts {

namespace {
constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};
}  // namespace

std::vector<kit::SceneNeeds> backButtons(std::span<const SceneEntry> scenes) {
    std::vector<kit::SceneNeeds> out;
    for (const SceneEntry& s : scenes)
        out.push_back({s.label, std::string_view(s.label).starts_with("iner") ? kClose : kBack});
    return out;
}

}  // namespace wm::levels::level12::need_parts
