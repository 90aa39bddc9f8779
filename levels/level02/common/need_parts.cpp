/*
 * Derives a scene group's package needs from its rows, then appends the group's own. Derived needs
 * are gathered for whole tables first, cut down to the group's labels, and given a back arrow per
 * view.
 */
#include "levels/level02/common/need_parts.h"

#include <algorithm>
#include <string_view>

namespace wm::levels::level02::need_parts {

std::vector<kit::SceneNeeds> groupNeeds(const GroupRows& rows, std::span<const kit::SceneNeeds> own) {
    const kit::ClipNeed reward{.on = kEnd};
    // Each art applies to one way of opening only, so running all three over the same rows gives
    // each clip the frames that fit it.
    const kit::StatefulArt arts[] = {
        {.clip = kit::ClipNeed{.frames = rows.dropFrames}, .reward = reward, .only = kit::Opens::ByDrop},
        {.clip = kit::ClipNeed{.frames = kOpenerFrames}, .reward = reward, .only = kit::Opens::ByClick, .openLabelAt = 2,
         .clickArea = kit::ClipNeed{.on = kFirst}},
        {.reward = reward, .only = kit::Opens::ByLock},
    };
    // This takes in the whole lock table, other groups' views too; the label filter below drops
    // those.
    std::vector<kit::SceneNeeds> derived = kit::lockNeeds(dialLocks(), lockArt(rows.lockFrames));
    kit::addScenes(derived, kit::pickupNeeds(rows.pickups, {}, reward));
    for (std::span<const kit::StatefulClip> clips : rows.clips)
        for (const kit::StatefulArt& art : arts) kit::addScenes(derived, kit::statefulNeeds(clips, art));
    const kit::ClipNeed clue{.on = kEnd, .w = 200, .h = 30, .role = kit::ClipRole::Plain};
    kit::addScenes(derived, kit::needsAt(rows.cluesInside, clue));
    const auto inGroup = [&](std::string_view label) {
        return std::any_of(rows.scenes.begin(), rows.scenes.end(), [&](const SceneEntry& s) { return label == s.label; });
    };
    std::vector<kit::SceneNeeds> out;
    std::vector<std::string_view> named;
    // The arrow goes in only when a label first appears: two entries for one view give three in
    // the result, arrow first.
    const auto add = [&](const kit::SceneNeeds& s) {
        if (std::find(named.begin(), named.end(), s.label) == named.end()) {
            named.push_back(s.label);
            out.push_back({s.label, kBack});
        }
        out.push_back(s);
    };
    for (const kit::SceneNeeds& s : derived)
        if (inGroup(s.label)) add(s);
    // Own needs skip the label filter and come after the derived ones.
    for (const kit::SceneNeeds& s : own) add(s);
    return out;
}

}  // namespace wm::levels::level02::need_parts
