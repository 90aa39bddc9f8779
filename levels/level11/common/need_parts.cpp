#include "levels/level11/common/need_parts.h"

#include <string_view>

#include "kit/manifest/table_needs.h"
#include "levels/level11/tables/back_rooms.h"
#include "levels/level11/tables/dial_locks.h"
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11::need_parts {

namespace {

constexpr kit::ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::ClipNeed kClose[] = {{.path = "closeBtn"}};
constexpr kit::ClipNeed kClue[] = {{.path = "clue", .role = kit::ClipRole::Plain}};

// Clips opened by a drop or a tap: three frames, the items inside on the last (a tap's openLabel on
// frame 2).
constexpr kit::StatefulArt kDroppedArt{
    .clip = kit::ClipNeed{.frames = 3}, .reward = {.on = kEnd}, .only = kit::Opens::ByDrop};
constexpr kit::StatefulArt kTappedArt{
    .clip = kit::ClipNeed{.frames = 3}, .reward = {.on = kEnd}, .only = kit::Opens::ByClick, .openLabelAt = 2};
// Dials of ten frames (the answer 8 of zoom32 needs nine at least) and a confirm button of two, on
// the lock clip's first frame unless the row says otherwise (a lock behind a cover); the level's own
// needs give the lock clip.
constexpr kit::LockArt kLockArt{.dials = {.frames = 10, .on = kFirst},
                                .confirm = kit::ClipNeed{.frames = 2, .on = kFirst}};

}  // namespace

std::vector<kit::SceneNeeds> groupNeeds(const ViewRows& rows, std::span<const kit::SceneNeeds> own) {
    std::vector<kit::SceneNeeds> v = kit::statefulNeeds(rows.clips, kDroppedArt);
    kit::addScenes(v, kit::statefulNeeds(rows.clips, kTappedArt));
    kit::addScenes(v, kit::pickupNeeds(rows.pickups, {}, {}));
    kit::addScenes(v, kit::eachRow(rows.clues, &kit::ClueView::view, kClue));
    v.insert(v.end(), own.begin(), own.end());
    return v;
}

std::span<const kit::SceneNeeds> tableNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        // the close-ups first: a clip in a close-up and a close view (cylinder1, in iner11 and zoom61)
        // is named for its close-up's item
        std::vector<kit::SceneNeeds> v;
        for (const kit::CloseUp& c : closeUps())  // the items of one close-up stand together
            if (v.empty() || std::string_view(v.back().label) != c.label) v.push_back({c.label, kClose});
        kit::addScenes(v, kit::eachRow(backArrows(), &BackArrow::view, kBack));
        kit::addScenes(v, kit::lockNeeds(dialLocks(), kLockArt));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level11::need_parts
