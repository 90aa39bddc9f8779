#include "levels/level11/puzzles/hex_and_slides_needs.h"

#include <string>
#include <vector>

#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/hex_board.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

constexpr kit::FrameSpan kBoard{2, 2};

// The hex board: frame 1 the board, then the solved animation, the lever on the last frame. The
// cells stand in a honeycomb, each row of five in the gaps of the rows of six beside it; a cell's
// marker m shows the cells chosen as a move's target. The board stands clear of the bar below
// the scene, its skip button beside it; a cell shows its piece's kind, an empty cell nothing.
constexpr double kCell = 36, kPitch = 44, kRowPitch = 40;
constexpr double kBoardWidth = 6 * kPitch + 10, kBoardHeight = 6 * kRowPitch + 10;
constexpr const char* kPieceKinds[] = {nullptr, "1", "2", "3", "4"};

std::span<const ClipNeed> hexBoardNeeds() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        for (int k = 1; k <= kHexCells; ++k) p.push_back("puzzle_clip1/N" + std::to_string(k));
        for (int k = 1; k <= kHexCells; ++k) p.push_back("puzzle_clip1/N" + std::to_string(k) + "/m");
        return p;
    }();
    static const std::vector<ClipNeed> needs = [] {
        std::vector<ClipNeed> n{{.path = "puzzle_clip1", .frames = 4, .x = 4, .y = 66, .w = kBoardWidth + 110, .h = kBoardHeight}};
        int k = 0;
        for (int row = 0; row < 6; ++row) {
            const bool six = row % 2 == 0;
            for (int place = 0; place < (six ? 6 : 5); ++place, ++k) {
                const double x = 5 + place * kPitch + (six ? 0 : kPitch / 2), y = 5 + row * kRowPitch;
                n.push_back({.path = paths[k].c_str(), .frames = 5, .on = kFirst, .x = x, .y = y, .w = kCell, .h = kCell,
                             .frameWords = kPieceKinds});
            }
        }
        for (int k = 0; k < kHexCells; ++k)
            n.push_back({.path = paths[kHexCells + k].c_str(), .frames = 2, .x = 2, .y = 2, .w = 8, .h = 8, .role = kit::ClipRole::Plain});
        n.push_back({.path = "puzzle_clip1/skip_btn", .on = kFirst, .x = kBoardWidth + 10, .y = 5});
        n.push_back({.path = "puzzle_clip1/obj22", .on = kEnd});
        // the hint button: closed (s1), offered (s2, its open button), open (s3, its close)
        // (beside the board, its words on a page while it is open)
        n.push_back({.path = "hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3},
                     .x = kBoardWidth + 110 + 12, .y = 66});
        n.push_back({.path = "hint_btn/page", .on = {3, 3}});
        n.push_back({.path = "hint_btn/btn1", .on = {2, 2}});
        n.push_back({.path = "hint_btn/btn", .on = {3, 3}});
        return n;
    }();
    return needs;
}

// A slide's tile shows its picture's number; the empty place (picture 1) shows nothing.
constexpr const char* kSlidePictures[] = {nullptr, "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};

// clang-format off
// zoom63: a cover on frame 1 (its tap plays from "a1"), the board on frame 2 with its own skip and
// hint buttons (one button opens and closes the hint), the key on the last frame.
constexpr ClipNeed kZoom63[] = {
    {.path = "puzzle_clip3", .frames = 5, .labels = {"a1"}, .labelFrames = {1}, .w = 560},  // the tiles in a row, the hint below
    {.path = "puzzle_clip3/i", .count = 13, .frames = 13, .on = kBoard, .w = 36, .h = 36, .frameWords = kSlidePictures},
    {.path = "puzzle_clip3/skip_btn", .on = kBoard},
    {.path = "puzzle_clip3/hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .on = kBoard},
    {.path = "puzzle_clip3/hint_btn/btn", .on = {2, 3}},
    {.path = "puzzle_clip3/obj47", .on = kEnd},
};
// zoom67: the board on frame 1, the rope pulley on the last (the store's copy is the same slide);
// the hint beside it.
constexpr ClipNeed kSlide67[] = {
    {.path = "puzzle4", .frames = 4, .w = 300, .h = 160},
    {.path = "puzzle4/i", .count = 10, .frames = 7, .on = kFirst, .w = 36, .h = 36, .frameWords = std::span(kSlidePictures).first(7)},
    {.path = "puzzle4/skip_btn", .on = kFirst},
    {.path = "puzzle4/obj49", .on = kEnd},
};
constexpr ClipNeed kHint67[] = {
    {.path = "hint_btn2", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "hint_btn2/btn1", .on = {2, 2}},
    {.path = "hint_btn2/btn", .on = {3, 3}},
};
// clang-format on

}  // namespace

std::span<const char* const> hexPieceWords() { return kPieceKinds; }
std::span<const char* const> slideTileWords() { return kSlidePictures; }

std::span<const kit::SceneNeeds> hexAndSlideNeeds() {
    static const kit::SceneNeeds scenes[] = {
        {"zoom34", hexBoardNeeds()}, {"zoom63", kZoom63}, {"zoom67", kSlide67}, {"zoom67", kHint67},
    };
    return scenes;
}

std::span<const kit::ClipNeed> slide67Needs() { return kSlide67; }

}  // namespace wm::levels::level11
