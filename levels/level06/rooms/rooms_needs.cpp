// The six room views' needs: hotspots, the garage's chain and the doors, and the pictures of the
// close views' clips as the rooms restore them (a room's copies are its own instances: only the
// frames and children the room sets).
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;
using kit::SceneNeeds;

// clang-format off
constexpr ClipNeed kMain1[] = {
    {.path = "zoom", .count = 8},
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
    {.path = "zoom9"}, {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom12"}, {.path = "zoom13"}, {.path = "zoom14"}, {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom18"}, {.path = "zoom19"}, {.path = "zoom20"},
    {.path = "zoom62"}, {.path = "bmain1"},
    {.path = "puzz18"}, {.path = "puzz11"},
    {.path = "puzz13", .frames = 2}, {.path = "puzz13/mc", .on = kEnd}, {.path = "puzz13/mc1", .on = kEnd},
    {.path = "puzz14", .frames = 2},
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
    {.path = "zoom21"}, {.path = "zoom22"}, {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom25"}, {.path = "zoom26"}, {.path = "zoom27"}, {.path = "zoom28"}, {.path = "zoom29"}, {.path = "zoom30"}, {.path = "zoom31"}, {.path = "zoom32"}, {.path = "zoom33"}, {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"}, {.path = "main2"},
    // zoom37's lock and zoom33's box, with their callbacks
    {.path = "puzz37", .frames = 3, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzz37/n", .count = 27, .frames = 3, .on = kFirst, .w = 4, .h = 4},
    {.path = "puzz37/mc", .on = kEnd},
    {.path = "lz37", .frames = 2, .w = 16, .h = 16},
    {.path = "puzz33", .frames = 3}, {.path = "puzz33/mc", .on = kEnd},
    {.path = "puzz32", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz30", .frames = 2}, {.path = "puzz30/mc", .on = kEnd}, {.path = "puzz30/mc1", .on = kEnd},
    {.path = "puzz36"}, {.path = "puzz34"}, {.path = "puzz35"},
    {.path = "puzz31", .frames = 2}, {.path = "puzz31/mc", .on = kEnd},
    {.path = "puzz29", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "puzz29/mc", .on = kEnd},
    {.path = "puzz28", .frames = 2}, {.path = "puzz28/mc", .on = kEnd},
    {.path = "puzz27", .frames = 2},
    {.path = "puzz26", .frames = 2}, {.path = "puzz26/mc", .on = kEnd},
    {.path = "puzz25", .frames = 2},
    {.path = "puzz21", .frames = 2},
    {.path = "puzz22", .frames = 2}, {.path = "puzz22/mc", .on = kEnd},
    {.path = "puzz24", .frames = 2}, {.path = "puzz24/mc", .on = kEnd},
};
constexpr ClipNeed kMain4[] = {
    {.path = "zoom38"}, {.path = "zoom39"}, {.path = "zoom40"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"}, {.path = "zoom44"}, {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"}, {.path = "zoom49"}, {.path = "zoom50"}, {.path = "zoom51"}, {.path = "zoom52"}, {.path = "zoom53"}, {.path = "main2"}, {.path = "main5"},
    {.path = "puzz38", .frames = 2}, {.path = "puzz38/mc", .on = kEnd},
    {.path = "puzz39", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz41", .frames = 2}, {.path = "puzz41/mc", .on = kEnd},
    {.path = "puzz43", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
    {.path = "puzz44", .frames = 2}, {.path = "puzz44/mc", .on = kEnd}, {.path = "puzz44/mc1", .on = kEnd}, {.path = "puzz44/mc2", .on = kEnd},
    {.path = "puzz45", .w = 120, .h = 50},
    {.path = "puzz45/l", .count = 4, .frames = 2, .w = 20, .h = 40},
    {.path = "puzz46", .frames = 2}, {.path = "puzz46/mc", .on = kEnd}, {.path = "puzz46/mc1", .on = kEnd},
    {.path = "puzz50", .frames = 2}, {.path = "puzz50/mc", .on = kEnd},
    {.path = "puzz51", .frames = 2}, {.path = "puzz51/mc", .on = kEnd},
    {.path = "puzz52"},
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
    {.path = "zoom54"}, {.path = "zoom55"}, {.path = "zoom56"}, {.path = "zoom59"}, {.path = "main4"}, {.path = "main6"},
    {.path = "puzz55", .frames = 2}, {.path = "puzz55/mc1", .on = kEnd}, {.path = "puzz55/mc2", .on = kEnd},
    {.path = "puzz56"},
    {.path = "puzz54", .frames = 2}, {.path = "puzz54/mc", .on = kEnd}, {.path = "puzz54/mc1", .on = kEnd},
};
constexpr ClipNeed kMain6[] = {
    {.path = "zoom57"}, {.path = "zoom58"}, {.path = "zoom61"}, {.path = "main5"},
    {.path = "puzz57", .frames = 3, .labels = {"a2"}, .labelFrames = {2}},
};
// clang-format on

constexpr SceneNeeds kNeeds[] = {
    {"main1", kMain1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4}, {"main5", kMain5}, {"main6", kMain6},
};

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() { return kNeeds; }

}  // namespace wm::levels::level06
