#include "levels/level11/puzzles/wheel_and_grid_needs.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using kit::ClipRole;

constexpr kit::FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
constexpr ClipNeed kBack[] = {{.path = "downbtn"}};

// clang-format off
// covered on frame 1, the wheels on frame 2, solved on the last (the wheel is taken in main5);
// each wheel's place 3 stands on its right and place 6 on its left, so the transfer places face
// each other
constexpr ClipNeed kWheels52[] = {
    {.path = "puzzle_clip2", .frames = 3, .x = 170, .y = 30, .w = 460, .h = 245},
    {.path = "puzzle_clip2/i1", .frames = 12, .on = {2, 2}, .x = 31, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i2", .frames = 12, .on = {2, 2}, .x = 83, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i3", .frames = 12, .on = {2, 2}, .x = 109, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i4", .frames = 12, .on = {2, 2}, .x = 83, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i5", .frames = 12, .on = {2, 2}, .x = 31, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i6", .frames = 12, .on = {2, 2}, .x = 5, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i7", .frames = 12, .on = {2, 2}, .x = 181, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i8", .frames = 12, .on = {2, 2}, .x = 233, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i9", .frames = 12, .on = {2, 2}, .x = 259, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i10", .frames = 12, .on = {2, 2}, .x = 233, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i11", .frames = 12, .on = {2, 2}, .x = 181, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i12", .frames = 12, .on = {2, 2}, .x = 155, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i13", .frames = 12, .on = {2, 2}, .x = 331, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i14", .frames = 12, .on = {2, 2}, .x = 383, .y = 12, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i15", .frames = 12, .on = {2, 2}, .x = 409, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i16", .frames = 12, .on = {2, 2}, .x = 383, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i17", .frames = 12, .on = {2, 2}, .x = 331, .y = 102, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/i18", .frames = 12, .on = {2, 2}, .x = 305, .y = 57, .w = 26, .h = 26, .role = ClipRole::Plain},
    {.path = "puzzle_clip2/n1", .on = {2, 2}, .x = 30, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 1"},
    {.path = "puzzle_clip2/n2", .on = {2, 2}, .x = 180, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 2"},
    {.path = "puzzle_clip2/n3", .on = {2, 2}, .x = 330, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 3"},
    {.path = "puzzle_clip2/left_btn", .on = {2, 2}, .x = 75, .y = 195, .w = 140, .h = 30, .role = ClipRole::Button, .words = "Move from wheel 1"},
    {.path = "puzzle_clip2/right_btn", .on = {2, 2}, .x = 225, .y = 195, .w = 140, .h = 30, .role = ClipRole::Button, .words = "Move from wheel 3"},
    {.path = "puzzle_clip2/obj37", .on = kEnd, .x = 200, .y = 90},
};
// closed, the button fitted, the grid on "a1" (frame 3), then the solved animation to the key;
// the cells stand where the two mazes draw them
constexpr ClipNeed kGrid59[] = {
    {.path = "puzzle_sclip2", .frames = 8, .labels = {"a1"}, .labelFrames = {3}, .x = 130, .y = 30, .w = 540, .h = 255},
    {.path = "puzzle_sclip2/as1", .on = {3, 3}, .x = 4, .y = 4, .w = 530, .h = 245},
    {.path = "puzzle_sclip2/as1/n1", .frames = 5, .x = 66, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n2", .frames = 5, .x = 110, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n3", .frames = 5, .x = 132, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n4", .frames = 5, .x = 154, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n5", .frames = 5, .x = 176, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n6", .frames = 5, .x = 198, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n7", .frames = 5, .x = 220, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n8", .frames = 5, .x = 22, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n9", .frames = 5, .x = 44, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n10", .frames = 5, .x = 66, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n11", .frames = 5, .x = 110, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n12", .frames = 5, .x = 132, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n13", .frames = 5, .x = 154, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n14", .frames = 5, .x = 176, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n15", .frames = 5, .x = 198, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n16", .frames = 5, .x = 220, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n17", .frames = 5, .x = 0, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n18", .frames = 5, .x = 22, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n19", .frames = 5, .x = 66, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n20", .frames = 5, .x = 110, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n21", .frames = 5, .x = 220, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n22", .frames = 5, .x = 242, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n23", .frames = 5, .x = 22, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n24", .frames = 5, .x = 66, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n25", .frames = 5, .x = 110, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n26", .frames = 5, .x = 198, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n27", .frames = 5, .x = 220, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n28", .frames = 5, .x = 242, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n29", .frames = 5, .x = 22, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n30", .frames = 5, .x = 66, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n31", .frames = 5, .x = 88, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n32", .frames = 5, .x = 110, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n33", .frames = 5, .x = 198, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n34", .frames = 5, .x = 220, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n35", .frames = 5, .x = 242, .y = 88, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n36", .frames = 5, .x = 220, .y = 110, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n37", .frames = 5, .x = 290, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n38", .frames = 5, .x = 312, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n39", .frames = 5, .x = 334, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n40", .frames = 5, .x = 356, .y = 0, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n41", .frames = 5, .x = 198, .y = 132, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n42", .frames = 5, .x = 220, .y = 132, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n43", .frames = 5, .x = 264, .y = 132, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n44", .frames = 5, .x = 290, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n45", .frames = 5, .x = 312, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n46", .frames = 5, .x = 356, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n47", .frames = 5, .x = 378, .y = 22, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n48", .frames = 5, .x = 198, .y = 154, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n49", .frames = 5, .x = 220, .y = 154, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n50", .frames = 5, .x = 242, .y = 154, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n51", .frames = 5, .x = 264, .y = 154, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n52", .frames = 5, .x = 378, .y = 44, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n53", .frames = 5, .x = 264, .y = 176, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n54", .frames = 5, .x = 312, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n55", .frames = 5, .x = 334, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n56", .frames = 5, .x = 356, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n57", .frames = 5, .x = 378, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n58", .frames = 5, .x = 400, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n59", .frames = 5, .x = 422, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/n60", .frames = 5, .x = 444, .y = 66, .w = 20, .h = 20, .role = ClipRole::Plain},
    {.path = "puzzle_sclip2/as1/s1", .frames = 3, .x = 0, .y = 210, .w = 64, .h = 30, .role = ClipRole::Button, .words = "Pair 1"},
    {.path = "puzzle_sclip2/as1/s2", .frames = 3, .x = 70, .y = 210, .w = 64, .h = 30, .role = ClipRole::Button, .words = "Pair 2"},
    {.path = "puzzle_sclip2/as1/s3", .frames = 3, .x = 140, .y = 210, .w = 64, .h = 30, .role = ClipRole::Button, .words = "Pair 3"},
    {.path = "puzzle_sclip2/as1/s4", .frames = 3, .x = 210, .y = 210, .w = 64, .h = 30, .role = ClipRole::Button, .words = "Pair 4"},
    {.path = "puzzle_sclip2/as1/R1", .x = 290, .y = 210, .w = 46, .h = 30, .role = ClipRole::Button, .words = "Up"},
    {.path = "puzzle_sclip2/as1/R2", .x = 340, .y = 210, .w = 46, .h = 30, .role = ClipRole::Button, .words = "Right"},
    {.path = "puzzle_sclip2/as1/R3", .x = 390, .y = 210, .w = 46, .h = 30, .role = ClipRole::Button, .words = "Down"},
    {.path = "puzzle_sclip2/as1/R4", .x = 440, .y = 210, .w = 46, .h = 30, .role = ClipRole::Button, .words = "Left"},
    {.path = "puzzle_sclip2/obj64", .on = kEnd},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom52", kBack}, {"zoom52", kWheels52}, {"zoom59", kBack}, {"zoom59", kGrid59},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> wheelAndGridNeeds() { return kScenes; }

}  // namespace wm::levels::level11
