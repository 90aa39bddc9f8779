// The scenes' needs are built from the view clips' own (common/clip_needs.cpp): a close view
// shows its clip with its back arrow and its lock's dials and confirm button; an item close-up its
// clip and close button; a room its hotspots, arrows and thumbnails.
#include "levels/level08/level08_needs.h"

#include <string>
#include <vector>

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "kit/manifest/table_needs.h"
#include "levels/level08/common/clip_needs.h"
#include "levels/level08/common/need_parts.h"
#include "levels/level08/common/view_clips.h"
#include "levels/level08/level08_clues.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

using namespace need_parts;
using kit::ClipRole;

constexpr const char* kSounds[] = {kSlide, kCboard, kClick};

// --- rooms: hotspots to their close views (from the views' rows), arrows to the next rooms, thumbnails
constexpr ClipNeed kHot1[] = {{.path = "main2", .role = ClipRole::Way}};
constexpr ClipNeed kHot2[] = {{.path = "main1A", .role = ClipRole::Way}, {.path = "main3", .role = ClipRole::Way}};
constexpr ClipNeed kHot3[] = {{.path = "main2", .role = ClipRole::Way}, {.path = "main4", .role = ClipRole::Way}};
constexpr ClipNeed kHot4[] = {
    {.path = "main3", .role = ClipRole::Way},
    {.path = "bow", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4}, .w = 120, .h = 80,
     .role = ClipRole::DropTarget},
};
constexpr ClipNeed kHot5[] = {{.path = "flight", .frames = 8, .w = 200, .h = 100}};

// the hint button of "zoom39"
constexpr ClipNeed kHint[] = {
    {.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "hint_btn/btn1", .on = {2, 2}, .role = ClipRole::Button, .words = "Hint"},
    {.path = "hint_btn/btn", .on = {3, 3}, .role = ClipRole::Button, .words = "Close"},
};

// A lock's dials stand on its clip's first frame; its confirm button shows frame 2 once opened.
constexpr kit::LockArt kLockArt{.dials = {.on = kFirst, .role = ClipRole::Dial},
                                .confirm = ClipNeed{.frames = 2, .role = ClipRole::Confirm, .words = "OK"}};

// The views from first to last in the view clips' order, each with its back arrow or close button.
std::vector<SceneNeeds> views(const char* first, const char* last) {
    static const std::vector<SceneNeeds> locks = kit::lockNeeds(dialLocks(), kLockArt);
    std::vector<SceneNeeds> v;
    bool in = false;
    for (const ViewClip& c : viewClips()) {
        if (std::string(c.view) == first) in = true;
        if (!in) continue;
        v.push_back({c.view, c.back ? kBack : kClose});
        if (c.clip) v.push_back({c.view, clipNeeds(c.clip)});
        for (const SceneNeeds& lock : locks)
            if (std::string(lock.label) == c.view) v.push_back(lock);
        if (std::string(c.view) == "zoom39") v.push_back({c.view, kHint});
        // a view with no clip of its own shows a clue's picture
        if (!c.clip) v.push_back({c.view, kClueNeed});
        if (std::string(c.view) == last) break;
    }
    return v;
}

// A room's hotspots and arrows, then its thumbnails of the clips of the views its hotspots lead to.
void room(std::vector<SceneNeeds>& v, const char* label, std::span<const ClipNeed> hot) {
    v.push_back({label, hot});
    for (const ViewClip& c : viewClips())
        if (c.back && c.clip && std::string(c.back) == label) v.push_back({label, thumbNeeds(c.clip)});
}

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::needPerRow(viewClips(), &ViewClip::back, &ViewClip::view);
        room(v, "main1", kHot1);
        room(v, "main2", kHot2);
        room(v, "main3", kHot3);
        room(v, "main4", kHot4);
        room(v, "main5", kHot5);
        return v;
    }();
    return scenes;
}

std::span<const kit::SceneNeeds> viewSceneNeeds1() {
    static const std::vector<SceneNeeds> scenes = views("zoom1", "zoom20");
    return scenes;
}

std::span<const kit::SceneNeeds> viewSceneNeeds2() {
    static const std::vector<SceneNeeds> scenes = views("zoom23", "zoom40");
    return scenes;
}

std::span<const kit::SceneNeeds> closeUpSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = views("iner1", "iner10");
    return scenes;
}

namespace {

std::span<const SceneNeeds> roomGroup() { return roomSceneNeeds(); }
std::span<const SceneNeeds> viewGroup1() { return viewSceneNeeds1(); }
std::span<const SceneNeeds> viewGroup2() { return viewSceneNeeds2(); }
std::span<const SceneNeeds> closeUpGroup() { return closeUpSceneNeeds(); }

constexpr kit::SceneNeedsGroup kGroups[] = {roomGroup, viewGroup1, viewGroup2, closeUpGroup};

}  // namespace

kit::LevelNeeds level08Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kGroups, .sounds = kSounds, .clues = clueNeeds()});
}

void registerLevel08Needs() { kit::registerLevelNeeds(kLevel, level08Needs); }

}  // namespace wm::levels::level08
