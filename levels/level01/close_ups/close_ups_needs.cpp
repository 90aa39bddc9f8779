// A restored clip is sent to its last frame, so its last step (and the reward oc) stands there; a
// clip opened by a click plays "a1" from frame 2, its hit area f on the shut frame only.
#include "levels/level01/close_ups/close_ups_needs.h"

namespace wm::levels::level01 {

namespace {

using kit::ClipNeed;
using kit::kLastFrame;

constexpr kit::FrameSpan kShut{1, 1};
constexpr kit::FrameSpan kOpen{kLastFrame, kLastFrame};
constexpr int kDialFrames = 11;  // dials rest on 1 to 10

constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

constexpr ClipNeed kCard[] = {
    {.path = "finer1_card", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer1_card/f", .on = kShut},
};
// A clue drawn in words over the frames its picture shows; a view without a clip of its own shows
// it alone.
constexpr kit::ClipRole kWords = kit::ClipRole::Plain;
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kWords}};

// The magazine: shut at "d", open at "a", read from "a1" to "c", which stands on the last frame.
// The reading lasts a second, long enough to read its code.
constexpr ClipNeed kMagazine[] = {
    {.path = "finer2_book", .frames = 30, .labels = {"d", "d1", "a", "a1", "b", "c"},
     .labelFrames = {1, 2, 4, 5, 7, 30}, .w = 200, .h = 150},
    {.path = "finer2_book/mc1", .on = kShut},
    {.path = "finer2_book/f", .on = {4, kLastFrame}},
    {.path = "finer2_book/clue", .on = {5, kLastFrame}, .w = 180, .h = 30, .role = kWords},
};
constexpr ClipNeed kBox[] = {
    {.path = "finer3_box", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer3_box/f", .on = kShut},
    {.path = "finer3_box/oc", .on = kOpen},
};
constexpr ClipNeed kGloves[] = {
    {.path = "finer5_gloves", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer5_gloves/f", .on = kShut},
};
constexpr ClipNeed kWalky[] = {
    {.path = "finer6_walky", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer6_walky/f", .on = kShut},
};
constexpr ClipNeed kBook[] = {{.path = "finer7_book", .frames = 8}};  // plays by itself
// The chain dropped on it at "a" plays "a1".
constexpr ClipNeed kWeight[] = {
    {.path = "finer9_weight", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "finer9_weight/f", .on = kShut},
    {.path = "finer9_weight/oc", .on = kOpen},
};
constexpr ClipNeed kCup[] = {
    {.path = "finer10_cup", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer10_cup/f", .on = kShut},
    {.path = "finer10_cup/oc", .on = kOpen},
};
constexpr ClipNeed kBoat[] = {
    {.path = "finer11_boat", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "finer11_boat/f", .on = kShut},
};
constexpr ClipNeed kNumLock[] = {
    {.path = "fmain11_numlock2", .frames = 8, .labels = {"s"}, .labelFrames = {2}, .w = 260, .h = 120},
    {.path = "fmain11_numlock2/N", .count = 4, .frames = kDialFrames, .on = kShut, .w = 20, .h = 20},
    {.path = "fmain11_numlock2/Lock1", .on = kShut},
    {.path = "fmain11_numlock2/oc", .on = kOpen},
};
// The Button dropped at "a" sets it at "b"; its button plays "b1" through "b2" (the clue) to "c".
// Its drawer shows the clue for a second.
constexpr ClipNeed kButtonBox[] = {
    {.path = "fmain9_box", .frames = 30, .labels = {"a", "b", "b1", "b2", "c"}, .labelFrames = {1, 2, 3, 5, 30}},
    {.path = "fmain9_box/f", .on = kShut},
    {.path = "fmain9_box/btn", .on = {2, kLastFrame}},
    {.path = "fmain9_box/clue", .on = {3, kLastFrame}, .w = 180, .h = 30, .role = kWords},
};
constexpr ClipNeed kGate[] = {
    {.path = "downbtn"},
    {.path = "fzoom64_gate", .frames = 8, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 160, .h = 200},
    {.path = "fzoom64_gate/f", .on = kShut},
    {.path = "fzoom64_key"},
    {.path = "fzoom64_key/oc"},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"iner1", kClose},  {"iner1", kCard},      {"iner2", kClose},  {"iner2", kMagazine},  {"iner3", kClose},
    {"iner3", kBox},    {"iner4", kClose},     {"iner4", kClue},     {"iner5", kClose},  {"iner5", kGloves},    {"iner6", kClose},
    {"iner6", kWalky},  {"iner7", kClose},     {"iner7", kBook},   {"iner8", kClose},     {"iner8", kClue},     {"iner9", kClose},
    {"iner9", kWeight}, {"iner10", kClose},    {"iner10", kCup},   {"iner11", kClose},    {"iner11", kBoat},
    {"iner12", kClose}, {"iner12", kNumLock},  {"iner13", kClose}, {"iner13", kButtonBox}, {"zoom64", kGate},
};

}  // namespace

std::span<const kit::SceneNeeds> itemCloseUpNeeds() { return kScenes; }

}  // namespace wm::levels::level01
