// zoom46: the floppy disk goes in at "a1" (a drop rule), which brings up a seven-dial lock at
// "a2"; the lock opens on to "a3", where the book that held its code leaves the bar. Every entry
// runs the stages from "a1" and stops at the first one still waiting.
#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/view_steps.h"

namespace wm::levels::level02 {

namespace {
constexpr int kBook = 30;
}

void puzz46a1(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("tape_hit")) views_c::showStage(clip, "a2");
}

void puzz46a2(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    const DialLockRow* row = dialLockOf("zoom46");
    if (!row) return;
    if (g.flag(row->solvedFlag)) return views_c::showStage(clip, "a3");
    g.openLock(clip, row->dials, row->solvedFlag, row->answer, row->clueFlag, row->playLabel, kDialStem,
               kOpeningSound, g.child(row->confirmButton));
}

void puzz46a3(GameMc2& g, const rt::ClipPtr& clip) {
    g.visiblefalse(kBook);
    clip->stop();
    g.enabletrue();
}

void zoom46Handler(GameMc2& g) {
    g.backFrame = "main4";
    views_c::bindStageSteps(g, g.child("puzz46"), [&g](const rt::ClipPtr& c, const std::string& stage) {
        if (stage == "a1") puzz46a1(g, c);
        if (stage == "a2") puzz46a2(g, c);
        if (stage == "a3") puzz46a3(g, c);
    });
}

}  // namespace wm::levels::level02
