#include "levels/level11/puzzles/wheel_and_grid_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using kit::ClipRole;

constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
constexpr ClipNeed kBack[] = {{.path = "downbtn"}};

// clang-format off
// covered on frame 1, the wheels on frame 2, solved on the last (the wheel is taken in main5)
constexpr ClipNeed kWheels52[] = {
    {.path = "puzzle_clip2", .frames = 3},
    {.path = "puzzle_clip2/i", .count = 18, .frames = 12, .on = {2, 2}, .w = 30, .h = 30, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/n1", .on = {2, 2}, .role = ClipRole::Button, .words = "Turn wheel 1"},
    {.path = "puzzle_clip2/n2", .on = {2, 2}, .role = ClipRole::Button, .words = "Turn wheel 2"},
    {.path = "puzzle_clip2/n3", .on = {2, 2}, .role = ClipRole::Button, .words = "Turn wheel 3"},
    {.path = "puzzle_clip2/left_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Move from wheel 1"},
    {.path = "puzzle_clip2/right_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Move from wheel 3"},
    {.path = "puzzle_clip2/obj37", .on = kEnd},
};
// closed, the button fitted, the grid on "a1" (frame 3), then the solved animation to the key
constexpr ClipNeed kGrid59[] = {
    {.path = "puzzle_sclip2", .frames = 8, .labels = {"a1"}, .labelFrames = {3}},
    {.path = "puzzle_sclip2/as1", .on = {3, 3}},
    {.path = "puzzle_sclip2/as1/n", .count = 60, .frames = 5, .w = 18, .h = 18, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/s1", .frames = 3, .role = ClipRole::Button, .words = "Pair 1"},
    {.path = "puzzle_sclip2/as1/s2", .frames = 3, .role = ClipRole::Button, .words = "Pair 2"},
    {.path = "puzzle_sclip2/as1/s3", .frames = 3, .role = ClipRole::Button, .words = "Pair 3"},
    {.path = "puzzle_sclip2/as1/s4", .frames = 3, .role = ClipRole::Button, .words = "Pair 4"},
    {.path = "puzzle_sclip2/as1/R1", .role = ClipRole::Button, .words = "Up"},
    {.path = "puzzle_sclip2/as1/R2", .role = ClipRole::Button, .words = "Right"},
    {.path = "puzzle_sclip2/as1/R3", .role = ClipRole::Button, .words = "Down"},
    {.path = "puzzle_sclip2/as1/R4", .role = ClipRole::Button, .words = "Left"},
    {.path = "puzzle_sclip2/obj64", .on = kEnd},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom52", kBack}, {"zoom52", kWheels52}, {"zoom59", kBack}, {"zoom59", kGrid59},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> wheelAndGridNeeds() { return kScenes; }

}  // namespace wm::levels::level11
