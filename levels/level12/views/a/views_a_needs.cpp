// Clips opened by a drop wait at "a" on frame 1 and play from "a1" on frame 2 to their last frame,
// where the item inside (oc) lies; their hit area f is on every frame. Staged clips stand one
// frame a label. Dials rest on frames 1 to 9.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/a/views_a.h"

namespace wm::levels::level12 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::kLastFrame;
using kit::SceneNeeds;

constexpr FrameSpan kFirst{1, 1};
constexpr FrameSpan kEnd{kLastFrame, kLastFrame};
constexpr int kDialFrames = 10;

#define WM_PICKUP(name) {.path = "downbtn"}, {.path = name}, {.path = name "/oc"}
#define WM_DROPPED(name, count)                                                                   \
    {.path = "downbtn"}, {.path = name, .frames = count, .labels = {"a", "a1"}, .labelFrames = {1, 2}, \
                          .w = 200, .h = 140},                                                    \
        {.path = name "/f"}, {.path = name "/oc", .on = kEnd}

constexpr ClipNeed kHead[] = {WM_PICKUP("fzoom1_head")};
constexpr ClipNeed kWood[] = {WM_PICKUP("fzoom2_wood")};
constexpr ClipNeed kSawHead[] = {WM_PICKUP("fzoom4_sawhead")};
constexpr ClipNeed kTable[] = {WM_PICKUP("fzoom13_table")};
constexpr ClipNeed kCloth[] = {WM_PICKUP("fzoom17_cloth")};
constexpr ClipNeed kBowl[] = {WM_PICKUP("fzoom18_bowl")};

constexpr ClipNeed kWoodAnim[] = {WM_DROPPED("fzoom3_woodanim", 6)};
constexpr ClipNeed kGrill[] = {WM_DROPPED("fzoom8_grill", 6)};
constexpr ClipNeed kPhoto[] = {WM_DROPPED("fzoom9_photo", 14)};       // the scraper back at 12
constexpr ClipNeed kBowlKey[] = {WM_DROPPED("fzoom10_bowl", 6)};
constexpr ClipNeed kFishTank[] = {WM_DROPPED("fzoom16_fishtank", 28)};  // the hammer back at 26
constexpr ClipNeed kDust[] = {WM_DROPPED("fzoom20_dust", 6)};
constexpr ClipNeed kKeyhole[] = {
    {.path = "downbtn"},
    {.path = "fzoom15_keyhole", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fzoom15_keyhole/f", .w = 90, .h = 70},
};

constexpr ClipNeed kDrawer7[] = {
    {.path = "downbtn"},
    {.path = "fzoom7_draw1", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fzoom7_draw1/N", .count = 4, .frames = kDialFrames, .on = kFirst, .w = 30, .h = 30},
    {.path = "fzoom7_draw1/lock1", .on = kFirst},
    {.path = "fzoom7_draw1/oc", .on = kEnd},
};

// --- staged clips: a stage, then its transition, one frame each; the last stage is the last frame
constexpr ClipNeed kWay[] = {
    {.path = "downbtn"},
    {.path = "fzoom5_wayanim", .frames = 6, .labels = {"a", "a1", "a2", "b", "b1", "c"},
     .labelFrames = {1, 2, 3, 4, 5, 6}},
    {.path = "fzoom5_wayanim/f", .w = 90, .h = 70},
};
constexpr ClipNeed kCup11[] = {
    {.path = "downbtn"},
    {.path = "fzoom11_cup1", .frames = 4, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "fzoom11_cup1/puz", .on = kFirst, .w = 80, .h = 60},
    {.path = "fzoom11_cup1/N", .count = 4, .frames = kDialFrames, .on = {2, 2}, .w = 30, .h = 30},
    {.path = "fzoom11_cup1/lock1", .on = {2, 2}},
    {.path = "fzoom11_cup1/oc", .on = kEnd},
};
constexpr ClipNeed kVentilator[] = {
    {.path = "downbtn"},
    {.path = "fzoom14_ventilator", .frames = 6, .labels = {"a", "a1", "a2", "b", "b1", "c"},
     .labelFrames = {1, 2, 3, 4, 5, 6}},
    {.path = "fzoom14_ventilator/f", .w = 90, .h = 70},
    {.path = "fzoom14_ventilator/oc", .on = kEnd},
};
constexpr ClipNeed kIceCube[] = {
    {.path = "downbtn"},
    {.path = "fzoom19_icecube", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom19_icecube/f", .w = 90, .h = 70},
    {.path = "fzoom19_icecube/oc", .on = kEnd},
};
constexpr ClipNeed kCup25[] = {
    {.path = "downbtn"},
    {.path = "fzoom25_cup", .frames = 6, .labels = {"a", "a1", "a2", "b", "b1", "c"},
     .labelFrames = {1, 2, 3, 4, 5, 6}},
    {.path = "fzoom25_cup/f", .w = 90, .h = 70},
    {.path = "fzoom25_cup/oc", .on = kEnd},
};

// --- the small puzzles
constexpr ClipNeed kPaper[] = {
    {.path = "downbtn"},
    {.path = "fzoom6_paperanim", .frames = 2},
    {.path = "fzoom6_paperanim/m", .count = 4, .on = kFirst, .w = 50, .h = 50},
    {.path = "fzoom6_paperanim/i", .count = 4, .frames = 4, .on = kFirst, .w = 30, .h = 30},
};
constexpr ClipNeed kSocket[] = {
    {.path = "downbtn"},
    {.path = "fzoom23_symbolhit", .frames = 4},
    {.path = "fzoom23_symbolhit/i", .count = 4, .frames = 3, .on = kFirst, .w = 40, .h = 40},
    {.path = "fzoom23_symbolhit/oc", .on = kEnd},
};
constexpr ClipNeed kRecorder[] = {
    {.path = "downbtn"},
    {.path = "fzoom24_taperecord", .frames = 4, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "fzoom24_taperecord/wire", .frames = 2, .on = kFirst},
    {.path = "fzoom24_taperecord/f", .on = {2, 2}, .w = 90, .h = 60},
    {.path = "fzoom24_taperecord/chesld", .frames = 5, .on = kEnd},
    {.path = "fzoom24_taperecord/S", .count = 7, .frames = 2, .on = kEnd, .w = 34, .h = 34},
};
constexpr ClipNeed kBack[] = {{.path = "downbtn"}};

#undef WM_PICKUP
#undef WM_DROPPED

constexpr SceneNeeds kScenes[] = {
    {"zoom1", kHead},        {"zoom2", kWood},       {"zoom3", kWoodAnim},    {"zoom4", kSawHead},
    {"zoom5", kWay},         {"zoom6", kPaper},      {"zoom7", kDrawer7},     {"zoom8", kGrill},
    {"zoom9", kPhoto},       {"zoom10", kBowlKey},   {"zoom11", kCup11},      {"zoom13", kTable},
    {"zoom14", kVentilator}, {"zoom15", kKeyhole},   {"zoom16", kFishTank},   {"zoom17", kCloth},
    {"zoom18", kBowl},       {"zoom19", kIceCube},   {"zoom20", kDust},       {"zoom21", kBack},
    {"zoom23", kSocket},     {"zoom24", kRecorder},  {"zoom25", kCup25},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> viewSceneNeedsA() { return kScenes; }
std::span<const char* const> viewSoundsA() { return kSounds; }

}  // namespace wm::levels::level12
