// Room copies are their own instances: a room needs only the frames and children it sets, not the
// close view's whole clip; the room rows name the rest. Hotspots between rooms are ours
// (docs/level11-route.md).
#include "levels/level11/rooms/rooms_needs.h"

#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level11/puzzles/hex_and_slides_needs.h"
#include "levels/level11/rooms/room_table.h"
#include "levels/level11/views/store/store_views_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using kit::SceneNeeds;

// clang-format off
// --- main1
constexpr ClipNeed kHot1[] = {
    {.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"}, {.path = "zoom4"}, {.path = "zoom5"}, {.path = "zoom7"}, {.path = "zoom8"}, {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom13"}, {.path = "zoom14"}, {.path = "main2"},
};
constexpr ClipNeed kClips1[] = {
    {.path = "letterbox1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}},
    {.path = "num_clip1", .frames = 4, .labels = {"s1", "s22"}, .labelFrames = {2, 3}},
    {.path = "wall1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "tire1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "carback1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}},
    {.path = "bucket1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}},
    {.path = "cap1", .frames = 2},
    {.path = "tire3", .frames = 2},
    {.path = "tire3/zoom12"},  // on both frames: the room marks it on the last
    {.path = "steps", .frames = 2},
    {.path = "steps/i", .count = 4, .on = {1, 1}, .w = 16, .h = 16},
    {.path = "pop2", .frames = 2},
    {.path = "pop2/btn", .on = {1, 1}},
};

// --- main2
constexpr ClipNeed kHot2[] = {
    {.path = "bmain1"},
};
constexpr ClipNeed kClips2[] = {
    {.path = "cap2", .frames = 14, .labels = {"s11", "s2"}, .labelFrames = {2, 11}},
    {.path = "cap2/main3", .on = {kit::kLastFrame, kit::kLastFrame}},
};

// --- main3
constexpr ClipNeed kHot3[] = {
    {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom19"}, {.path = "zoom20"}, {.path = "zoom21"}, {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom26"}, {.path = "zoom27"}, {.path = "zoom28"}, {.path = "zoom29"}, {.path = "zoom40"}, {.path = "main2"},
};
constexpr ClipNeed kClips3[] = {
    {.path = "toolbox", .frames = 2},
    {.path = "num_clip2", .frames = 4, .labels = {"s2"}, .labelFrames = {2}},
    {.path = "box1", .frames = 2},
    {.path = "car1", .frames = 14, .labels = {"s2", "s22", "s4"}, .labelFrames = {11, 12, 14}},
    {.path = "num_clip3", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "box2", .frames = 4, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "car", .frames = 2},
    {.path = "keyhole1", .frames = 2},
    {.path = "chain", .frames = 3},
    {.path = "chain/obj62", .on = {kit::kLastFrame, kit::kLastFrame}},
    {.path = "pop1", .frames = 2},
    {.path = "pop1/btn", .on = {1, 1}},
};

// --- main4
constexpr ClipNeed kHot4[] = {
    {.path = "zoom31"}, {.path = "zoom32"}, {.path = "zoom33"}, {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"}, {.path = "zoom38"}, {.path = "zoom39"}, {.path = "zoom57"}, {.path = "main5"}, {.path = "main3"},
};
constexpr ClipNeed kClips4[] = {
    {.path = "tube1", .frames = 2},
    {.path = "cup"},
    {.path = "cup/bucket2", .frames = 2},
    {.path = "num_clip4", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "cupboard1", .frames = 2},
    {.path = "box3", .frames = 3},
    {.path = "box3/i", .count = 2, .frames = 2, .on = {1, 1}, .w = 16, .h = 16},
    {.path = "puzzle_clip1", .frames = 2},
    {.path = "pump", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 7}},
    {.path = "pump/obj63", .on = {7, 8}},
};

// --- main5
constexpr ClipNeed kHot5[] = {
    {.path = "zoom30"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"}, {.path = "zoom44"}, {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"}, {.path = "zoom49"}, {.path = "zoom50"}, {.path = "zoom51"}, {.path = "zoom52"}, {.path = "zoom53"}, {.path = "zoom54"}, {.path = "zoom55"}, {.path = "zoom56"}, {.path = "zoom59"}, {.path = "main4"},
};
constexpr ClipNeed kClips5[] = {
    {.path = "num_clip5", .frames = 4, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "num_clip6", .frames = 4, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "computer", .frames = 2},
    {.path = "box4", .frames = 12, .labels = {"a1", "a2", "a3", "a4", "a5", "a6"}, .labelFrames = {1, 3, 5, 7, 9, 11}},
    {.path = "box4/obj35", .on = {5, 6}},
    {.path = "num_clip7", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "box5", .frames = 2},
    {.path = "puzzle_sclip2", .frames = 4, .labels = {"a1"}, .labelFrames = {3}},
    {.path = "keyhole3", .frames = 3},
    {.path = "puzzle_clip2", .frames = 3},
    {.path = "puzzle_clip2/obj37", .on = {kit::kLastFrame, kit::kLastFrame}},
};

// the code of zoom48's box, which no view gives, hangs in the office (level11_clues.cpp)
constexpr ClipNeed kClue5[] = {{.path = "clue48", .role = kit::ClipRole::Plain}};

// --- main6: its copies of zoom67's slide and zoom62's box are the close views' own (below)
constexpr ClipNeed kHot6[] = {
    {.path = "zoom58"}, {.path = "zoom61"}, {.path = "zoom62"}, {.path = "zoom63"}, {.path = "zoom64"}, {.path = "zoom65"}, {.path = "zoom66"}, {.path = "zoom67"}, {.path = "zoom68"}, {.path = "zoom69"}, {.path = "zoom70"}, {.path = "zoom71"}, {.path = "zoom72"}, {.path = "main7"}, {.path = "main5"},
};
constexpr ClipNeed kClips6[] = {
    {.path = "puzzle_clip3", .frames = 2},
    {.path = "keyholes3", .frames = 2},
    {.path = "keyholes3/c1", .on = {kit::kLastFrame, kit::kLastFrame}},
    {.path = "num_clip8", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "box8", .frames = 2},
    {.path = "keyhole2", .frames = 2},
};

// --- main7
constexpr ClipNeed kHot7[] = {
    {.path = "zoom74"}, {.path = "zoom75"}, {.path = "zoom76"}, {.path = "zoom77"}, {.path = "main6"},
};
constexpr ClipNeed kClips7[] = {
    {.path = "truck"},
    {.path = "truck/hole", .frames = 4, .labels = {"a2"}, .labelFrames = {2}},
};
// clang-format on

}  // namespace

// Each room's hotspots, then the clips its show rows name and the children they hide or mark, then
// what the rooms' own needs say of those clips (frames, labels, children on other frames).
std::span<const kit::SceneNeeds> roomSceneNeeds() {
    // clang-format off
    static const SceneNeeds kHotspots[] = {
        {"main1", kHot1}, {"main2", kHot2}, {"main3", kHot3}, {"main4", kHot4}, {"main5", kHot5}, {"main6", kHot6},
        {"main7", kHot7},
    };
    static const SceneNeeds kClips[] = {
        {"main1", kClips1}, {"main2", kClips2}, {"main3", kClips3}, {"main4", kClips4}, {"main5", kClips5},
        {"main5", kClue5}, {"main6", kClips6}, {"main6", slide67Needs()}, {"main6", gasRodBoxNeeds()},
        {"main7", kClips7},
    };
    // clang-format on
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v(std::begin(kHotspots), std::end(kHotspots));
        kit::addScenes(v, kit::roomShowNeeds(roomRows()));
        v.insert(v.end(), std::begin(kClips), std::end(kClips));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level11
