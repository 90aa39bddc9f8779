// Locks wait at "s1" and open from "s2"; their dials stand on frame 1 with one frame more than
// the highest answer on them, their items on the last frame.
#include "levels/level03/views/a/views_a_needs.h"

#include "levels/level03/common/need_parts.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// the chisel at "s1" plays "p1" to "s2", the stone "p2" to "s3"
constexpr ClipNeed kDoor4[] = {
    {.path = "m1zoom4", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 4, 5, 7},
     .w = 200, .h = 120, .role = kit::ClipRole::DropTarget},
};
// the oil can at "s1" on the hinge a1, the lever at "s2": the door itself takes none
constexpr ClipNeed kDoor8[] = {
    {.path = "m2zoom8", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 4, 5, 7},
     .w = 120, .h = 120, .role = kit::ClipRole::Plain},
    {.path = "m2zoom8/a1", .on = {1, 4}, .role = kit::ClipRole::DropTarget},
};
// Opens where it stands: l turns to frame 2.
constexpr ClipNeed kCode10[] = {
    {.path = "m2zoom10", .role = kit::ClipRole::Plain},
    {.path = "m2zoom10/n", .count = 4, .frames = 5, .w = kDial, .h = kDial},
    {.path = "m2zoom10/l", .frames = 2},
    {.path = "lock16", .frames = 2},
};
// the symbol turns a1 first; the clip follows 300 ms later (about seven frames)
constexpr ClipNeed kSlot15[] = {
    {.path = "m3zoom15/a1", .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .on = kFirst, .role = kit::ClipRole::Plain},
};
// ten tiles of five pictures, the skip button; the hint button beside the box
constexpr ClipNeed kTiles16[] = {
    {.path = "m3zoom16", .frames = 2, .role = kit::ClipRole::Plain},
    {.path = "m3zoom16/N", .count = 10, .frames = 5, .on = kFirst},
    {.path = "m3zoom16/skip_btn", .on = kFirst},
    {.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .role = kit::ClipRole::Plain},
    {.path = "hint_btn/btn1", .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Show hint"},
    {.path = "hint_btn/btn", .on = {3, 3}, .role = kit::ClipRole::Back, .words = "Close"},
};
// the button fitted on a1 ("p1" to "s2"), pressed on oc ("p2" to "s3"); the message panel
constexpr ClipNeed kLift19[] = {
    {.path = "m3zoom19", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 4, 5, 7},
     .w = 120, .h = 120, .role = kit::ClipRole::Plain},
    {.path = "m3zoom19/a1", .on = {1, 1}, .role = kit::ClipRole::DropTarget},
    {.path = "m3zoom19/oc", .on = {4, 4}, .role = kit::ClipRole::Button, .words = "Press"},
    {.path = "zm19panel", .frames = 2, .w = 160, .h = 80, .overlay = true, .words = "The lift does not move yet"},
    {.path = "zm19panel/btn", .on = {2, 2}, .role = kit::ClipRole::Back, .words = "Close"},
};

// the two items of the 12-dial lock, each named: the view hands out two
constexpr ClipNeed kLock9[] = {
    {.path = "m2zoom9/obj1", .on = kEnd, .role = kit::ClipRole::Pickup, .words = "Take\ncassette tape"},
    {.path = "m2zoom9/obj2", .on = kEnd, .role = kit::ClipRole::Pickup, .words = "Take\nbuckle"},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom4", kDoor4}, {"zoom9", kLock9}, {"zoom8", kDoor8}, {"zoom10", kCode10}, {"zoom15", kSlot15}, {"zoom16", kTiles16}, {"zoom19", kLift19},
};

constexpr const char* kSounds[] = {"episode1_click", "episode1_slide", "episode1_cboard", "episode1_drawer"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeeds1() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(viewScenes1(), &SceneEntry::label, kBack);
        kit::addScenes(v, kit::eachRow(viewTables1().clues, &kit::ClueView::view, kClue));
        kit::addScenes(v, kit::pickupNeeds(viewTables1().pickups, {}, {}));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        return withRows(v);
    }();
    return scenes;
}
std::span<const char* const> viewSounds1() { return kSounds; }

}  // namespace wm::levels::level03
