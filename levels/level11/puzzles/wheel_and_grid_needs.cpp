#include <deque>
#include <string>
#include <vector>

#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/twin_grid.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;
using kit::ClipRole;

constexpr kit::FrameSpan kWheelsOn{2, 2};

// covered on frame 1, the wheels on frame 2, solved on the last (the wheel is taken in main5); the
// wheels' places i1 to i18 stand round three wheels side by side, place 3 on a wheel's right and
// place 6 on its left, so the transfer places face each other
constexpr double kWheelPitch = 150;
constexpr double kPlaceX[] = {31, 83, 109, 83, 31, 5}, kPlaceY[] = {12, 12, 57, 102, 102, 57};

// clang-format off
constexpr ClipNeed kWheelButtons[] = {
    {.path = "puzzle_clip2", .frames = 3, .x = 170, .y = 55, .w = 460, .h = 245},
    {.path = "puzzle_clip2/n1", .on = kWheelsOn, .x = 30, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 1"},
    {.path = "puzzle_clip2/n2", .on = kWheelsOn, .x = 180, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 2"},
    {.path = "puzzle_clip2/n3", .on = kWheelsOn, .x = 330, .y = 150, .w = 80, .h = 30, .role = ClipRole::Button, .words = "Turn wheel 3"},
    {.path = "puzzle_clip2/left_btn", .on = kWheelsOn, .x = 75, .y = 195, .w = 140, .h = 30, .role = ClipRole::Button, .words = "Move from wheel 1"},
    {.path = "puzzle_clip2/right_btn", .on = kWheelsOn, .x = 225, .y = 195, .w = 140, .h = 30, .role = ClipRole::Button, .words = "Move from wheel 3"},
    {.path = "puzzle_clip2/obj37", .on = kEnd, .x = 200, .y = 90},
};
// clang-format on

std::span<const ClipNeed> wheelNeeds() {
    static const std::vector<ClipNeed> needs = [] {
        static std::deque<std::string> paths;
        std::vector<ClipNeed> n{kWheelButtons[0]};
        for (int k = 0; k < 18; ++k) {
            const char* path = paths.emplace_back("puzzle_clip2/i" + std::to_string(k + 1)).c_str();
            n.push_back({.path = path, .frames = 12, .on = kWheelsOn, .x = kPlaceX[k % 6] + k / 6 * kWheelPitch,
                         .y = kPlaceY[k % 6], .w = 26, .h = 26, .role = ClipRole::Dial});
        }
        n.insert(n.end(), std::begin(kWheelButtons) + 1, std::end(kWheelButtons));
        return n;
    }();
    return needs;
}

// closed, the button fitted, the grid on "a1" (frame 3), then the solved animation to the key;
// the cells stand where the two mazes' layouts draw them, a step of 22 apart, the second maze to
// the right of the first, each over a floor tile of its own (art only; a goal cell's floor shows
// the pair it waits for), and show only while a piece is on them; a piece shows the number of its
// pair (pictures 2 to 5 are pairs 1 to 4)
constexpr double kCellPitch = 22, kSecondMazeX = 290;
constexpr const char* kPairWords[] = {nullptr, "1", "2", "3", "4"};

// clang-format off
constexpr ClipNeed kGridFrame[] = {
    {.path = "puzzle_sclip2", .frames = 8, .labels = {"a1"}, .labelFrames = {3}, .x = 130, .y = 52, .w = 540, .h = 255},
    {.path = "puzzle_sclip2/as1", .on = {3, 3}, .x = 4, .y = 4, .w = 530, .h = 245},
};
constexpr ClipNeed kGridButtons[] = {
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
// clang-format on

std::span<const ClipNeed> gridNeeds() {
    static const std::vector<ClipNeed> needs = [] {
        static std::deque<std::string> paths;
        struct Place {
            double x = 0, y = 0;
            const char* goal = nullptr;  // the pair whose goal the cell is
        };
        std::vector<Place> at(kTwinCells + 1);
        double left = 0;
        for (const kit::GridLayout& layout : twinGridLayouts()) {
            for (size_t k = 0; k < layout.cells.size(); ++k)
                if (const int cell = layout.cells[k]; cell > 0 && cell <= kTwinCells)
                    at[cell] = {left + k % layout.width * kCellPitch, k / layout.width * kCellPitch};
            left = kSecondMazeX;
        }
        for (const kit::CellPicture& g : twinGrid().goal) at[g.cell].goal = kPairWords[g.picture - 1];
        std::vector<ClipNeed> n(std::begin(kGridFrame), std::end(kGridFrame));
        for (int c = 1; c <= kTwinCells; ++c)
            n.push_back({.path = paths.emplace_back("puzzle_sclip2/as1/floor" + std::to_string(c)).c_str(), .x = at[c].x,
                         .y = at[c].y, .w = 20, .h = 20, .role = ClipRole::Plain, .words = at[c].goal});
        for (int c = 1; c <= kTwinCells; ++c)
            n.push_back({.path = paths.emplace_back("puzzle_sclip2/as1/n" + std::to_string(c)).c_str(), .frames = 5,
                         .shownFrom = 2, .x = at[c].x + 3, .y = at[c].y + 3, .w = 14, .h = 14, .role = ClipRole::Plain,
                         .frameWords = kPairWords});
        n.insert(n.end(), std::begin(kGridButtons), std::end(kGridButtons));
        return n;
    }();
    return needs;
}

}  // namespace

std::span<const kit::SceneNeeds> wheelAndGridNeeds() {
    static const kit::SceneNeeds scenes[] = {
        {"zoom52", wheelNeeds()},
        {"zoom59", gridNeeds()},
    };
    return scenes;
}

}  // namespace wm::levels::level11
