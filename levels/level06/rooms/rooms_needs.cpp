// The six room views' needs: hotspots and copies from their rows, the garage's chain and the
// doors, and the pictures of the close views' clips as the rooms restore them (a room's copies are
// its own instances: only the frames and children the room sets).
#include <iterator>
#include <utility>
#include <vector>

#include "levels/level06/common/need_parts.h"
#include "levels/level06/rooms/rooms_data.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;
using kit::SceneNeeds;

// A room's copies of its close views' clips: two frames where they have steps (a copy with stages
// before its last frame, and one the room binds, has its own need below), the items taken out of
// them on the last.
constexpr kit::CopyArt kCopyArt{.clip = {.frames = 2}, .places = {.w = 20, .h = 40}, .item = {.on = kEnd}};

// clang-format off
constexpr ClipNeed kMain1[] = {
    {.path = "puzz1"}, {.path = "puzz2"}, {.path = "puzz3", .frames = 2}, {.path = "puzz3/mc", .on = kEnd}, {.path = "puzz4"},
    {.path = "puzz6"}, {.path = "puzz8"},
    // the stone plays when clicked; the car drives out; the door opens to its stop on frame 96
    // and, with the snow bomb, on to its end, where the way to "main2" stands; the jack follows
    {.path = "stonez1", .frames = 4, .w = 60, .h = 40},
    {.path = "car", .frames = 6, .w = 220, .h = 120},
    {.path = "car/puzz5", .frames = 2, .on = kFirst},
    {.path = "car/puzz7", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}, .on = kFirst},
    {.path = "doorz1", .frames = 100, .labels = {"a2"}, .labelFrames = {96}, .w = 200, .h = 160},
    {.path = "doorz1/main2", .on = kEnd},
    {.path = "jack", .frames = 4},
};
constexpr ClipNeed kMain2[] = {
    // the doors open once their drops are in; the way on stands in the open door
    {.path = "pendoor", .frames = 4, .w = 80, .h = 140},
    {.path = "pendoor/main3", .on = kEnd},
    {.path = "keydoor", .frames = 4, .w = 80, .h = 140},
    {.path = "keydoor/main4", .on = kEnd},
    // the room's own clips of zoom12, zoom15, zoom16, zoom19 and zoom20, with their callbacks
    {.path = "puzz12", .frames = 3},
    {.path = "puzz15", .frames = 2}, {.path = "puzz15/mc", .on = kEnd},
    {.path = "puzz16", .frames = 3}, {.path = "puzz16/mc", .on = kEnd}, {.path = "puzz16/mc1", .on = kEnd},
    {.path = "puzz19", .frames = 3},
    {.path = "puzz20", .frames = 12, .labels = {"a2"}, .labelFrames = {11}}, {.path = "puzz20/mc", .on = kEnd},
};
constexpr ClipNeed kMain3[] = {
    // zoom37's lock and zoom33's box, with their callbacks
    {.path = "puzz37", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz37/n", .count = 27, .frames = 3, .on = kFirst, .w = 4, .h = 4},
    {.path = "puzz37/mc", .on = kEnd},
    {.path = "lz37", .frames = 2, .w = 16, .h = 16},
    {.path = "puzz33", .frames = 3}, {.path = "puzz33/mc", .on = kEnd},
    {.path = "puzz32", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz29", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
};
constexpr ClipNeed kMain4[] = {
    {.path = "puzz39", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz43", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz45", .w = 120, .h = 50},
    {.path = "puzz53", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    // zoom47's box, zoom48's buttons and zoom49's dots, with their callbacks
    {.path = "puzz47", .frames = 3, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 2, 3}},
    {.path = "puzz47/h1", .on = kFirst},
    {.path = "puzz48", .frames = 2}, {.path = "puzz48/mc", .on = kEnd}, {.path = "puzz48/mc1", .on = kEnd},
    {.path = "puzz49", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "puzz49/hit", .on = kFirst}, {.path = "puzz49/h1", .on = {3, 3}},
    {.path = "puzz53/s", .count = 4, .frames = 2, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz53/mc", .on = {2, 2}},
};
constexpr ClipNeed kMain5[] = {
    {.path = "puzz54", .frames = 2}, {.path = "puzz54/mc", .on = kEnd}, {.path = "puzz54/mc1", .on = kEnd},
};
constexpr ClipNeed kMain6[] = {
    {.path = "puzz57", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
};
// clang-format on

constexpr SceneNeeds kNeeds[] = {
    {"main1", kMain1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4}, {"main5", kMain5}, {"main6", kMain6},
};

// Each room's hotspots and copies, from its row, then its own needs.
std::vector<SceneNeeds> roomNeeds() {
    std::vector<SceneNeeds> out;
    for (const RoomRow& room : roomTable()) {
        std::vector<std::pair<const char*, const char*>> hotspots;
        for (const char* h : room.hotspots) hotspots.emplace_back(room.label, h);
        kit::addScenes(out, kit::needsAt(hotspots, {}));
        out.push_back(kit::roomCopyNeeds(room.label, room.clips, kCopyArt));
    }
    out.insert(out.end(), std::begin(kNeeds), std::end(kNeeds));
    return out;
}

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = roomNeeds();
    return scenes;
}

}  // namespace wm::levels::level06
