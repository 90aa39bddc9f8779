// Clips that take an item wait at "s1" and play from "p1" to their last frame, where the item
// they give lies in obj1; locks open from "s2"; their dials stand on frame 1.
#include "levels/level03/views/b/views_b_needs.h"

#include "levels/level03/common/need_parts.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// the wire fitted ("p1" to "s2"), switched on at oc ("p2" to "s3"), where five jewels play; wide,
// for the words of its steps and its clue
constexpr ClipNeed kMachine37[] = {
    {.path = "m4zoom37", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 4, 5, 7},
     .w = 400, .h = 120},
    {.path = "m4zoom37/oc", .on = {4, 4}, .role = kit::ClipRole::Button, .words = "Switch on"},
    {.path = "m4zoom37/a", .count = 5, .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .on = {7, 7}, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kReader46[] = {
    {.path = "m4zoom46", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::DropTarget}};
constexpr ClipNeed kButtons48[] = {
    {.path = "m5zoom48", .role = kit::ClipRole::Plain},
    {.path = "m5zoom48/a", .count = 4, .frames = 3, .role = kit::ClipRole::Button, .words = "Press"},
};
// 23 cells of four pictures (frame 5 empty), the skip button; the hint button beside the board,
// wide, for the move and the cells' links that it tells while the hint is not open
constexpr ClipNeed kSlide50[] = {
    {.path = "m5zoom50", .frames = 2, .x = 8, .y = 70, .w = 400, .h = 200, .role = kit::ClipRole::Plain},
    {.path = "m5zoom50/N", .count = 23, .frames = 5, .on = kFirst, .w = kDial, .h = kDial},
    {.path = "m5zoom50/skip_btn", .on = kFirst},
    {.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .x = 432, .y = 70, .w = 362,
     .role = kit::ClipRole::Plain},
    {.path = "hint_btn/btn1", .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Show hint"},
    {.path = "hint_btn/btn", .on = {3, 3}, .role = kit::ClipRole::Back, .words = "Close"},
};
constexpr ClipNeed kCoins52[] = {
    {.path = "m5zoom52", .frames = kClipFrames, .labels = {"s1"}, .labelFrames = {1}},
    {.path = "m5zoom52/a1", .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .on = kFirst, .role = kit::ClipRole::Plain},
    {.path = "m5zoom52/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kBattery54[] = {
    {.path = "m5zoom54", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::DropTarget}};
constexpr ClipNeed kSequence55[] = {
    {.path = "m5zoom55", .frames = kClipFrames, .role = kit::ClipRole::Plain},
    {.path = "m5zoom55/n", .count = 4, .on = kFirst, .role = kit::ClipRole::Button, .numberWords = true},
    {.path = "m5zoom55/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
// 22 places of eight pictures (frame 9 empty), two ring buttons, six pipes, the skip button; the
// board eight places wide, so that each ring fills a row; its rule on a note of its own beside it
constexpr ClipNeed kRings56[] = {
    {.path = "m5zoom56", .frames = 2, .x = 8, .y = 70, .w = 400, .h = 200, .role = kit::ClipRole::Plain},
    {.path = "rule", .x = 416, .y = 70, .w = 376, .role = kit::ClipRole::Plain},
    {.path = "m5zoom56/i", .count = 22, .frames = 9, .on = kFirst, .w = kDial, .h = kDial},
    {.path = "m5zoom56/n1", .frames = 2, .on = kFirst, .role = kit::ClipRole::Button, .words = "Turn ring 1"},
    {.path = "m5zoom56/n2", .frames = 2, .on = kFirst, .role = kit::ClipRole::Button, .words = "Turn ring 2"},
    {.path = "m5zoom56/way", .count = 6, .frames = 3, .on = kFirst, .w = 16, .h = 16, .role = kit::ClipRole::Plain},
    {.path = "m5zoom56/skip_btn", .on = kFirst},
};
// the lock at "s1" with its own confirm button; a folder at each of "s2" to "s4"
constexpr ClipNeed kFolders59[] = {
    {.path = "m5zoom59", .frames = 4, .labels = {"s1", "s2", "s3", "s4"}, .labelFrames = {1, 2, 3, 4}, .role = kit::ClipRole::Plain},
    {.path = "m5zoom59/oc", .on = {2, 4}, .role = kit::ClipRole::Button,
     .words = "Open a folder (three, one after another: the last opens the way on)"},
};
constexpr ClipNeed kWayOut60[] = {{.path = "main7"}};

constexpr SceneNeeds kScenes[] = {
    {"zoom37", kMachine37}, {"zoom46", kReader46}, {"zoom48", kButtons48}, {"zoom50", kSlide50}, {"zoom52", kCoins52},
    {"zoom54", kBattery54}, {"zoom55", kSequence55}, {"zoom56", kRings56}, {"zoom59", kFolders59}, {"zoom60", kWayOut60},
};

constexpr const char* kSounds[] = {"episode1_click", "episode1_slide"};

}  // namespace

std::span<const kit::SceneNeeds> viewSceneNeeds2() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(viewScenes2(), &SceneEntry::label, kBack);
        kit::addScenes(v, kit::pickupNeeds(viewTables2().pickups, {}, {}));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        return withRows(v);
    }();
    return scenes;
}
std::span<const char* const> viewSounds2() { return kSounds; }

}  // namespace wm::levels::level03
