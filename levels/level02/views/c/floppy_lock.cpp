// zoom46: the floppy disk goes in at "a1" (a drop rule), which brings up a seven-dial lock at
// "a2"; the lock opens on to "a3", where the book that held its code leaves the bar. Every entry
// runs the stages from "a1" and stops at the first one still waiting.
#include "kit/scene/staged_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

// puzz46a1, puzz46a2, puzz46a3
constexpr kit::StagedClip kFloppy[] = {
    {.view = "zoom46", .back = "main4", .clip = "puzz46",
     .stages = {{{.label = "a1", .doneFlag = "tape_hit"},
                 {.label = "a2", .opens = Opens::ByLock},
                 {.label = "a3", .takesOut = {30}}}}},  // the book
};
constexpr kit::StagedClips kSet{.rows = kFloppy, .lockOf = lockOfView, .dialStem = kDialStem};

}  // namespace

void zoom46Handler(GameMc2& g) { kit::enterStagedView(g, kSet, "zoom46"); }

}  // namespace wm::levels::level02
