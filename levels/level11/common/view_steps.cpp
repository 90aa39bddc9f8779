#include "levels/level11/common/view_steps.h"

#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/dial_locks.h"

namespace wm::levels::level11 {

void bindDropTarget(GameMc11& g, const rt::ClipPtr& clip, const char* doneFlag,
                    std::function<void(const rt::ClipPtr&)> last) {
    if (!clip) return;
    kit::bindFirstAndLast(
        clip,
        [&g, doneFlag](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag(doneFlag)) kit::showLastFrame(c);
        },
        [&g, last = std::move(last)](const rt::ClipPtr& c) {
            g.enabletrue();
            c->stop();
            if (last) last(c);
        });
}

void armDialLock(GameMc11& g, const DialLockRow& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    rt::ClipPtr button = row.confirmButton ? g.child(row.confirmButton) : nullptr;
    if (button) button->gotoAndStop(1);
    g.openLock(clip, row.dials, row.solvedFlag, row.answer, row.clueFlag ? row.clueFlag : "", row.playLabel, row.stem,
               kOpeningSound, button, kDialClickSound);
}

}  // namespace wm::levels::level11
