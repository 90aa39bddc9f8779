/*
 * Builds and filters the lists of clips that scenes need. openedNeeds derives them from table
 * rows, inGroup narrows such a list to one group's scenes, and clipAndBelow cuts out a single clip
 * with its children.
 */
#include "levels/level01/common/need_parts.h"

#include <deque>
#include <string>

namespace wm::levels::level01::need_parts {

std::vector<kit::SceneNeeds> openedNeeds(std::span<const kit::StatefulClip> rows, kit::FrameSpan dropArea,
                                         int lockFrames) {
    constexpr int kFrames = 6;
    const kit::ClipNeed reward{.on = kOpen};
    const kit::StatefulArt arts[] = {
        {.clip = kit::ClipNeed{.frames = kFrames, .labels = {"a", "a1"}, .labelFrames = {1, 2}}, .reward = reward,
         .only = kit::Opens::ByDrop, .hitArea = kit::ClipNeed{.path = "f", .on = dropArea}},
        {.clip = kit::ClipNeed{.frames = kFrames}, .reward = reward, .only = kit::Opens::ByClick, .openLabelAt = 2,
         .clickArea = kit::ClipNeed{.on = kShut}},
        {.clip = kit::ClipNeed{.frames = lockFrames}, .reward = reward, .only = kit::Opens::ByLock, .openLabelAt = 2},
    };
    std::vector<kit::SceneNeeds> out;
    // Each art gets all the rows; its only member limits it to one way of opening.
    for (const kit::StatefulArt& art : arts) kit::addScenes(out, kit::statefulNeeds(rows, art));
    return out;
}

// The result follows the order of derived, and several entries with one label all stay.
std::vector<kit::SceneNeeds> inGroup(std::span<const SceneEntry> scenes, const std::vector<kit::SceneNeeds>& derived) {
    std::vector<kit::SceneNeeds> out;
    for (const kit::SceneNeeds& d : derived)
        for (const SceneEntry& e : scenes)
            if (std::string_view(e.label) == d.label) {
                out.push_back(d);
                // Without this a label listed twice in scenes would copy the entry twice.
                break;
            }
    return out;
}

std::span<const kit::ClipNeed> clipAndBelow(std::span<const kit::SceneNeeds> scenes, std::string_view clip) {
    // The returned span points into this store; a deque leaves earlier elements in place as it
    // grows, so older spans stay valid.
    static std::deque<std::vector<kit::ClipNeed>> kept;
    // The slash keeps out namesakes: "fmain9_box" takes "fmain9_box/btn" but not "fmain9_box2".
    const std::string under = std::string(clip) + "/";
    auto below = [&](std::string_view path) { return path == clip || path.starts_with(under); };
    const char* scene = nullptr;
    for (const kit::SceneNeeds& s : scenes)
        for (const kit::ClipNeed& n : s.clips)
            if (!scene && below(n.path)) scene = s.label;
    std::vector<kit::ClipNeed>& out = kept.emplace_back();
    for (const kit::SceneNeeds& s : scenes)
        if (scene && std::string_view(s.label) == scene)
            for (const kit::ClipNeed& n : s.clips)
                if (below(n.path)) out.push_back(n);
    return out;
}

}  // namespace wm::levels::level01::need_parts
