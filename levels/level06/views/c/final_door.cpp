// zoom58, the final door, and its copy in "main6": a five-dial lock that needs the clue paper of
// the maze viewed in "iner5"; opened, the door stops at its handle ("a2", frame 15), and the
// handle plays it to its end, the level's escape step.
#include "kit/scene/level_end.h"
#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/tables/dial_locks.h"
#include "levels/level06/views/c/views_c.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level06 {

namespace {

constexpr int kFinalLever = 48;
constexpr int kCongDelayMs = 200;
constexpr int kHandleFrame = 15;

void startpuzz58(GameMc6& g, const rt::ClipPtr& door) {
    door->stop();
    const DialLockRow& row = *dialLockOf("zoom58");
    if (g.flag(row.solvedFlag)) return toLabel(door, "a2");
    // Only a confirm button of the scene shown: "main6" has none, so its copy of the door tests
    // its dials at every click rather than arming a button left over from an earlier zoom58.
    g.openLock(door, row.dials, row.solvedFlag, row.answer, row.clueFlag, kPlayLabel, kDialStem, kOpeningSound,
               g.child(row.confirmButton));
}

void midpuzz58(GameMc6& g, const rt::ClipPtr& door) {
    stopAndUnlock(g, door);
    g.visiblefalse(kFinalLever);
    if (g.flag("puzzlesolved59")) return toLabel(door, "a3");
    if (rt::ClipPtr h1 = door->child("h1")) g.Click_Movefun(h1, door, "puzzlesolved59", "a2", kClickSound);
}

// The escape step: the ending scene, the level stopped, an empty save, then "cong".
void stoppuzz58(GameMc6& g, const rt::ClipPtr& door) {
    door->stop();
    kit::endLevel(g, {.congDelayMs = kCongDelayMs, .input = kit::LevelEnd::Input::GivenBack});
}

}  // namespace

void bindFinalDoor(GameMc6& g) {
    rt::ClipPtr door = g.child("puzz58");
    if (!door) return;
    if (rt::ClipPtr lz58 = g.child("lz58")) lz58->stop();
    bindEnds(
        door, [&g](const rt::ClipPtr& c) { startpuzz58(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz58(g, c); });
    bindFrame(door, kHandleFrame, [&g](const rt::ClipPtr& c) { midpuzz58(g, c); });
}

}  // namespace wm::levels::level06
