/*
 * Builds the list of clips a group of views needs from the package. viewGroupNeeds turns the
 * group's pickup, stateful, staged and dial lock rows into needs and hands them to groupNeeds,
 * which puts each scene's leave button first and the group's own extra rows last. The result is
 * returned by value, so a caller that gives out a span must keep the vector alive.
 */
#include "levels/level12/views/view_needs.h"

#include <string_view>

#include "kit/tables/row_named.h"
#include "levels/level12/tables/dial_locks.h"

namespace wm::levels::level12::need_parts {

namespace {
constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};
constexpr kit::StagedArt kStagedArt{.hitArea = kit::ClipNeed{.path = "f", .w = 90, .h = 70}};
// four-dial locks' dials rest on frames 1 to 9 (kDialFrames); the confirm button lock1 lies in the clip
constexpr kit::LockArt kLockArt{.dials = {.frames = kDialFrames, .on = kFirst, .w = 30, .h = 30},
                                .confirm = kit::ClipNeed{.on = kFirst}};
}  // namespace

std::vector<kit::SceneNeeds> groupNeeds(std::span<const SceneEntry> scenes,
                                        std::initializer_list<std::vector<kit::SceneNeeds>> fromRows,
                                        std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> out;
    // The label's prefix picks the button: "iner6" needs closeBtn, "zoom41" downbtn.
    for (const SceneEntry& s : scenes)
        out.push_back({s.label, std::string_view(s.label).starts_with("iner") ? kClose : kBack});
    for (const std::vector<kit::SceneNeeds>& rows : fromRows) kit::addScenes(out, rows);
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

std::vector<kit::SceneNeeds> viewGroupNeeds(std::span<const SceneEntry> scenes, const ViewRows& rows,
                                            const kit::StatefulArt& dropped, std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> locks;
    // The dial locks come from one table for the level, so those whose label is not among this
    // group's scenes are left out.
    for (const kit::SceneNeeds& n : kit::lockNeeds(dialLocks(), kLockArt))
        if (kit::rowNamed<SceneEntry>(scenes, &SceneEntry::label, n.label)) locks.push_back(n);
    // The stateful rows go in twice, as the caller's art and kLockedArt describe differently built
    // clips.
    return groupNeeds(scenes,
                      {kit::pickupNeeds(rows.pickups, {}, {}), kit::statefulNeeds(rows.stateful, dropped),
                       kit::statefulNeeds(rows.stateful, kLockedArt), kit::stagedNeeds(rows.staged, kStagedArt), locks},
                      own);
}

}  // namespace wm::levels::level12::need_parts
