/*
 * Turns the level's tables into package needs for one group of scenes, so that a lock, clue or
 * clip row is written once and its needs follow from it. groupNeeds gathers the parts, with
 * cluePictures supplying the clue part.
 */
#include "levels/level10/common/need_parts.h"

#include <string_view>

#include "kit/manifest/table_needs.h"
#include "kit/tables/row_named.h"
#include "levels/level10/level10_clues.h"

namespace wm::levels::level10::need_parts {

namespace {

constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::StatefulArt kClipArt{.clip = kit::ClipNeed{.frames = kClipFrames},
                                    .reward = {.on = kEnd},
                                    .clickArea = kit::ClipNeed{.on = kFirst}};
// Dials rest on frames 1 to T - 1: one frame more than the highest answer on them.
constexpr kit::LockArt kLockArt{.clip = kit::ClipNeed{.frames = kClipFrames, .labels = {"a1"}, .labelFrames = {2}},
                                .dials = {.on = kFirst},
                                .confirm = kit::ClipNeed{.frames = 2},
                                .framesPastAnswer = true};

}  // namespace

// A clue row passes if its path starts with "clue" and its scene is a label in the group; a row
// whose path starts otherwise is dropped here.
std::vector<kit::SceneNeeds> cluePictures(std::span<const SceneEntry> scenes) {
    std::vector<kit::ClueNeed> pictures;
    for (const kit::ClueNeed& c : clueNeeds())
        if (std::string_view(c.path).starts_with("clue") && kit::rowNamed<SceneEntry>(scenes, &SceneEntry::label, c.scene))
            pictures.push_back(c);
    return kit::needPerRow<kit::ClueNeed>(pictures, &kit::ClueNeed::scene, &kit::ClueNeed::path,
                                          {.role = kit::ClipRole::Plain});
}

std::vector<kit::SceneNeeds> groupNeeds(std::span<const SceneEntry> scenes, const ViewRows& rows,
                                        std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> v = kit::statefulNeeds(rows.clips, kClipArt);
    // One back arrow row for each scene of the group, so a scene with no clip or lock still gets
    // its need.
    const std::vector<kit::SceneNeeds> backs = kit::eachRow(scenes, &SceneEntry::label, kBack);
    kit::addScenes(v, kit::derivedFor(backs, kit::lockNeeds(dialLocks(), kLockArt)));
    kit::addScenes(v, kit::pickupNeeds(rows.pickups, {}, {}));
    kit::addScenes(v, cluePictures(scenes));
    // The group's own rows are appended as they stand, in their order, after the derived ones.
    v.insert(v.end(), own.begin(), own.end());
    return v;
}

}  // namespace wm::levels::level10::need_parts
