#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;

namespace {
constexpr std::span<const int> kRings[] = {arrWheel0, arrWheel1};
}  // namespace

// Turned by n1 and n2, confirmed by lock1 once the clue is seen; the paper boat goes with the solve
// and the clue, item 28, lies behind.
constexpr kit::RingPuzzleTable kRingPuzzle{
    .name = "fmain6_puz1",
    .view = kRingView,
    .rings = {frmArr, final_array, kRings},
    .placeStem = "m",
    .buttonStem = "n",
    .turnSeconds = kTileSeconds,
    .solvedFlag = rotate_puzdone,
    .clueFlag = kappal_saw1,
    .confirmButton = "lock1",
    .skip = {"skip_btn", kappal_saw1, "skipclkfun1"},
    .usedItem = kPaperBoat,
    .openSound = kSlide,
    .lockWhileOpening = false,
    .reward = {"oc", kClue, colorchart_taken1},
};

}  // namespace wm::levels::level01
