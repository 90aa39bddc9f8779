// The dial locks of zoom31, zoom33 and zoom39: their last frame takes the used items out of the
// bar and hands out what lay behind them (also at every later entry, where taking out finds
// nothing).
#include "kit/scene/clue_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

namespace {

// startpuzz<n> and stoppuzz<n>
constexpr kit::StatefulClip kLocks[] = {
    kit::lockedClip({.view = "zoom31", .back = "main3", .clip = "puzz31",
                     .takesOut = {45}, .rewards = {{{"mc", 21, "map", 1}, {"mc1", 22, "pinkpig", 2}}}}),
    kit::lockedClip({.view = "zoom33", .back = "main3", .clip = "puzz33",
                     .takesOut = {23}, .rewards = {{{"mc", 24, "purplepig", 2}}}}),
    kit::lockedClip({.view = "zoom39", .back = "main3", .clip = "puzz39",
                     .takesOut = {22, 24, 26, 27}, .rewards = {{{"mc", 28, "blackkey", 2}}}}),
};

constexpr kit::StatefulClips kSet = bankClips(kLocks);

// the lock's clue: every saving box has been put in its box at zoom38
constexpr kit::ClueView kClues[] = {
    {.view = "zoom39", .clue = "puzzlesolved65",
     .needs = {"puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31"}},
};

}  // namespace

void enterLockViewB(GameMc2& g, const char* view) {
    kit::enterStatefulView(g, kSet, view);
    kit::enterClueView(g, kClues, view);
}

std::span<const kit::StatefulClip> need_parts::lockClipsB() { return kLocks; }

}  // namespace wm::levels::level02
