// zoom59: a dial lock at "s1", then three folders, one click each at "s2", "s3" and "s4"; the last
// leads on to "main6". Once all four are done every entry passes straight through, here and in
// the room copy of "main5".
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

namespace {

constexpr int kLocket = 43;

// The folder step of a stage: done already, it moves on at once; else oc waits for its click.
void folderStep(GameMc3& g, const rt::ClipPtr& c, const char* flagName, const char* next) {
    g.enabletrue();
    c->stop();
    auto moveOn = [&g, next](const rt::ClipPtr& clip) {
        if (next) return clip->gotoAndStop(next);
        goToRoom(g, "main6");
    };
    if (g.flag(flagName)) return moveOn(c);
    rt::WeakClip wc = c;
    armClick(c->child("oc"), "m5zoom59clk", [&g, wc, flagName, moveOn] {
        rt::ClipPtr clip = wc.lock();
        if (!clip) return;
        g.setFlag(flagName);
        disarm(clip->child("oc"), "m5zoom59clk");
        moveOn(clip);
    });
}

}  // namespace

// m5zoom59fun1 .. m5zoom59fun4, m5zoom59clk, m5zoom59clk2, m5zoom59clk3
void bindFolders59(GameMc3& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        if (stage == "s1") {
            c->stop();
            const DialLockRow* lock = dialLockOf("m5zoom59");
            if (g.flag("puz17_Corrected")) return c->gotoAndStop("s2");
            g.openLock1(c, kDialStem, lock->dials, lock->answer, lock->clueFlag, lock->solvedFlag, kLockOpens,
                        c->child("lock17"), lock->sound, kDialClick);
        } else if (stage == "s2") {
            if (!g.flag("folder_clicked")) g.visiblefalse(kLocket);
            folderStep(g, c, "folder_clicked", "s3");
        } else if (stage == "s3") {
            folderStep(g, c, "folder2_clicked", "s4");
        } else if (stage == "s4") {
            folderStep(g, c, "folder3_clicked", nullptr);
        }
    });
}

}  // namespace wm::levels::level03
