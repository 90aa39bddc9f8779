// What "zoom1" to "zoom32" need of the package. Clips opened by a click play from "a1" (frame 2)
// to their last frame, clips opened by a drop from frame 2; rewards lie in mc on the last frame.
// A dial of T frames rests on 1 to T - 1: one frame more than the highest answer on it.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/common/numbered_needs.h"
#include "levels/level06/scenes/scene_needs.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

constexpr kit::FrameSpan kOn2{2, 2};

constexpr ClipNeed kZoom1[] = {{.path = "downbtn"}, {.path = "puzz1"}};
constexpr ClipNeed kZoom2[] = {{.path = "downbtn"}, {.path = "puzz2"}};
constexpr ClipNeed kZoom3[] = {{.path = "downbtn"}, {.path = "puzz3", .frames = 4}, {.path = "puzz3/mc", .on = kEnd}};
constexpr ClipNeed kZoom4[] = {{.path = "downbtn"}, {.path = "puzz4"}};
constexpr ClipNeed kZoom5[] = {
    {.path = "downbtn"}, {.path = "puzz5", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}, {.path = "puzz5/mc", .on = kEnd}};
constexpr ClipNeed kZoom6[] = {{.path = "downbtn"}, {.path = "puzz6"}};
// the car's stages: key, rope, fire stick (into its hit slot), the end; the text box of the
// fire stick dropped too early
constexpr ClipNeed kZoom7[] = {
    {.path = "downbtn"},
    {.path = "puzz7", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 8}, .w = 220, .h = 120},
    {.path = "puzz7/hit", .on = {5, 5}},
    {.path = "pop2", .frames = 3, .w = 200, .h = 80, .overlay = true},
    {.path = "pop2/btn1", .on = kOn2},
};
constexpr ClipNeed kZoom8[] = {{.path = "downbtn"}, {.path = "puzz8"}};
constexpr ClipNeed kZoom9[] = {{.path = "downbtn"}, {.path = "puzz9", .frames = 4}};
constexpr ClipNeed kZoom10[] = {{.path = "downbtn"}, {.path = "puzz10", .frames = 4}};
constexpr ClipNeed kZoom11[] = {{.path = "downbtn"}, {.path = "puzz11"}};
constexpr ClipNeed kZoom12[] = {{.path = "downbtn"}, {.path = "puzz12", .frames = 3}};
constexpr ClipNeed kZoom13[] = {
    {.path = "downbtn"},
    {.path = "puzz13/mc", .on = kEnd},
    {.path = "puzz13/mc1", .on = kEnd},
};
constexpr ClipNeed kZoom14[] = {{.path = "downbtn"}, {.path = "puzz14", .frames = 4}};
// eight colour buttons, two of each colour, taking turns
constexpr ClipNeed kZoom15[] = {
    {.path = "downbtn"},
    {.path = "puzz15", .frames = 4, .w = 240, .h = 120},
    {.path = "puzz15/r1", .frames = 2, .on = kFirst, .words = "red"},
    {.path = "puzz15/r2", .frames = 2, .on = kFirst, .words = "red"},
    {.path = "puzz15/g1", .frames = 2, .on = kFirst, .words = "green"},
    {.path = "puzz15/g2", .frames = 2, .on = kFirst, .words = "green"},
    {.path = "puzz15/y1", .frames = 2, .on = kFirst, .words = "yellow"},
    {.path = "puzz15/y2", .frames = 2, .on = kFirst, .words = "yellow"},
    {.path = "puzz15/b1", .frames = 2, .on = kFirst, .words = "blue"},
    {.path = "puzz15/b2", .frames = 2, .on = kFirst, .words = "blue"},
    {.path = "puzz15/mc", .on = kEnd},
};
// frame 1 the ball socket (holes i1 to i6), frame 2 the gates (inputs i1 to i4 are the same
// clips), frame 3 the two balls it hands out
constexpr ClipNeed kZoom16[] = {
    {.path = "downbtn"},
    {.path = "puzz16", .frames = 3, .w = 320, .h = 200},
    {.path = "puzz16/i", .count = 6, .frames = 3, .on = {1, 2}},
    {.path = "puzz16/p", .count = 6, .frames = 3, .on = kOn2},
    {.path = "puzz16/a", .count = 2, .on = kOn2},
    {.path = "puzz16/o", .count = 2, .frames = 5, .on = kOn2},
    {.path = "puzz16/num", .count = 2, .frames = 3, .on = kOn2},
    {.path = "puzz16/r_btn", .on = kOn2},
    {.path = "puzz16/mc", .on = {3, 3}},
    {.path = "puzz16/mc1", .on = {3, 3}},
};
constexpr ClipNeed kZoom18[] = {{.path = "downbtn"}, {.path = "puzz18"}};
// the big battery's place on frame 1, the two wires' holes on frame 2
constexpr ClipNeed kZoom19[] = {
    {.path = "downbtn"}, {.path = "puzz19", .frames = 4, .w = 200, .h = 120}, {.path = "puzz19/i", .count = 2, .on = kOn2}};
// the lever's place on frame 1, its buttons and the lever at "a2" (frame 11)
constexpr ClipNeed kZoom20[] = {
    {.path = "downbtn"},
    {.path = "puzz20", .frames = 13, .labels = {"a2"}, .labelFrames = {11}, .w = 200, .h = 120},
    {.path = "puzz20/c", .count = 2, .on = {11, 11}, .numberWords = true},
    {.path = "puzz20/lever", .frames = 3, .on = {11, 11}},
    {.path = "puzz20/mc", .on = kEnd},
};
constexpr ClipNeed kZoom21[] = {
    {.path = "downbtn"}, {.path = "puzz21", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}, {.path = "puzz21/hit", .on = kFirst}};
constexpr ClipNeed kZoom22[] = {
    {.path = "downbtn"},
    {.path = "puzz22/mc", .on = kEnd},
};
constexpr ClipNeed kZoom24[] = {
    {.path = "downbtn"}, {.path = "puzz24", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}, {.path = "puzz24/mc", .on = kEnd}};
constexpr ClipNeed kZoom25[] = {
    {.path = "downbtn"},
    {.path = "puzz25", .frames = 4},
    {.path = "pop1", .frames = 3, .w = 200, .h = 80, .overlay = true},
    {.path = "pop1/btn", .on = kOn2},
};
constexpr ClipNeed kZoom26[] = {
    {.path = "downbtn"},
    {.path = "puzz26", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 100},
    {.path = "puzz26/mc", .on = kEnd},
};
// the button's place on frame 1, its click at "a2" (frame 8)
constexpr ClipNeed kZoom27[] = {
    {.path = "downbtn"},
    {.path = "puzz27", .frames = 10, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 8, 10}},
    {.path = "puzz27/btn", .on = {8, 8}},
};
constexpr ClipNeed kZoom28[] = {
    {.path = "downbtn"},
    {.path = "puzz28", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 300, .h = 100},
    {.path = "puzz28/mc", .on = kEnd},
};
constexpr ClipNeed kZoom29[] = {
    {.path = "downbtn"},
    {.path = "puzz29", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 8}, .w = 200, .h = 120},
    {.path = "puzz29/h1", .on = {1, 1}},
    {.path = "puzz29/h2", .on = {5, 5}},
    {.path = "puzz29/mc", .on = {8, 8}},
};
constexpr ClipNeed kZoom30[] = {
    {.path = "downbtn"},
    {.path = "puzz30", .frames = 4, .w = 320, .h = 200},
    {.path = "puzz30/n", .count = 13, .frames = 10, .on = kFirst},
    {.path = "puzz30/skip_btn", .on = kFirst},
    {.path = "puzz30/mc", .on = kEnd},
    {.path = "puzz30/mc1", .on = kEnd},
};
constexpr ClipNeed kZoom31[] = {
    {.path = "downbtn"},
    {.path = "puzz31/mc", .on = kEnd},
};
// the card's slot on frame 1, the keypad at "a2" (frame 22); zoom28's lock clip as it stands
constexpr ClipNeed kZoom32[] = {
    {.path = "downbtn"},
    {.path = "puzz32", .frames = 24, .labels = {"a2"}, .labelFrames = {22}, .x = 160, .y = 58, .w = 420, .h = 256},
    {.path = "puzz32/n", .count = 26, .on = {22, 22}, .w = 28, .h = 28},  // their letters below
    {.path = "puzz32/reset", .on = {22, 22}},
    {.path = "puzz32/ok", .on = {22, 22}},
    {.path = "puzz32/txt1", .text = true, .on = {22, 22}},
    {.path = "puzz28", .frames = 4, .w = 60, .h = 40},
    {.path = "puzz28/mc", .on = kEnd},
};

// the keys say their letters
constexpr auto kKeyNames = numberedNames<26>("puzz32/n", 1, {}, strArr);
constexpr auto kKeys = numberedNeeds(kKeyNames, {.path = nullptr, .on = {22, 22}, .w = 28, .h = 28}, true);

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom1", kZoom1},   {"zoom2", kZoom2},   {"zoom3", kZoom3},   {"zoom4", kZoom4},   {"zoom5", kZoom5},
    {"zoom6", kZoom6},   {"zoom7", kZoom7},   {"zoom8", kZoom8},   {"zoom9", kZoom9},   {"zoom10", kZoom10},
    {"zoom11", kZoom11}, {"zoom12", kZoom12}, {"zoom13", kZoom13}, {"zoom14", kZoom14}, {"zoom15", kZoom15},
    {"zoom16", kZoom16}, {"zoom18", kZoom18}, {"zoom19", kZoom19}, {"zoom20", kZoom20}, {"zoom21", kZoom21},
    {"zoom22", kZoom22}, {"zoom24", kZoom24}, {"zoom25", kZoom25}, {"zoom26", kZoom26}, {"zoom27", kZoom27},
    {"zoom28", kZoom28}, {"zoom29", kZoom29}, {"zoom30", kZoom30}, {"zoom31", kZoom31}, {"zoom32", kZoom32},
    {"zoom32", kKeys},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds1() {
    static const std::vector<kit::SceneNeeds> scenes = withLocks(kNeeds);
    return scenes;
}

}  // namespace wm::levels::level06
