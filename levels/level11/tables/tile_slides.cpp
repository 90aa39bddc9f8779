#include "levels/level11/tables/tile_slides.h"

namespace wm::levels::level11 {

namespace {

using kit::PlaceList;

constexpr int frmArrz63[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 13, 10, 11, 12, 9};
// Place 9 once listed 10, 11 and 12, which do not list it back: its tile could leave and no tile
// could ever fill it again, a dead board until the view is entered anew. Its tile (picture 13)
// belongs where it starts, the goal does not look at it, so the one-way links are dropped.
constexpr PlaceList crctArrz63[] = {
    {},
    {2, 11, 6}, {1, 3, 4}, {2, 5, 8, 13}, {2, 5, 6}, {4, 3, 7}, {1, 4, 7, 11}, {5, 6, 10, 8},
    {3, 7, 10, 13}, {}, {7, 8, 12, 13}, {1, 6, 12}, {10, 11, 13}, {3, 8, 10, 12},
};
constexpr int goalZ63[] = {0, 4, 3, 5, 7, 11, 10, 1, 12, 0, 9, 8, 6, 2};

constexpr int frmArrz67[] = {0, 1, 2, 3, 4, 6, 5, 7, 3, 5, 6};
constexpr PlaceList crctArrz67[] = {
    {}, {3}, {3, 5}, {1, 2, 4, 6}, {3, 7}, {2, 6, 8}, {3, 5, 7, 9}, {4, 6, 10}, {5, 9}, {6, 8, 10}, {7, 9},
};
constexpr int goalZ67[] = {0, 1, 5, 3, 6, 4, 7, 2, 6, 3, 5};

constexpr kit::SlideTable kZoom63{frmArrz63, goalZ63, crctArrz63, 1};
constexpr kit::SlideTable kZoom67{frmArrz67, goalZ67, crctArrz67, 1};

}  // namespace

const kit::SlideTable& slideZoom63() { return kZoom63; }
const kit::SlideTable& slideZoom67() { return kZoom67; }

}  // namespace wm::levels::level11
