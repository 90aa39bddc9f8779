// As in the first close views: clips opened by a drop wait at "a" and play from "a1" to their
// last frame, where the items inside lie; staged clips stand one frame a label, their click and
// hit areas f and g on every frame. Dials rest on frames 1 to 9; the bricks' two-frame dials on 1.
#include "levels/level12/tables/sounds.h"
#include "levels/level12/views/b/views_b.h"

namespace wm::levels::level12 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::kLastFrame;
using kit::SceneNeeds;

constexpr FrameSpan kFirst{1, 1};
constexpr FrameSpan kEnd{kLastFrame, kLastFrame};
constexpr int kDialFrames = 10;

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};
// zoom34 holds nothing but the clue of zoom35's drawer (level12_clues.cpp)
constexpr ClipNeed kClue34[] = {{.path = "downbtn"}, {.path = "clue", .role = kit::ClipRole::Plain}};

constexpr ClipNeed kDrawer26[] = {
    {.path = "downbtn"},
    {.path = "fzoom26_draw1", .frames = 4, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "fzoom26_draw1/N", .count = 4, .frames = kDialFrames, .on = {2, 2}, .w = 30, .h = 30},
    {.path = "fzoom26_draw1/lock1", .on = {2, 2}},
    {.path = "fzoom26_draw1/oc", .on = kEnd},
};
constexpr ClipNeed kLevers[] = {
    {.path = "downbtn"},
    {.path = "fzoom27_movep", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom27_movep/f", .on = kFirst, .w = 90, .h = 60},
    {.path = "fzoom27_movep/a1", .frames = 8, .on = {3, 3}, .w = 50, .h = 50},
    {.path = "fzoom27_movep/a2", .frames = 8, .on = {3, 3}, .w = 50, .h = 50},
    {.path = "fzoom27_movep/oc", .on = kEnd},
};
constexpr ClipNeed kDog[] = {
    {.path = "downbtn"},
    {.path = "fzoom28_dog", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fzoom28_dog/f", .on = kFirst, .w = 90, .h = 70},
    {.path = "fzoom28_dog/oc1", .on = kEnd},
    {.path = "fzoom28_dog/oc2", .on = kEnd},
};
constexpr ClipNeed kCutter[] = {{.path = "downbtn"}, {.path = "fzoom29_cutter"}, {.path = "fzoom29_cutter/oc"}};
constexpr ClipNeed kHanger[] = {
    {.path = "downbtn"},
    {.path = "fzoom30_hanger", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fzoom30_hanger/f", .on = kFirst, .w = 90, .h = 70},
    {.path = "fzoom30_hanger/oc", .on = kEnd},
};
constexpr ClipNeed kCandle[] = {{.path = "downbtn"}, {.path = "fzoom31_candle"}, {.path = "fzoom31_candle/oc"}};
constexpr ClipNeed kKeyCup[] = {
    {.path = "downbtn"},
    {.path = "fzoom32_keycup", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom32_keycup/f", .w = 90, .h = 70},
    {.path = "fzoom32_keycup/oc", .on = kEnd},
};
constexpr ClipNeed kDrawer35[] = {
    {.path = "downbtn"},
    {.path = "fzoom35_draw1", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fzoom35_draw1/N", .count = 4, .frames = kDialFrames, .on = kFirst, .w = 30, .h = 30},
    {.path = "fzoom35_draw1/lock1", .on = kFirst},
    {.path = "fzoom35_draw1/oc", .on = kEnd},
};
constexpr ClipNeed kPlayer[] = {
    {.path = "downbtn"},
    {.path = "fzoom36_player", .frames = 9, .labels = {"a", "a1", "e", "e1", "b", "b1", "c", "c1", "d"},
     .labelFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.path = "fzoom36_player/f", .w = 90, .h = 60},
    {.path = "fzoom36_player/g", .on = {7, 7}, .w = 60, .h = 50},
    {.path = "fzoom36_player/oc", .on = kEnd},
};
constexpr ClipNeed kSlideCup[] = {
    {.path = "downbtn"},
    {.path = "fzoom37_slidecup", .frames = 5, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4, 5}},
    {.path = "fzoom37_slidecup/f", .w = 90, .h = 70},
};
constexpr ClipNeed kBricks[] = {
    {.path = "downbtn"},
    {.path = "fzoom38_bricks", .frames = 4, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "fzoom38_bricks/puz", .on = kFirst, .w = 80, .h = 60},
    {.path = "fzoom38_bricks/N", .count = 16, .frames = 3, .on = {2, 2}, .w = 28, .h = 28},
    {.path = "fzoom38_bricks/oc", .on = kEnd},
    {.path = "fzoom38_bricks/oc2", .on = kEnd},
};
constexpr ClipNeed kSand[] = {
    {.path = "downbtn"},
    {.path = "fzoom40_sand", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fzoom40_sand/f", .on = kFirst, .w = 90, .h = 70},
    {.path = "fzoom40_sand/oc", .on = kEnd},
};

constexpr ClipNeed kHammerWood[] = {
    {.path = "closeBtn"},
    {.path = "finer1_wood", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "finer1_wood/f", .on = kFirst, .w = 90, .h = 70},
    {.path = "finer1_wood/oc", .on = kEnd},
};
constexpr ClipNeed kMirror[] = {
    {.path = "closeBtn"},
    {.path = "finer2_mirror", .frames = 4, .labels = {"a", "a1", "b", "c"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "finer2_mirror/f", .on = kFirst, .w = 90, .h = 70},
};
constexpr ClipNeed kChainWeight[] = {
    {.path = "closeBtn"},
    {.path = "finer5_chainweight", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "finer5_chainweight/f", .on = kFirst, .w = 90, .h = 70},
    {.path = "finer5_chainweight/oc1", .on = kEnd},
    {.path = "finer5_chainweight/oc2", .on = kEnd},
};
constexpr ClipNeed kTorch[] = {{.path = "closeBtn"}, {.path = "finer9_torch", .frames = 4}};
constexpr ClipNeed kBox[] = {
    {.path = "closeBtn"},
    {.path = "finer10_box", .frames = 7, .labels = {"a", "a1", "b", "b1", "c", "c1", "d"},
     .labelFrames = {1, 2, 3, 4, 5, 6, 7}},
    {.path = "finer10_box/f", .w = 90, .h = 70},
    {.path = "finer10_box/oc", .on = kEnd},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom26", kDrawer26}, {"zoom27", kLevers},   {"zoom28", kDog},      {"zoom29", kCutter},
    {"zoom30", kHanger},   {"zoom31", kCandle},   {"zoom32", kKeyCup},   {"zoom34", kClue34},
    {"zoom35", kDrawer35}, {"zoom36", kPlayer},   {"zoom37", kSlideCup}, {"zoom38", kBricks},
    {"zoom39", kBack},     {"zoom40", kSand},     {"zoom43", kBack},     {"zoom44", kBack},
    {"iner1", kHammerWood}, {"iner2", kMirror},   {"iner4", kClose},     {"iner5", kChainWeight},
    {"iner8", kClose},     {"iner9", kTorch},     {"iner10", kBox},
};

constexpr const char* kSounds[] = {kSlide};

}  // namespace

std::span<const SceneNeeds> viewSceneNeedsB() { return kScenes; }
std::span<const char* const> viewSoundsB() { return kSounds; }

}  // namespace wm::levels::level12
