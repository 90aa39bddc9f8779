// Room copies are their own instances: a room needs only the frames and children it sets, not
// the close view's whole clip.
#include "levels/level10/rooms/rooms_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kOpen{2, 2};  // the last frame of a two-frame copy
constexpr double kHole = 16;

// --- main1
constexpr ClipNeed kHot1[] = {
    {.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"}, {.path = "zoom4"}, {.path = "zoom5"}, {.path = "zoom6"},
};
constexpr ClipNeed kCopies1[] = {
    {.path = "puzz1", .frames = 2}, {.path = "puzz1/mc", .on = kOpen},
    {.path = "puzz2", .frames = 2}, {.path = "puzz2/mc", .on = kOpen},
    {.path = "puzz3", .frames = 2},
    {.path = "puzz4", .frames = 2}, {.path = "puzz4/mc", .on = kOpen},
    {.path = "puzz5"},
    {.path = "puzz6", .frames = 2}, {.path = "puzz6/mc", .on = kOpen},
};
constexpr ClipNeed kDoor1[] = {
    {.path = "door1", .frames = 2, .w = 80, .h = 120},
    {.path = "door1/zoom7", .on = kFirst},
    {.path = "door1/main2", .on = kOpen},
};
// the codes of zoom1's and zoom7's locks hang in the room (level10_clues.cpp)
constexpr ClipNeed kClues1[] = {{.path = "clue1", .role = kit::ClipRole::Plain}, {.path = "clue7", .role = kit::ClipRole::Plain}};
// what each text box tells, on its first frame only: frame 2 is the box closed
constexpr const char* kBox1Words[] = {"Locked in! Find the way out of the house."};
constexpr ClipNeed kBox1[] = {
    {.path = "main1pop", .frames = 2, .w = 120, .h = 60, .overlay = true, .frameWords = kBox1Words},
    {.path = "main1pop/btn", .on = kFirst},
};

// --- main2
constexpr ClipNeed kHot2[] = {
    {.path = "zoom8"},  {.path = "zoom9"},  {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom12"},
    {.path = "zoom13"}, {.path = "zoom14"}, {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"},
    {.path = "zoom18"}, {.path = "zoom19"}, {.path = "zoom20"}, {.path = "zoom21"}, {.path = "zoom22"},
    {.path = "zoom23"}, {.path = "zoom24"}, {.path = "bmain1"},
};
constexpr ClipNeed kCopies2[] = {
    {.path = "puzz9", .frames = 2},  {.path = "puzz9/mc", .on = kOpen},
    {.path = "puzz10", .frames = 2}, {.path = "puzz10/mc", .on = kOpen},
    {.path = "puzz11", .frames = 2},
    {.path = "puzz12", .frames = 2}, {.path = "puzz12/mc", .on = kOpen},
    {.path = "puzz13", .frames = 2}, {.path = "puzz13/mc", .on = kOpen},
    {.path = "puzz14", .frames = 2}, {.path = "puzz14/mc", .on = kOpen}, {.path = "puzz14/mc1", .on = kOpen},
    {.path = "puzz15", .frames = 3, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 2, 3}},
    {.path = "puzz15/arrow1", .frames = 4, .on = {3, 3}},
    {.path = "puzz16", .frames = 2}, {.path = "puzz16/mc", .on = kOpen},
    {.path = "puzz17", .frames = 3, .labels = {"a1", "a2"}, .labelFrames = {1, 2}},
    {.path = "puzz17/arowmark", .frames = 3, .on = {2, 3}},
    {.path = "puzz18", .frames = 2},
    {.path = "puzz19", .frames = 2}, {.path = "puzz19/mc", .on = kOpen},
    {.path = "puzz20", .frames = 3, .labels = {"a1", "a2"}, .labelFrames = {1, 2}},
    {.path = "puzz21", .frames = 2}, {.path = "puzz21/mc", .on = kOpen},
    {.path = "puzz22"},
    {.path = "puzz23", .frames = 5, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
};
constexpr ClipNeed kClues2[] = {{.path = "clue10", .role = kit::ClipRole::Plain}};
constexpr ClipNeed kDoor2[] = {
    {.path = "door2", .frames = 2, .w = 80, .h = 120},
    {.path = "door2/main3", .on = kOpen},
};

// --- main3
constexpr ClipNeed kHot3[] = {{.path = "zoom25"}, {.path = "main2"}, {.path = "main4"}};
constexpr const char* kBox3Words[] = {"Look closely: the way on is hidden in this room."};
constexpr ClipNeed kBox3[] = {
    {.path = "main3pop", .frames = 2, .w = 120, .h = 60, .overlay = true, .frameWords = kBox3Words},
    {.path = "main3pop/btn", .on = kFirst},
};

// --- main4
constexpr ClipNeed kHot4[] = {
    {.path = "zoom26"}, {.path = "zoom27"}, {.path = "zoom28"}, {.path = "zoom29"}, {.path = "zoom30"},
    {.path = "zoom31"}, {.path = "zoom32"}, {.path = "zoom33"}, {.path = "zoom34"}, {.path = "zoom35"},
    {.path = "zoom36"}, {.path = "zoom37"}, {.path = "zoom38"}, {.path = "dmain3"},
};
constexpr ClipNeed kCopies4[] = {
    {.path = "puzz30", .frames = 2}, {.path = "puzz30/mc", .on = kOpen},
    {.path = "puzz32", .frames = 2}, {.path = "puzz32/mc", .on = kOpen},
    {.path = "puzz33", .frames = 2}, {.path = "puzz33/mc", .on = kOpen},
    {.path = "puzz34", .frames = 2}, {.path = "puzz34/mc", .on = kOpen},
    {.path = "puzz35"},
    {.path = "puzz36", .frames = 2}, {.path = "puzz36/mc", .on = kOpen},
    {.path = "puzz37", .frames = 2}, {.path = "puzz37/mc", .on = kOpen},
    {.path = "puzz38", .frames = 2},
    {.path = "puzz38/i", .count = 4, .on = kFirst, .w = kHole, .h = kHole},
    {.path = "puzz38/mc", .on = kOpen},
};
constexpr ClipNeed kDoor3[] = {
    {.path = "door3", .frames = 2, .w = 80, .h = 120},
    {.path = "door3/zoom39", .on = kFirst},
    {.path = "door3/main5", .on = kOpen},
};
// The hook with rope swings across over frames 2 to the last.
constexpr ClipNeed kHook[] = {{.path = "hookanim", .frames = 4, .w = 60, .h = 60}};

// --- main5
constexpr ClipNeed kHot5[] = {
    {.path = "zoom40"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"}, {.path = "zoom45"},
    {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"}, {.path = "zoom49"}, {.path = "zoom50"},
    {.path = "zoom51"}, {.path = "zoom52"}, {.path = "zoom53"}, {.path = "zoom54"}, {.path = "zoom55"},
    {.path = "zoom56"}, {.path = "main4"},
};
constexpr ClipNeed kCopies5[] = {
    {.path = "puzz40"},
    {.path = "puzz40/l", .count = 4, .frames = 3, .w = kHole, .h = kHole},
    {.path = "puzz41", .frames = 2}, {.path = "puzz41/mc", .on = kOpen},
    {.path = "puzz42", .frames = 2}, {.path = "puzz42/mc", .on = kOpen},
    {.path = "puzz43", .frames = 2},
    {.path = "puzz45", .frames = 2}, {.path = "puzz45/mc", .on = kOpen},
    {.path = "puzz46", .frames = 2}, {.path = "puzz46/mc", .on = kOpen},
    {.path = "puzz47", .frames = 2}, {.path = "puzz47/mc", .on = kOpen},
    {.path = "puzz48", .frames = 2},
    {.path = "puzz49", .frames = 2}, {.path = "puzz49/mc", .on = kOpen},
    {.path = "puzz50", .frames = 2}, {.path = "puzz50/mc", .on = kOpen},
    {.path = "puzz51", .frames = 2}, {.path = "puzz51/mc", .on = kOpen},
    {.path = "puzz52", .frames = 3, .labels = {"a1", "a2"}, .labelFrames = {1, 2}},
    {.path = "puzz52/mc", .on = {3, 3}}, {.path = "puzz52/mc1", .on = {3, 3}},
    {.path = "puzz53", .frames = 2},
    {.path = "puzz55", .frames = 2}, {.path = "puzz55/mc", .on = kOpen},
    {.path = "puzz56", .frames = 2}, {.path = "puzz56/mc", .on = kOpen},
};

// --- main6: the final tap
constexpr ClipNeed kTap6[] = {{.path = "puzzm6", .w = 80, .h = 80}};

// --- item close-ups: each clip waits on frame 1 and opens from "a1" (frame 2) to its last
constexpr ClipNeed kWoodBox1[] = {
    {.path = "inpuz1", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 160, .h = 120},
    {.path = "inpuz1/mc", .on = kEnd},
};
// open at "a2" (frame 5), waiting for the battery; full at "a3", its last frame
constexpr ClipNeed kRemote2[] = {
    {.path = "inpuz2", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 5, 7}, .w = 160, .h = 120},
    {.path = "inpuz2/mc", .on = kEnd},
};
constexpr ClipNeed kBook3[] = {
    {.path = "inpuz3", .frames = 9, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9},
     .w = 200, .h = 140},
    {.path = "inpuz3/h1", .on = {3, 3}},
    {.path = "inpuz3/h2", .on = {5, 5}},
    {.path = "inpuz3/h3", .on = {7, 7}},
};
constexpr ClipNeed kPaper4[] = {{.path = "inpuz4", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 160, .h = 120}};
constexpr ClipNeed kMobile6[] = {
    {.path = "inpuz6", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {2, 4}, .w = 160, .h = 120},
    {.path = "inpuz6/mc", .on = kEnd},
};
constexpr ClipNeed kPaper7[] = {{.path = "inpuz7", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 160, .h = 120}};
constexpr ClipNeed kPaper9[] = {{.path = "inpuz9", .frames = 4, .labels = {"a1"}, .labelFrames = {2}, .w = 160, .h = 120}};
constexpr ClipNeed kWire10[] = {{.path = "inpuz10", .frames = 4, .w = 160, .h = 120}, {.path = "inpuz10/mc", .on = kEnd}};
constexpr ClipNeed kRope11[] = {{.path = "inpuz11", .frames = 4, .w = 160, .h = 120}, {.path = "inpuz11/mc", .on = kEnd}};

constexpr SceneNeeds kScenes[] = {
    {"main1", kHot1}, {"main1", kCopies1}, {"main1", kDoor1}, {"main1", kBox1}, {"main1", kClues1},
    {"main2", kHot2}, {"main2", kCopies2}, {"main2", kDoor2}, {"main2", kClues2},
    {"main3", kHot3}, {"main3", kBox3},
    {"main4", kHot4}, {"main4", kCopies4}, {"main4", kDoor3}, {"main4", kHook},
    {"main5", kHot5}, {"main5", kCopies5},
    {"main6", kTap6},
    {"iner1", kClose}, {"iner1", kWoodBox1},    {"iner2", kClose},  {"iner2", kRemote2}, {"iner3", kClose},
    {"iner3", kBook3}, {"iner4", kClose},   {"iner4", kPaper4}, {"iner5", kClose}, {"iner5", kClue},   {"iner6", kClose},
    {"iner6", kMobile6}, {"iner7", kClose}, {"iner7", kPaper7}, {"iner8", kClose},   {"iner8", kClue},   {"iner9", kClose},
    {"iner9", kPaper9}, {"iner10", kClose}, {"iner10", kWire10}, {"iner11", kClose}, {"iner11", kRope11},
};

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() { return kScenes; }

}  // namespace wm::levels::level10
