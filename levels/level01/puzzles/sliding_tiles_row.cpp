#include "levels/level01/puzzles/puzzle_names.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/puzzle_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

using namespace names;

// Confirmed by lock1 once the dust is cleaned off the clue; solved, the clip opens 200 ms later
// onto its first door (stage "b"), and its last stage holds the key, item 34.
constexpr kit::SlidingTilesTable kSlidingTiles{
    .name = "fmain9_puz1",
    .view = kTilesView,
    .tiles = {hfrmArr, kTileGoal, cArr, 1},
    .placeStem = "m",
    .moveSeconds = kTileSeconds,
    .glow = mglow,
    .solvedFlag = swape_done,
    .clueFlag = dust_clean,
    .confirmButton = "lock1",
    .skip = {"skip_btn", dust_clean, "skipclkfun2"},
    .solvedStage = "b",
    .openDelayMs = kOpeningDelayMs,
    .openSound = kSlide,
    .reward = {"oc", kKey, key_taken2},
};

}  // namespace wm::levels::level01
