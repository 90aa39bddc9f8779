#include "levels/level09/level09_needs.h"

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "levels/level09/level09_clues.h"
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kFirst{1, 1};
constexpr FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};

// The trolley's wheels wait at "s2" from the start (the art runs into it by itself).
// A clip that waits at "s1" and opens from "p1" to its last frame, where its items lie.
#define OPENS(clip) {.path = clip, .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}}
// Numbered clips that fill with a piece: empty on frame 1, filled on their last.
#define HOLES(path, n, first) {.path = path, .count = n, .frames = 3, .labels = {"s1", first}, .labelFrames = {1, 2}, .w = 24, .h = 24}

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
// A view whose seeing is a lock's clue: its picture, drawn with its words (level09_clues.cpp).
constexpr ClipNeed kClueView[] = {{.path = "downbtn"}, {.path = "clue", .role = kit::ClipRole::Plain}};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

// The wire box: cover "s1", wires "s2", lever "s3", pulled by "p1" to "s4".
#define WIREBOX(p)                                                                                            \
    {.path = p, .frames = 6, .labels = {"s1", "s2", "s3", "p1", "s4"}, .labelFrames = {1, 2, 3, 4, 6}},       \
        {.path = p "/oc", .on = {1, 3}},                                                                      \
        {.path = p "/oc", .count = 4, .on = {2, 2}},                                                          \
        {.path = p "/a", .count = 4, .frames = 2, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {2, 2}, .w = 20, .h = 20}

constexpr ClipNeed kMain1[] = {{.path = "zoom1"}, WIREBOX("m1zoom1")};
constexpr ClipNeed kZoom1[] = {{.path = "downbtn"}, WIREBOX("m1zoom1")};

// --- station one
constexpr ClipNeed kDrawingBox[] = {{.path = "downbtn"}, 
    {.path = "m2zoom6", .frames = 6, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 6}},
    {.path = "m2zoom6/s1", .frames = 5, .on = kFirst, .role = kit::ClipRole::Dial},
    {.path = "m2zoom6/lock2", .frames = 2, .on = {1, 2}, .role = kit::ClipRole::Confirm},
    // n1 steps the dial on frame 1 and is the drawing's first point on frame 2
    {.path = "m2zoom6/n", .count = 7, .frames = 2, .on = {1, 2}, .w = 30, .h = 30},
    {.path = "m2zoom6/btn1", .on = {2, 2}, .role = kit::ClipRole::Button, .words = "Reset"},
    {.path = "m2zoom6/obj1", .on = kEnd},
    {.path = "m2zoom6/obj2", .on = kEnd},
};
// The ring i1 to i5 in a row, each outer place i6 to i10 under its partner; a turn moves every
// wheel one place to the right, the last to the first. Frames 1 to 5 are wheels 1 to 5, 6 empty.
constexpr const char* kWheelNumbers[] = {"1", "2", "3", "4", "5", nullptr};
constexpr double kWheelStep = 54, kRingY = 8, kOuterY = 70;
#define WHEEL_PLACE(k, col, row)                                                                       \
    {.path = "m2zoom20/i" #k, .frames = 6, .on = kFirst, .x = 8 + (col) * kWheelStep, .y = (row), .w = 44, \
     .h = 44, .frameWords = kWheelNumbers}
constexpr ClipNeed kWheelSwap[] = {{.path = "downbtn"}, 
    {.path = "m2zoom20", .frames = 4},
    WHEEL_PLACE(1, 0, kRingY), WHEEL_PLACE(2, 1, kRingY), WHEEL_PLACE(3, 2, kRingY), WHEEL_PLACE(4, 3, kRingY),
    WHEEL_PLACE(5, 4, kRingY), WHEEL_PLACE(6, 0, kOuterY), WHEEL_PLACE(7, 1, kOuterY), WHEEL_PLACE(8, 2, kOuterY),
    WHEEL_PLACE(9, 3, kOuterY), WHEEL_PLACE(10, 4, kOuterY),
    {.path = "m2zoom20/n1", .on = kFirst, .role = kit::ClipRole::Button, .words = "Turn the top row \u2192"},
    {.path = "m2zoom20/skip_btn", .on = kFirst},
    {.path = "m2zoom20/obj1", .on = kEnd},
};
constexpr ClipNeed kWheels[] = {{.path = "downbtn"}, 
    {.path = "m2zoom8", .frames = 2, .labels = {"s2", "s3"}, .labelFrames = {1, 2}},
    {.path = "m2zoom8/a", .count = 4, .frames = 3, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {1, 1}, .w = 24, .h = 24},
};
constexpr ClipNeed kLock3[] = {{.path = "downbtn"}, 
    OPENS("m2zoom3"), {.path = "m2zoom3/n", .count = 4, .frames = 11, .on = kFirst, .w = 30, .h = 30},
    {.path = "m2zoom3/obj1", .on = kEnd}, {.path = "m2zoom3/obj2", .on = kEnd},
    {.path = "lock1", .frames = 2},
};
constexpr ClipNeed kLock12[] = {{.path = "downbtn"}, 
    OPENS("m2zoom12"), {.path = "m2zoom12/n", .count = 4, .frames = 11, .on = kFirst, .w = 30, .h = 30},
    {.path = "m2zoom12/obj1", .on = kEnd},
    {.path = "lock2", .frames = 2},
};
constexpr ClipNeed kOpened4[] = {{.path = "downbtn"}, OPENS("m2zoom4"), {.path = "m2zoom4/obj1", .on = kEnd}};
constexpr ClipNeed kOpened7[] = {{.path = "downbtn"}, OPENS("m2zoom7"), {.path = "m2zoom7/obj1", .on = kEnd}};
constexpr ClipNeed kOpened9[] = {{.path = "downbtn"}, OPENS("m2zoom9")};
constexpr ClipNeed kOpened10[] = {{.path = "downbtn"}, OPENS("m2zoom10"), {.path = "m2zoom10/obj1", .on = kEnd}};
constexpr ClipNeed kOpened11[] = {{.path = "downbtn"}, OPENS("m2zoom11")};
constexpr ClipNeed kOpened14[] = {{.path = "downbtn"}, OPENS("m2zoom14"), {.path = "m2zoom14/obj1", .on = kEnd}};
constexpr ClipNeed kStaged13[] = {{.path = "downbtn"}, 
    {.path = "m2zoom13", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m2zoom13/obj1", .on = kEnd},
};

constexpr ClipNeed kMain2[] = {
    {.path = "zoom", .count = 7}, {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom12"}, {.path = "zoom13"},
    {.path = "zoom14"}, {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom18"},
    {.path = "zoom19"}, {.path = "zoom20"}, {.path = "zoom21"},
    OPENS("m2zoom3"), {.path = "m2zoom3/n", .count = 4, .frames = 11, .on = kFirst, .w = 12, .h = 12},
    {.path = "m2zoom3/obj1", .on = kEnd}, {.path = "m2zoom3/obj2", .on = kEnd}, {.path = "lock1", .frames = 2},
    OPENS("m2zoom4"), {.path = "m2zoom4/obj1", .on = kEnd},
    {.path = "m2zoom6", .frames = 6, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 6}},
    {.path = "m2zoom6/obj1", .on = kEnd}, {.path = "m2zoom6/obj2", .on = kEnd},
    OPENS("m2zoom7"), {.path = "m2zoom7/obj1", .on = kEnd},
    {.path = "m2zoom8", .frames = 2, .labels = {"s2", "s3"}, .labelFrames = {1, 2}},
    {.path = "m2zoom8/a", .count = 4, .frames = 3, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .on = {1, 1}, .w = 12, .h = 12},
    {.path = "m2zoom8/zoom8", .on = {1, 1}},
    OPENS("m2zoom9"), {.path = "m2zoom9/zoom9", .on = kFirst},
    OPENS("m2zoom10"), {.path = "m2zoom10/obj1", .on = kEnd},
    OPENS("m2zoom11"),
    OPENS("m2zoom12"), {.path = "m2zoom12/n", .count = 4, .frames = 11, .on = kFirst, .w = 12, .h = 12},
    {.path = "m2zoom12/obj1", .on = kEnd}, {.path = "lock2", .frames = 2},
    {.path = "m2zoom13", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m2zoom13/obj1", .on = kEnd},
    OPENS("m2zoom14"), {.path = "m2zoom14/obj1", .on = kEnd},
    {.path = "m2zoom15"}, {.path = "m2zoom16"}, {.path = "m2zoom17"}, {.path = "m2zoom18"},
    {.path = "m2zoom19"}, {.path = "m2zoom21"},
    {.path = "m2zoom20", .frames = 4}, {.path = "m2zoom20/obj1", .on = kEnd},
    {.path = "wheel3"}, {.path = "wheel3/obj1"}, {.path = "m2wheel4"},
    {.path = "m2trally", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m2trally/a1", .on = kFirst},
};

// --- station two
constexpr ClipNeed kStaged24[] = {{.path = "downbtn"}, 
    {.path = "m3zoom24", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m3zoom24/obj2", .on = {3, 5}}, {.path = "m3zoom24/obj1", .on = {5, 5}},
};
constexpr ClipNeed kRock[] = {{.path = "downbtn"}, 
    {.path = "m3zoom28", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4"}, .labelFrames = {1, 2, 3, 4, 5, 6, 7}},
};
constexpr ClipNeed kChain[] = {{.path = "downbtn"}, 
    {.path = "m3zoom33", .frames = 13,
     .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4", "p4", "s5", "p5", "s6", "p6", "s7"},
     .labelFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {.path = "m3zoom33/oc", .on = {3, 9}},
    {.path = "m3zoom33/obj1", .on = {13, 13}}, {.path = "m3zoom33/obj2", .on = {13, 13}},
};
constexpr ClipNeed kPath[] = {{.path = "downbtn"}, 
    {.path = "m3zoom34", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m3zoom34/n", .count = 31, .frames = 2, .on = {3, 3}, .w = 20, .h = 20},
    {.path = "m3zoom34/skip_btn", .on = {3, 3}},
    {.path = "m3zoom34/obj1", .on = {5, 5}},
};
constexpr ClipNeed kOpened25[] = {{.path = "downbtn"}, OPENS("m3zoom25"), {.path = "m3zoom25/obj1", .on = kEnd}};
constexpr ClipNeed kOpened27[] = {{.path = "downbtn"}, OPENS("m3zoom27"), {.path = "m3zoom27/obj1", .on = kEnd}, {.path = "m3zoom27/obj2", .on = kEnd}};
constexpr ClipNeed kOpened31[] = {{.path = "downbtn"}, OPENS("m3zoom31"), {.path = "m3zoom31/obj1", .on = kEnd}, {.path = "m3zoom31/obj2", .on = kEnd}};
constexpr ClipNeed kOpened32[] = {{.path = "downbtn"}, OPENS("m3zoom32"), {.path = "m3zoom32/obj1", .on = kEnd}};

constexpr ClipNeed kMain3[] = {
    {.path = "zoom22"}, {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom25"}, {.path = "zoom26"},
    {.path = "zoom27"}, {.path = "zoom29"}, {.path = "zoom30"}, {.path = "zoom31"}, {.path = "zoom32"},
    {.path = "zoom33"}, {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"},
    {.path = "main2"},
    {.path = "m3zoom28", .frames = 7, .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4"}, .labelFrames = {1, 2, 3, 4, 5, 6, 7}},
    {.path = "m3zoom28/zoom28", .on = {1, 6}}, {.path = "m3zoom28/main4", .on = {7, 7}},
    {.path = "m3zoom24", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m3zoom24/obj2", .on = {3, 5}}, {.path = "m3zoom24/obj1", .on = {5, 5}},
    OPENS("m3zoom25"), {.path = "m3zoom25/obj1", .on = kEnd},
    OPENS("m3zoom31"), {.path = "m3zoom31/obj1", .on = kEnd}, {.path = "m3zoom31/obj2", .on = kEnd},
    OPENS("m3zoom32"), {.path = "m3zoom32/obj1", .on = kEnd},
    {.path = "m3zoom33", .frames = 13,
     .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4", "p4", "s5", "p5", "s6", "p6", "s7"},
     .labelFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {.path = "m3zoom33/oc", .on = {3, 9}},
    {.path = "m3zoom33/obj1", .on = {13, 13}}, {.path = "m3zoom33/obj2", .on = {13, 13}},
    {.path = "m3zoom34", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "m3zoom34/obj1", .on = {5, 5}},
    OPENS("m3zoom27"), {.path = "m3zoom27/obj1", .on = kEnd}, {.path = "m3zoom27/obj2", .on = kEnd},
    {.path = "m3zoom22"}, {.path = "m3zoom23"}, {.path = "m3zoom26"}, {.path = "m3zoom29"}, {.path = "m3zoom30"},
    {.path = "m3zoom35"}, {.path = "m3zoom36"}, {.path = "m3zoom37"},
    {.path = "lever", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "door", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m3trally", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
};

// --- the passage
constexpr ClipNeed kDoor41[] = {{.path = "downbtn"}, 
    {.path = "m4zoom41", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m4zoom41/a", .count = 6, .frames = 2, .on = {2, 2}, .w = 24, .h = 24},
    {.path = "m4zoom41/obj1", .on = {3, 3}},
};
constexpr ClipNeed kPairs[] = {{.path = "downbtn"}, 
    {.path = "m4zoom44", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m4zoom44/n", .count = 18, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "m4zoom44/man1", .frames = 20, .on = kFirst}, {.path = "m4zoom44/man2", .frames = 20, .on = kFirst},
    {.path = "m4zoom44/skip_btn", .on = kFirst},
    {.path = "m4zoom44/obj1", .on = kEnd},
};
constexpr ClipNeed kHeads[] = {{.path = "downbtn"}, 
    {.path = "m4zoom49", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m4zoom49/a", .count = 5, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "m4zoom49/obj1", .on = kEnd},
};
constexpr ClipNeed kPhoto[] = {{.path = "downbtn"}, 
    {.path = "m4zoom50", .frames = 5, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 5}},
    {.path = "m4zoom50/a", .on = kFirst, .w = 80, .h = 40},
    {.path = "m4zoom50/a", .count = 2, .frames = 2, .on = kFirst, .w = 24, .h = 24},
    {.path = "m4zoom50/N", .count = 8, .frames = 8, .on = {2, 2}, .w = 30, .h = 30},
    {.path = "m4zoom50/obj1", .on = {5, 5}},
};
constexpr ClipNeed kOpened45[] = {{.path = "downbtn"}, OPENS("m4zoom45"), {.path = "m4zoom45/obj1", .on = kEnd}};
constexpr ClipNeed kOpened46[] = {{.path = "downbtn"}, OPENS("m4zoom46"), {.path = "m4zoom46/a1", .on = kFirst}, {.path = "m4zoom46/obj1", .on = kEnd}};

constexpr ClipNeed kMain4[] = {
    {.path = "zoom39"}, {.path = "zoom40"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"},
    {.path = "zoom44"}, {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"},
    {.path = "zoom49"}, {.path = "zoom50"}, {.path = "zoom51"}, {.path = "main3"},
    {.path = "leader", .frames = 1, .w = 60, .h = 40}, {.path = "leader/l1", .on = kFirst},
    {.path = "m4zoom41", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m4zoom41/obj1", .on = {3, 3}},
    {.path = "m4zoom44", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m4zoom44/obj1", .on = kEnd},
    OPENS("m4zoom45"), {.path = "m4zoom45/obj1", .on = kEnd},
    OPENS("m4zoom46"), {.path = "m4zoom46/obj1", .on = kEnd},
    {.path = "m4zoom49", .frames = 4, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m4zoom49/obj1", .on = kEnd},
    {.path = "m4zoom50", .frames = 5, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 5}},
    {.path = "m4zoom50/obj1", .on = {5, 5}},
    {.path = "m4zoom39"}, {.path = "m4zoom40"}, {.path = "m4zoom42"}, {.path = "m4zoom43"},
    {.path = "m4zoom47"}, {.path = "m4zoom48"}, {.path = "m4zoom51"},
};

// --- item close-ups
constexpr ClipNeed kIner1[] = {{.path = "closeBtn"}, OPENS("iner1mc")};
constexpr ClipNeed kIner2[] = {{.path = "closeBtn"}, OPENS("iner2mc"), {.path = "iner2mc/obj1", .on = kEnd}};
constexpr ClipNeed kIner3[] = {{.path = "closeBtn"}, OPENS("iner3mc")};
constexpr ClipNeed kIner4[] = {{.path = "closeBtn"}, OPENS("iner4mc")};
constexpr ClipNeed kIner5[] = {
    {.path = "closeBtn"},
    {.path = "iner5mc", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "iner5mc/obj1", .on = kEnd},
};
constexpr ClipNeed kIner6[] = {
    {.path = "closeBtn"},
    {.path = "iner6mc", .frames = 4, .labels = {"s1", "p1", "s2", "s3"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "iner6mc/a", .count = 6, .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .on = {3, 3}, .w = 20, .h = 20},
};
constexpr ClipNeed kIner7[] = {{.path = "closeBtn"}, OPENS("iner7mc"), {.path = "iner7mc/obj1", .on = kEnd}};

constexpr ClipNeed kP15[] = {{.path = "downbtn"}, {.path = "m2zoom15"}};
constexpr ClipNeed kP16[] = {{.path = "downbtn"}, {.path = "m2zoom16"}};
constexpr ClipNeed kP17[] = {{.path = "downbtn"}, {.path = "m2zoom17"}};
constexpr ClipNeed kP18[] = {{.path = "downbtn"}, {.path = "m2zoom18"}};
constexpr ClipNeed kP19[] = {{.path = "downbtn"}, {.path = "m2zoom19"}};
constexpr ClipNeed kP21[] = {{.path = "downbtn"}, {.path = "m2zoom21"}};
constexpr ClipNeed kP22[] = {{.path = "downbtn"}, {.path = "m3zoom22"}};
constexpr ClipNeed kP23[] = {{.path = "downbtn"}, {.path = "m3zoom23"}, {.path = "m3zoom23/obj1"}};
constexpr ClipNeed kP26[] = {{.path = "downbtn"}, {.path = "m3zoom26"}};
constexpr ClipNeed kP29[] = {{.path = "downbtn"}, {.path = "m3zoom29"}};
constexpr ClipNeed kP30[] = {{.path = "downbtn"}, {.path = "m3zoom30"}};
constexpr ClipNeed kP35[] = {{.path = "downbtn"}, {.path = "m3zoom35"}};
constexpr ClipNeed kP36[] = {{.path = "downbtn"}, {.path = "m3zoom36"}};
constexpr ClipNeed kP37[] = {{.path = "downbtn"}, {.path = "m3zoom37"}};
constexpr ClipNeed kP39[] = {{.path = "downbtn"}, {.path = "m4zoom39"}};
constexpr ClipNeed kP40[] = {{.path = "downbtn"}, {.path = "m4zoom40"}};
constexpr ClipNeed kP42[] = {{.path = "downbtn"}, {.path = "m4zoom42"}};
constexpr ClipNeed kP43[] = {{.path = "downbtn"}, {.path = "m4zoom43"}};
constexpr ClipNeed kP47[] = {{.path = "downbtn"}, {.path = "m4zoom47"}};
constexpr ClipNeed kP48[] = {{.path = "downbtn"}, {.path = "m4zoom48"}};
constexpr ClipNeed kP51[] = {{.path = "downbtn"}, {.path = "m4zoom51"}};

constexpr SceneNeeds kScenes[] = {
    {"main1", kMain1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4}, {"main5", {}},
    {"zoom1", kZoom1}, {"zoom2", kClueView}, {"zoom3", kLock3}, {"zoom4", kOpened4}, {"zoom5", kClueView},
    {"zoom6", kDrawingBox}, {"zoom7", kOpened7}, {"zoom8", kWheels}, {"zoom9", kOpened9},
    {"zoom10", kOpened10}, {"zoom11", kOpened11}, {"zoom12", kLock12}, {"zoom13", kStaged13},
    {"zoom14", kOpened14}, {"zoom15", kP15}, {"zoom16", kP16}, {"zoom17", kP17}, {"zoom18", kP18},
    {"zoom19", kP19}, {"zoom20", kWheelSwap}, {"zoom21", kP21}, {"zoom22", kP22}, {"zoom23", kP23},
    {"zoom24", kStaged24}, {"zoom25", kOpened25}, {"zoom26", kP26}, {"zoom27", kOpened27}, {"zoom28", kRock},
    {"zoom29", kP29}, {"zoom30", kP30}, {"zoom31", kOpened31}, {"zoom32", kOpened32}, {"zoom33", kChain},
    {"zoom34", kPath}, {"zoom35", kP35}, {"zoom36", kP36}, {"zoom37", kP37}, {"zoom39", kP39},
    {"zoom40", kP40}, {"zoom41", kDoor41}, {"zoom42", kP42}, {"zoom43", kP43}, {"zoom44", kPairs},
    {"zoom45", kOpened45}, {"zoom46", kOpened46}, {"zoom47", kP47}, {"zoom48", kP48}, {"zoom49", kHeads},
    {"zoom50", kPhoto}, {"zoom51", kP51},
    {"iner1", kIner1}, {"iner2", kIner2}, {"iner3", kIner3}, {"iner4", kIner4}, {"iner5", kIner5},
    {"iner6", kIner6}, {"iner7", kIner7},
};

constexpr const char* kSounds[] = {"sambric_click", "sambric_slide", "sambric_cboard", "itemcollect", "arrowsnd",
                                   "sambric_soundBg"};

// Every scene is in the one table above.
std::span<const SceneNeeds> allScenes() { return kScenes; }
constexpr kit::SceneNeedsGroup kSceneGroups[] = {allScenes};

}  // namespace

kit::LevelNeeds level09Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kSounds, .clues = clueNeeds()});
}

void registerLevel09Needs() { kit::registerLevelNeeds(kLevel, level09Needs); }

}  // namespace wm::levels::level09
