// What "zoom1" to "zoom32" need of the package beside what their rows and locks say (their pick-ups,
// stateful clips, back arrows). A dial of T frames rests on 1 to T - 1: one frame more than the
// highest answer on it.
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"
#include "levels/level06/tables/puzzle_tables.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

constexpr kit::FrameSpan kOn2{2, 2};

// shown open (its frame 3, the last) once zoom53's clip has ended
constexpr ClipNeed kZoom12[] = {{.path = "puzz12", .frames = 3}};
// the car's stages: key, rope, fire stick (into its hit slot), the end; the text box of the
// fire stick dropped too early
constexpr ClipNeed kZoom7[] = {
    {.path = "puzz7", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 8}, .w = 220, .h = 120},
    {.path = "puzz7/hit", .on = {5, 5}},
    {.path = "pop2", .frames = 3, .w = 200, .h = 80, .overlay = true},
    {.path = "pop2/btn1", .on = kOn2},
};
// eight colour buttons, two of each colour, taking turns
constexpr ClipNeed kZoom15[] = {
    {.path = "puzz15", .frames = 4, .w = 240, .h = 120},
    {.path = "puzz15/r", .count = 2, .frames = 2, .on = kFirst, .words = "red"},
    {.path = "puzz15/g", .count = 2, .frames = 2, .on = kFirst, .words = "green"},
    {.path = "puzz15/y", .count = 2, .frames = 2, .on = kFirst, .words = "yellow"},
    {.path = "puzz15/b", .count = 2, .frames = 2, .on = kFirst, .words = "blue"},
    {.path = "puzz15/mc", .on = kEnd},
};
// frame 1 the ball socket (holes i1 to i6), frame 2 the gates (inputs i1 to i4 are the same
// clips), frame 3 the two balls it hands out
constexpr ClipNeed kZoom16[] = {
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
// the big battery's place on frame 1, the two wires' holes on frame 2
constexpr ClipNeed kZoom19[] = {
    {.path = "puzz19", .frames = 4, .w = 200, .h = 120},
    {.path = "puzz19/i", .count = 2, .on = kOn2},
};
// the lever's place on frame 1, its buttons and the lever at "a2" (frame 11)
constexpr ClipNeed kZoom20[] = {
    {.path = "puzz20", .frames = 13, .labels = {"a2"}, .labelFrames = {11}, .w = 200, .h = 120},
    {.path = "puzz20/c", .count = 2, .on = {11, 11}, .numberWords = true},
    {.path = "puzz20/lever", .frames = 3, .on = {11, 11}},
    {.path = "puzz20/mc", .on = kEnd},
};
constexpr ClipNeed kZoom25[] = {
    {.path = "puzz25", .frames = 4},
    {.path = "pop1", .frames = 3, .w = 200, .h = 80, .overlay = true},
    {.path = "pop1/btn", .on = kOn2},
};
constexpr ClipNeed kZoom26[] = {
    {.path = "puzz26", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 100},
};
// the button's place on frame 1, its click at "a2" (frame 8)
constexpr ClipNeed kZoom27[] = {
    {.path = "puzz27", .frames = 10, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 8, 10}},
    {.path = "puzz27/btn", .on = {8, 8}},
};
constexpr ClipNeed kZoom28[] = {
    {.path = "puzz28", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 300, .h = 100},
};
constexpr ClipNeed kZoom29[] = {
    {.path = "puzz29", .frames = 8, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 3, 5, 8}, .w = 200, .h = 120},
    {.path = "puzz29/h1", .on = {1, 1}},
    {.path = "puzz29/h2", .on = {5, 5}},
    {.path = "puzz29/mc", .on = {8, 8}},
};
constexpr ClipNeed kZoom30[] = {
    {.path = "puzz30", .frames = 4, .w = 320, .h = 200},
    {.path = "puzz30/n", .count = 13, .frames = 10, .on = kFirst},
    {.path = "puzz30/skip_btn", .on = kFirst},
    {.path = "puzz30/mc", .on = kEnd},
    {.path = "puzz30/mc1", .on = kEnd},
};
// the card's slot on frame 1, the keypad at "a2" (frame 22), the keys saying their letters;
// zoom28's lock clip as it stands
constexpr ClipNeed kZoom32[] = {
    {.path = "puzz32", .frames = 24, .labels = {"a2"}, .labelFrames = {22}, .x = 160, .y = 58, .w = 420, .h = 256},
    {.path = "puzz32/n", .count = 26, .on = {22, 22}, .w = 28, .h = 28, .letterWords = strArr.substr(1)},
    {.path = "puzz32/reset", .on = {22, 22}},
    {.path = "puzz32/ok", .on = {22, 22}},
    {.path = "puzz32/txt1", .text = true, .on = {22, 22}},
    {.path = "puzz28", .frames = 4, .w = 60, .h = 40},
    {.path = "puzz28/mc", .on = kEnd},
};

constexpr kit::SceneNeeds kNeeds[] = {
    {"zoom7", kZoom7},   {"zoom12", kZoom12}, {"zoom15", kZoom15}, {"zoom16", kZoom16}, {"zoom19", kZoom19},
    {"zoom20", kZoom20}, {"zoom25", kZoom25}, {"zoom26", kZoom26}, {"zoom27", kZoom27}, {"zoom28", kZoom28},
    {"zoom29", kZoom29}, {"zoom30", kZoom30}, {"zoom32", kZoom32},
};

}  // namespace

std::span<const kit::SceneNeeds> viewNeeds1() {
    static const std::vector<kit::SceneNeeds> scenes = groupNeeds(viewRows1(), kNeeds);
    return scenes;
}

}  // namespace wm::levels::level06
