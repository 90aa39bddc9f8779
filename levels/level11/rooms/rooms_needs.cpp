// Room copies are their own instances: a room needs only the frames and children it sets, not the
// close view's whole clip; the room rows name the rest. Hotspots between rooms are ours
// (docs/level11-route.md).
#include <string_view>
#include <utility>
#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/puzzles/hex_and_slides_needs.h"
#include "levels/level11/rooms/room_table.h"
#include "levels/level11/tables/back_rooms.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using kit::SceneNeeds;

// The ways between rooms, room by room.
constexpr std::pair<const char*, const char*> kWays[] = {
    {"main1", "main2"}, {"main2", "bmain1"}, {"main3", "main2"}, {"main4", "main5"}, {"main4", "main3"},
    {"main5", "main4"}, {"main6", "main7"},  {"main6", "main5"}, {"main7", "main6"},
};

// A room's hotspot for each close view whose back arrow leads to it, but for a view a room row
// marks inside one of the room's clips; then its ways.
std::vector<SceneNeeds> hotspotNeeds() {
    std::vector<std::pair<const char*, const char*>> at;
    for (const BackArrow& a : backArrows()) {
        bool marked = false;
        for (const kit::RoomRow& row : roomRows())
            marked = marked || (row.show == kit::RoomShow::Mark && row.name && std::string_view(row.name) == a.view);
        if (!marked) at.emplace_back(a.room, a.view);
    }
    at.insert(at.end(), std::begin(kWays), std::end(kWays));
    return kit::needsAt(at, {});
}

// clang-format off
// --- main1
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
constexpr ClipNeed kClips2[] = {
    {.path = "cap2", .frames = 14, .labels = {"s11", "s2"}, .labelFrames = {2, 11}},
    {.path = "cap2/main3", .on = {kit::kLastFrame, kit::kLastFrame}},
};

// --- main3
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
constexpr ClipNeed kClips6[] = {
    {.path = "puzzle_clip3", .frames = 2},
    {.path = "keyholes3", .frames = 2},
    {.path = "keyholes3/c1", .on = {kit::kLastFrame, kit::kLastFrame}},
    {.path = "num_clip8", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "box8", .frames = 2},
    {.path = "keyhole2", .frames = 2},
};

// --- main7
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
    static const SceneNeeds kClips[] = {
        {"main1", kClips1}, {"main2", kClips2}, {"main3", kClips3}, {"main4", kClips4}, {"main5", kClips5},
        {"main5", kClue5}, {"main6", kClips6}, {"main6", slide67Needs()}, {"main6", gasRodBoxNeeds()},
        {"main7", kClips7},
    };
    // clang-format on
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = hotspotNeeds();
        kit::addScenes(v, kit::roomShowNeeds(roomRows()));
        v.insert(v.end(), std::begin(kClips), std::end(kClips));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level11
