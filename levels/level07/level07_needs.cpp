// What level 7's scenes fetch of the package, scene by scene: the rooms with their hotspots and
// room-scale copies, the close views with their clips, the item close-ups and the window. The
// ways between rooms are hotspots named after the room they lead to (main2, main3, dmain3).
#include "levels/level07/level07_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level07/level07_clues.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kFirst{1, 1};
constexpr FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
constexpr FrameSpan kOpen{2, 2};    // the last frame of a room's two-frame copy
constexpr FrameSpan kPuzzle{2, 2};  // the open puzzle of a box opened by a click
// A clue view's picture is art only; its words say what it shows.

constexpr ClipNeed kMain1[] = {
    {.path = "zoom1"},
    {.path = "zoom2"},
    {.path = "zoom3"},
    {.path = "zoom4"},
    {.path = "zoom5"},
    {.path = "zoom6"},
    {.path = "zoom7"},
    {.path = "zoom8"},
    {.path = "zoom9"},
    {.path = "zoom10"},
    {.path = "zoom38"},
    {.path = "zoom50"},
    {.path = "main2"},
    {.path = "z2puz", .frames = 2},
    {.path = "z2puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z2puz/obj1", .on = kOpen},
    {.path = "z3puz", .frames = 2},
    {.path = "z3puz/N", .count = 7, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z3puz/obj3", .on = kOpen},
    {.path = "z4puz", .frames = 2},
    {.path = "z5puz", .frames = 2},
    {.path = "z5puz/s", .count = 3, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z5puz/obj4", .on = kOpen},
    {.path = "z7puz", .frames = 2},
    {.path = "z7puz/obj13", .on = kOpen},
    {.path = "z9puz", .frames = 2},
    {.path = "z9puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z9puz/obj5", .on = kOpen},
    {.path = "z10puz", .frames = 2},
    {.path = "z10puz/obj6", .on = kOpen},
    {.path = "obj2"},
};
constexpr ClipNeed kMain2[] = {
    {.path = "zoom11"},
    {.path = "zoom12"},
    {.path = "zoom13"},
    {.path = "zoom14"},
    {.path = "zoom15"},
    {.path = "zoom16"},
    {.path = "zoom17"},
    {.path = "zoom18"},
    {.path = "zoom19"},
    {.path = "zoom20"},
    {.path = "zoom49"},
    {.path = "main1"},
    {.path = "main3"},
    {.path = "z12puz", .frames = 2},
    {.path = "z12puz/i", .count = 3, .frames = 2, .w = 16, .h = 16},
    {.path = "z12puz/obj7", .on = kOpen},
    {.path = "z13puz", .frames = 2},
    {.path = "z13puz/obj8", .on = kOpen},
    {.path = "z15puz", .frames = 2},
    {.path = "z15puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z15puz/obj9", .on = kOpen},
    {.path = "z16puz", .frames = 2},
    {.path = "z16puz/obj10", .on = kOpen},
    {.path = "z17puz", .frames = 2},
    {.path = "z17puz/i", .count = 2, .frames = 2, .w = 16, .h = 16},
    {.path = "z17puz/obj11", .on = kOpen},
    {.path = "z20puz", .frames = 2},
    {.path = "z20puz/s", .count = 3, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z20puz/obj12", .on = kOpen},
};
constexpr ClipNeed kMain3[] = {
    {.path = "zoom21"},
    {.path = "zoom22"},
    {.path = "zoom23"},
    {.path = "zoom24"},
    {.path = "zoom25"},
    {.path = "zoom26"},
    {.path = "zoom27"},
    {.path = "zoom28"},
    {.path = "zoom29"},
    {.path = "zoom30"},
    {.path = "zoom31"},
    {.path = "zoom32"},
    {.path = "main2"},
    {.path = "z21puz", .frames = 2},
    {.path = "z21puz/obj14", .on = kOpen},
    {.path = "z22puz", .frames = 2},
    {.path = "z22puz/obj15", .on = kOpen},
    {.path = "z23puz", .frames = 2},
    {.path = "z23puz/obj16", .on = kOpen},
    {.path = "z27puz", .frames = 2},
    {.path = "z27puz/obj18", .on = kOpen},
    {.path = "z27puz/z27", .on = kFirst},
    {.path = "z27puz/z27/i", .count = 2, .on = kFirst, .w = 16, .h = 16},
    {.path = "z28puz", .frames = 2},
    {.path = "z28puz/c", .count = 4, .frames = 2, .on = kFirst, .w = 16, .h = 16},
    {.path = "z28puz/N1", .frames = 12, .on = kFirst},
    {.path = "z29puz", .frames = 2},
    {.path = "z29puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z29puz/obj19", .on = kOpen},
    {.path = "z30puz", .frames = 1},
    {.path = "z30puz/i", .count = 4, .frames = 2, .w = 16, .h = 16},
    {.path = "z31puz", .frames = 2},
    {.path = "z31puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z31puz/obj20", .on = kOpen},
    {.path = "z32puz", .frames = 2},
    {.path = "z32puz/i", .count = 2, .frames = 2, .w = 16, .h = 16},
    {.path = "z32puz/obj21", .on = kOpen},
    {.path = "z33puz", .frames = 2},
    {.path = "z33puz/zoom33", .on = kFirst},
    {.path = "z33puz/main4", .on = kOpen},
    {.path = "obj17"},
};
constexpr ClipNeed kMain4[] = {
    {.path = "zoom34"},
    {.path = "zoom35"},
    {.path = "zoom36"},
    {.path = "zoom37"},
    {.path = "zoom39"},
    {.path = "zoom40"},
    {.path = "zoom41"},
    {.path = "zoom42"},
    {.path = "zoom43"},
    {.path = "zoom44"},
    {.path = "zoom45"},
    {.path = "zoom46"},
    {.path = "zoom47"},
    {.path = "zoom48"},
    {.path = "zoom51"},
    {.path = "dmain3"},
    {.path = "z34puz", .frames = 1},
    {.path = "z34puz/s", .count = 1, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z35puz", .frames = 2},
    {.path = "z35puz/s", .count = 5, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z35puz/obj22", .on = kOpen},
    {.path = "z36puz", .frames = 2},
    {.path = "z36puz/obj23", .on = kOpen},
    {.path = "z37puz", .frames = 2},
    {.path = "z37puz/obj24", .on = kOpen},
    {.path = "z39puz", .frames = 2},
    {.path = "z39puz/obj27", .on = kOpen},
    {.path = "z39puz/obj26", .on = kOpen},
    {.path = "z41puz", .frames = 2},
    {.path = "z41puz/s", .count = 5, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z41puz/obj28", .on = kOpen},
    {.path = "z42puz", .frames = 2},
    {.path = "z42puz/i", .count = 5, .frames = 2, .w = 16, .h = 16},
    {.path = "z42puz/obj29", .on = kOpen},
    {.path = "z44puz", .frames = 1},
    {.path = "z44puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z45puz", .frames = 2},
    {.path = "z45puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 16, .h = 16},
    {.path = "z45puz/obj30", .on = kOpen},
    {.path = "z46puz", .frames = 2},
    {.path = "z46puz/obj31", .on = kOpen},
    {.path = "z47puz", .frames = 2},
    {.path = "z47puz/i", .count = 2, .frames = 2, .w = 16, .h = 16},
    {.path = "z47puz/obj32", .on = kOpen},
    {.path = "z48puz", .frames = 2},
    {.path = "z48puz/obj33", .on = kOpen},
    {.path = "window1", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
};
constexpr ClipNeed kZoom1[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom2[] = {
    {.path = "downbtn"},
    {.path = "z2puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z2puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z2puz/obj1", .on = kEnd},
    {.path = "lock1", .frames = 2},
};
constexpr ClipNeed kZoom3[] = {
    {.path = "downbtn"},
    {.path = "z3puz", .frames = 4},
    {.path = "z3puz/N1", .frames = 2, .on = kFirst, .words = "1"},
    {.path = "z3puz/N2", .frames = 2, .on = kFirst, .words = "2"},
    {.path = "z3puz/N3", .frames = 2, .on = kFirst, .words = "3"},
    {.path = "z3puz/N4", .frames = 2, .on = kFirst, .words = "4"},
    {.path = "z3puz/N5", .frames = 2, .on = kFirst, .words = "5"},
    {.path = "z3puz/N6", .frames = 2, .on = kFirst, .words = "6"},
    {.path = "z3puz/N7", .frames = 2, .on = kFirst, .words = "7"},
    {.path = "z3puz/obj3", .on = kEnd},
};
constexpr ClipNeed kZoom4[] = {
    {.path = "downbtn"},
    {.path = "z4puz", .frames = 4},
};
constexpr ClipNeed kZoom5[] = {
    {.path = "downbtn"},
    {.path = "z5puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z5puz/s", .count = 3, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z5puz/obj4", .on = kEnd},
    {.path = "lock2", .frames = 2},
};
constexpr ClipNeed kZoom6[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom7[] = {
    {.path = "downbtn"},
    {.path = "z7puz", .frames = 4},
    {.path = "z7puz/obj13", .on = kEnd},
};
constexpr ClipNeed kZoom8[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom9[] = {
    {.path = "downbtn"},
    {.path = "z9puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z9puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z9puz/obj5", .on = kEnd},
    {.path = "lock3", .frames = 2},
};
constexpr ClipNeed kZoom10[] = {
    {.path = "downbtn"},
    {.path = "z10puz", .frames = 5, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z10puz/q", .count = 16, .frames = 11, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z10puz/skip_btn", .on = kPuzzle},
    {.path = "z10puz/hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .on = kPuzzle},
    {.path = "z10puz/hint_btn/btn", .on = {2, 3}, .words = "Hint"},
    {.path = "z10puz/obj6", .on = kEnd},
};
constexpr ClipNeed kZoom11[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom12[] = {
    {.path = "downbtn"},
    {.path = "z12puz", .frames = 4},
    {.path = "z12puz/i", .count = 3, .frames = 3, .on = kFirst},
    {.path = "z12puz/obj7", .on = kEnd},
};
constexpr ClipNeed kZoom13[] = {
    {.path = "downbtn"},
    {.path = "z13puz", .frames = 4},
    {.path = "z13puz/s1", .frames = 2, .on = kFirst, .words = "1"},
    {.path = "z13puz/s2", .frames = 2, .on = kFirst, .words = "2"},
    {.path = "z13puz/s3", .frames = 2, .on = kFirst, .words = "3"},
    {.path = "z13puz/s4", .frames = 2, .on = kFirst, .words = "4"},
    {.path = "z13puz/s5", .frames = 2, .on = kFirst, .words = "5"},
    {.path = "z13puz/btn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Start again"},
    {.path = "z13puz/obj8", .on = kEnd},
};
constexpr ClipNeed kZoom14[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom15[] = {
    {.path = "downbtn"},
    {.path = "z15puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z15puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z15puz/obj9", .on = kEnd},
    {.path = "lock4", .frames = 2},
};
constexpr ClipNeed kZoom16[] = {
    {.path = "downbtn"},
    {.path = "z16puz", .frames = 4},
    {.path = "z16puz/obj10", .on = kEnd},
};
constexpr ClipNeed kZoom17[] = {
    {.path = "downbtn"},
    {.path = "z17puz", .frames = 4},
    {.path = "z17puz/i", .count = 2, .frames = 3, .on = kFirst},
    {.path = "z17puz/obj11", .on = kEnd},
};
constexpr ClipNeed kZoom18[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom19[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom20[] = {
    {.path = "downbtn"},
    {.path = "z20puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z20puz/s", .count = 3, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z20puz/obj12", .on = kEnd},
    {.path = "lock5", .frames = 2},
};
constexpr ClipNeed kZoom21[] = {
    {.path = "downbtn"},
    {.path = "z21puz", .frames = 4},
    {.path = "z21puz/obj14", .on = kEnd},
};
constexpr ClipNeed kZoom22[] = {
    {.path = "downbtn"},
    {.path = "z22puz", .frames = 4},
    {.path = "z22puz/N", .count = 15, .frames = 9, .on = kFirst, .w = 32, .h = 32},
    {.path = "z22puz/obj15", .on = kEnd},
};
constexpr ClipNeed kZoom23[] = {
    {.path = "downbtn"},
    {.path = "z23puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z23puz/q", .count = 24, .frames = 5, .on = kFirst, .w = 16, .h = 16},
    {.path = "z23puz/obj16", .on = kEnd},
    {.path = "lock11", .frames = 2},
};
constexpr ClipNeed kZoom24[] = {
    {.path = "downbtn"},
    {.path = "obj17"},
};
constexpr ClipNeed kZoom25[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom26[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom27[] = {
    {.path = "downbtn"},
    {.path = "z27puz", .frames = 4},
    {.path = "z27puz/z27", .on = kFirst},
    {.path = "z27puz/z27/i", .count = 2, .on = kFirst},
    {.path = "z27puz/obj18", .on = kEnd},
};
constexpr ClipNeed kZoom28[] = {
    {.path = "downbtn"},
    {.path = "z28puz", .frames = 2},
    {.path = "z28puz/s1", .on = kFirst},
    {.path = "z28puz/N1", .frames = 12, .on = kFirst},
    {.path = "z28puz/btn", .on = kFirst},
    {.path = "z28puz/c", .count = 4, .frames = 2, .on = kFirst},
};
constexpr ClipNeed kZoom29[] = {
    {.path = "downbtn"},
    {.path = "z29puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z29puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z29puz/obj19", .on = kEnd},
    {.path = "lock6", .frames = 2},
};
constexpr ClipNeed kZoom30[] = {
    {.path = "downbtn"},
    {.path = "z30puz"},
    {.path = "z30puz/i", .count = 4, .frames = 3},
};
constexpr ClipNeed kZoom31[] = {
    {.path = "downbtn"},
    {.path = "z31puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z31puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z31puz/obj20", .on = kEnd},
    {.path = "lock7", .frames = 2},
};
constexpr ClipNeed kZoom32[] = {
    {.path = "downbtn"},
    {.path = "z32puz", .frames = 4},
    {.path = "z32puz/i", .count = 2, .frames = 3, .on = kFirst},
    {.path = "z32puz/obj21", .on = kEnd},
};
constexpr ClipNeed kZoom33[] = {
    {.path = "downbtn"},
    {.path = "z33puz", .frames = 4},
};
constexpr ClipNeed kZoom34[] = {
    {.path = "downbtn"},
    {.path = "z34puz"},
    {.path = "z34puz/s1", .frames = 5},
};
constexpr ClipNeed kZoom35[] = {
    {.path = "downbtn"},
    {.path = "z35puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z35puz/s", .count = 5, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z35puz/obj22", .on = kEnd},
    {.path = "lock8", .frames = 2},
};
constexpr ClipNeed kZoom36[] = {
    {.path = "downbtn"},
    {.path = "z36puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z36puz/obj23", .on = kEnd},
};
constexpr ClipNeed kZoom37[] = {
    {.path = "downbtn"},
    {.path = "z37puz", .frames = 4},
    {.path = "z37puz/i", .count = 5, .frames = 2, .on = kFirst},
    {.path = "z37puz/obj24", .on = kEnd},
};
constexpr ClipNeed kZoom38[] = {
    {.path = "downbtn"},
    {.path = "obj2"},
};
constexpr ClipNeed kZoom39[] = {
    {.path = "downbtn"},
    {.path = "z39puz", .frames = 5, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z39puz/i", .count = 6, .frames = 7, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z39puz/s", .count = 6, .frames = 7, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z39puz/i13", .frames = 7, .on = kPuzzle},
    {.path = "z39puz/i14", .frames = 7, .on = kPuzzle},
    {.path = "z39puz/n1", .on = kPuzzle},
    {.path = "z39puz/hint_btn1", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .on = kPuzzle,
     .w = 460},  // wide: its page says both rings' goals
    {.path = "z39puz/hint_btn1/btn", .on = {2, 3}, .words = "Hint"},
    {.path = "z39puz/skip_btn", .on = kPuzzle},
    {.path = "z39puz/obj27", .on = kEnd},
    {.path = "z39puz/obj26", .on = kEnd},
};
constexpr ClipNeed kZoom40[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom41[] = {
    {.path = "downbtn"},
    {.path = "z41puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z41puz/s", .count = 5, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z41puz/obj28", .on = kEnd},
    {.path = "lock9", .frames = 2},
};
constexpr ClipNeed kZoom42[] = {
    {.path = "downbtn"},
    {.path = "z42puz", .frames = 4},
    {.path = "z42puz/i", .count = 5, .frames = 3, .on = kFirst},
    {.path = "z42puz/obj29", .on = kEnd},
};
constexpr ClipNeed kZoom43[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom44[] = {
    {.path = "downbtn"},
    {.path = "z44puz"},
    {.path = "z44puz/s", .count = 4, .frames = 4},
};
constexpr ClipNeed kZoom45[] = {
    {.path = "downbtn"},
    {.path = "z45puz", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z45puz/s", .count = 4, .frames = 8, .on = kFirst, .w = 40, .h = 40},
    {.path = "z45puz/obj30", .on = kEnd},
    {.path = "lock10", .frames = 2},
};
constexpr ClipNeed kZoom46[] = {
    {.path = "downbtn"},
    {.path = "z46puz", .frames = 4},
    {.path = "z46puz/N", .count = 9, .frames = 9, .on = kFirst},
    {.path = "z46puz/n", .count = 4, .on = kFirst},
    {.path = "z46puz/skip_btn", .on = kFirst},
    {.path = "z46puz/obj31", .on = kEnd},
};
constexpr ClipNeed kZoom47[] = {
    {.path = "downbtn"},
    {.path = "z47puz", .frames = 4},
    {.path = "z47puz/i", .count = 2, .frames = 3, .on = kFirst},
    {.path = "z47puz/obj32", .on = kEnd},
};
constexpr ClipNeed kZoom48[] = {
    {.path = "downbtn"},
    {.path = "z48puz", .frames = 4},
    {.path = "z48puz/z48puzs", .on = kFirst},
    {.path = "z48puz/z48puzs/i", .count = 12, .frames = 18, .w = 24, .h = 24},
    {.path = "z48puz/z48puzs/n1"},
    {.path = "z48puz/z48puzs/c", .count = 6, .frames = 3},
    {.path = "z48puz/obj33", .on = kEnd},
};
constexpr ClipNeed kZoom49[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom50[] = {
    {.path = "downbtn"},
    {.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kZoom51[] = {
    {.path = "downbtn"},
    {.path = "window1", .frames = 60, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 10, 20, 30, 50}},
    {.path = "window1/k1", .on = {30, 30}},
};
constexpr ClipNeed kIner2[] = {
    {.path = "closeBtn"},
    {.path = "book", .frames = 20, .labels = {"a2"}, .labelFrames = {15}},
    {.path = "book/k2", .on = {15, 15}},
    {.path = "book/k1", .on = {20, 20}},
};
constexpr ClipNeed kIner3[] = {
    {.path = "closeBtn"},
    {.path = "cluepaper", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
};
constexpr ClipNeed kIner4[] = {
    {.path = "closeBtn"},
    {.path = "clue2", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
};
constexpr ClipNeed kIner5[] = {
    {.path = "closeBtn"},
    {.path = "thread", .frames = 4},
    {.path = "thread/obj34", .on = kEnd},
    {.path = "thread/obj35", .on = kEnd},
    {.path = "thread/obj36", .on = kEnd},
};
constexpr ClipNeed kIner6[] = {
    {.path = "closeBtn"},
    {.path = "hook1", .frames = 4},
    {.path = "hook1/obj37", .on = kEnd},
};
constexpr ClipNeed kIner7[] = {
    {.path = "closeBtn"},
    {.path = "toy", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "toy/obj25", .on = kEnd},
};
constexpr ClipNeed kIner8[] = {
    {.path = "closeBtn"},
    {.path = "hook2", .frames = 4},
    {.path = "hook2/obj38", .on = kEnd},
};

constexpr SceneNeeds kScenes[] = {
    {"main1", kMain1},
    {"main2", kMain2},
    {"main3", kMain3},
    {"main4", kMain4},
    {"zoom1", kZoom1},
    {"zoom2", kZoom2},
    {"zoom3", kZoom3},
    {"zoom4", kZoom4},
    {"zoom5", kZoom5},
    {"zoom6", kZoom6},
    {"zoom7", kZoom7},
    {"zoom8", kZoom8},
    {"zoom9", kZoom9},
    {"zoom10", kZoom10},
    {"zoom11", kZoom11},
    {"zoom12", kZoom12},
    {"zoom13", kZoom13},
    {"zoom14", kZoom14},
    {"zoom15", kZoom15},
    {"zoom16", kZoom16},
    {"zoom17", kZoom17},
    {"zoom18", kZoom18},
    {"zoom19", kZoom19},
    {"zoom20", kZoom20},
    {"zoom21", kZoom21},
    {"zoom22", kZoom22},
    {"zoom23", kZoom23},
    {"zoom24", kZoom24},
    {"zoom25", kZoom25},
    {"zoom26", kZoom26},
    {"zoom27", kZoom27},
    {"zoom28", kZoom28},
    {"zoom29", kZoom29},
    {"zoom30", kZoom30},
    {"zoom31", kZoom31},
    {"zoom32", kZoom32},
    {"zoom33", kZoom33},
    {"zoom34", kZoom34},
    {"zoom35", kZoom35},
    {"zoom36", kZoom36},
    {"zoom37", kZoom37},
    {"zoom38", kZoom38},
    {"zoom39", kZoom39},
    {"zoom40", kZoom40},
    {"zoom41", kZoom41},
    {"zoom42", kZoom42},
    {"zoom43", kZoom43},
    {"zoom44", kZoom44},
    {"zoom45", kZoom45},
    {"zoom46", kZoom46},
    {"zoom47", kZoom47},
    {"zoom48", kZoom48},
    {"zoom49", kZoom49},
    {"zoom50", kZoom50},
    {"zoom51", kZoom51},
    {"iner2", kIner2},
    {"iner3", kIner3},
    {"iner4", kIner4},
    {"iner5", kIner5},
    {"iner6", kIner6},
    {"iner7", kIner7},
    {"iner8", kIner8},
};

constexpr const char* kSounds[] = {kClick, kSlide, kCup, kDoor};

// Every scene is in the one table above.
std::span<const SceneNeeds> allScenes() { return kScenes; }
constexpr kit::SceneGroup kSceneGroups[] = {allScenes};

}  // namespace

kit::LevelNeeds level07Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kSounds, .clues = clueNeeds()});
}

void registerLevel07Needs() { kit::registerLevelNeeds(kLevel, level07Needs); }

}  // namespace wm::levels::level07
