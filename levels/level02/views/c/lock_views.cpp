// The dial locks of zoom47, zoom49, zoom52, zoom54 and zoom55: their last frame takes the used
// items out of the bar and hands out what lay behind them.
#include "kit/scene/clue_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

namespace {

// startpuzz<n> and stoppuzz<n>
constexpr kit::StatefulClip kLocks[] = {
    kit::lockedClip({.view = "zoom47", .back = "main4", .clip = "puzz47",
                     .takesOut = {31}, .rewards = {{{"mc", 32, "greenkey", 2}}}}),
    kit::lockedClip({.view = "zoom49", .back = "main4", .clip = "puzz49",
                     .takesOut = {33}, .rewards = {{{"mc", 34, "accesscard2", 1}, {"mc1", 35, "pendrive", 2}}}}),
    kit::lockedClip({.view = "zoom52", .back = "main5", .clip = "puzz52",
                     .takesOut = {13}, .rewards = {{{"mc", 36, "blackkey1", 1}}}}),
    kit::lockedClip({.view = "zoom54", .back = "main5", .clip = "puzz54", .rewards = {{{"mc", 38, "powder", 1}}}}),
    kit::lockedClip({.view = "zoom55", .back = "main5", .clip = "puzz55",
                     .rewards = {{{"mc", 39, "glasssheet", 1}, {"mc1", 40, "brush", 2}}}}),
};

constexpr kit::StatefulClips kSet = bankClips(kLocks);

constexpr kit::ClueView kClues[] = {
    // zoom46's lock is open and the ATM card's close-up was looked at
    {.view = "zoom47", .clue = "puzzlesolved66", .needs = {"puzzlesolved35", "puzzlesolved61"}},
    // the four notes of the cash close-up were all seen
    {.view = "zoom49", .clue = "puzzlesolved71",
     .needs = {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69", "puzzlesolved70"}},
};

}  // namespace

void enterLockViewC(GameMc2& g, const char* view) {
    kit::enterStatefulView(g, kSet, view);
    kit::enterClueView(g, kClues, view);
}

std::span<const kit::StatefulClip> need_parts::lockClipsC() { return kLocks; }

}  // namespace wm::levels::level02
