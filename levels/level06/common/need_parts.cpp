/*
 * Derives a scene group's package needs from its rows and the dial locks, then appends the needs
 * the group spells out itself.
 */
#include "levels/level06/common/need_parts.h"

#include "levels/level06/tables/dial_locks.h"

namespace wm::levels::level06::need_parts {

namespace {

constexpr kit::LockArt kLockArt{.clip = kit::ClipNeed{.frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 200, .h = 100},
                                .dials = {.frames = 5, .on = kFirst},
                                .confirm = kit::ClipNeed{.frames = 2}};

constexpr kit::ClipNeed kReward{.on = kEnd};
// A locked clip is the lock's: its lock needs draw it.
const kit::StatefulArt kClipArt[] = {
    {.clip = kit::ClipNeed{.frames = 4}, .reward = kReward, .only = kit::Opens::ByDrop},
    {.clip = kit::ClipNeed{.frames = 4}, .reward = kReward, .only = kit::Opens::ByClick, .openLabelAt = 2,
     .clickArea = kit::ClipNeed{.on = kFirst}},
    {.reward = kReward, .only = kit::Opens::ByLock},
};

}  // namespace

// The lock needs are built without regard to the group, so derived can name scenes outside it;
// backs, with one entry for each scene of the group, is what derivedFor gets to match them
// against.
std::vector<kit::SceneNeeds> groupNeeds(const GroupRows& rows, std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> backs;
    for (const SceneEntry& scene : rows.scenes) backs.push_back({scene.label, rows.back});
    std::vector<kit::SceneNeeds> derived = kit::lockNeeds(dialLocks(), kLockArt);
    kit::addScenes(derived, kit::pickupNeeds(rows.pickups, {}, kReward));
    // The same clips go through all three arts; each art's only field names the way of opening it
    // is for.
    for (const kit::StatefulArt& art : kClipArt) kit::addScenes(derived, kit::statefulNeeds(rows.clips, art));
    std::vector<kit::SceneNeeds> out = kit::derivedFor(backs, derived);
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

}  // namespace wm::levels::level06::need_parts
