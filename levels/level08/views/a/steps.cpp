// The own steps of the close views seen from "main1" and "main2": sequence buttons, the lamp, the
// keypad, the board of thirteen pieces and the 25-tile swap.
#include "levels/level08/common/steps.h"
#include "levels/level08/common/view_clips.h"
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

bool boardFull(const GameMc8& g) {
    for (const char* f : boardFlags14())
        if (!g.flag(f)) return false;
    return true;
}

}  // namespace

void bindSequence4(GameMc8& g, const rt::ClipPtr& clip) { g.puzzles.seq4.bind(clip); }
void bindSequence17(GameMc8& g, const rt::ClipPtr& clip) {
    // every button out before the taps count
    for (int k = 1; k <= 12; ++k)
        if (rt::ClipPtr b = clip->child("n" + std::to_string(k))) b->gotoAndStop(1);
    g.puzzles.seq17.bind(clip);
}
void bindSequence19(GameMc8& g, const rt::ClipPtr& clip) { g.puzzles.seq19.bind(clip); }
void bindKeypad(GameMc8& g, const rt::ClipPtr& clip) {
    if (kit::levelShows(g, "zoom10")) return g.puzzles.keypad10.bind(clip);
    // a room's thumbnail shows the keypad as it stands
    bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puz9_Corrected")) showLastFrame(c);
        },
        [](const rt::ClipPtr& c) { c->stop(); });
}

// m1zoom10: dark at "s1" until the button is in (the drop sends it to "s2"); its switch lights it.
void bindLamp(GameMc8& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("lab_on")) return toStage(g, c, "s3");
            if (g.flag("i30_hit")) toStage(g, c, "s2");
            return;
        }
        g.enabletrue();
        if (stage != "s2") return;
        rt::ClipPtr oc = c->child("oc");
        if (!oc) return;  // a room's thumbnail shows the lamp only
        armClick(oc, "ocfun", [&g, weak = rt::WeakClip(c), oc = rt::WeakClip(oc)] {
            g.setFlag("lab_on");
            disarm(oc.lock(), "ocfun");
            toStage(g, weak.lock(), "s3");
        });
    });
}

// m2zoom14: each socket shows its piece once placed; full, it opens on its "p1" (the drop rule's
// group step) to the handle.
void bindBoard(GameMc8& g, const rt::ClipPtr& clip) {
    bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (boardFull(g)) return showLastFrame(c);
            for (int k = 1; k <= 13; ++k)
                if (rt::ClipPtr a = c->child("a" + std::to_string(k))) a->setVisible(g.flag(boardFlags14()[k - 1]));
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            offer(g, c, "obj1", 10);
        });
}

// m2zoom15: "s1" until the screwdriver opens it, the tiles at "s2", the nutcracker and two pieces
// at "s3". A solved swap goes to "s3", where its reward stands.
void bindTileSwap(GameMc8& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("i18_hit1")) toStage(g, c, "s2");
            return;
        }
        g.enabletrue();
        if (stage == "s2") {
            g.multiUseStep(18, {"i18_hit1", "i18_hit"});
            if (g.flag("puz17_Corrected")) return toStage(g, c, "s3");
            if (kit::levelShows(g, "zoom15")) g.puzzles.swap15.start(c);
            return;
        }
        if (stage != "s3") return;
        offer(g, c, "obj1", 26, 1);
        offer(g, c, "a10", 40, 2);
        offer(g, c, "a11", 41, 3);
    });
}

}  // namespace wm::levels::level08
