// The close-ups that work like small machines: the pamphlet's pages, the toy machines' buttons,
// the cassette player, the bill machine and the weighing scale.
#include "levels/level03/close_ups/handlers.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels::level03 {

namespace {

// Takes the click step off oc once it ran.
void armOnce(GameMc3& g, const rt::ClipPtr& clip, const char* key, std::function<void(const rt::ClipPtr&)> step) {
    rt::WeakClip wc = clip;
    armClick(clip ? clip->child("oc") : nullptr, key, [wc, key, step = std::move(step)] {
        rt::ClipPtr c = wc.lock();
        if (!c) return;
        disarm(c->child("oc"), key);
        step(c);
    });
}

// A page of the pamphlet: what its click sets, and where it turns to.
struct Page {
    const char* stage;
    const char* flag;      // nullptr: none
    const char* turnsTo;
    bool plays;            // plays to the next page under the input lock, or jumps there
};
constexpr Page kPages[] = {
    {"s1", "paper6_clicked", "s2", false}, {"s2", "paper2_clicked", "p2", true}, {"s3", "paper3_clicked", "p3", true},
    {"s4", "paper4_clicked", "p4", true},  {"s5", nullptr, "p5", true},          {"s6", nullptr, "s1", true},
};

}  // namespace

// iner4mcfun1 .. iner4mcfun6, iner4mcclk .. iner4mcclk6
void bindPamphlet4(GameMc3& g, const rt::ClipPtr& pamphlet) {
    bindStageSteps(g, pamphlet, [&g](const rt::ClipPtr& c, const std::string& stage) {
        for (const Page& p : kPages) {
            if (stage != p.stage) continue;
            // the last page tells its clue once the catalogue of zoom27 was seen
            if (stage == "s6" && g.flag("clue_saw15")) g.setFlag("paper5_clicked");
            g.enabletrue();
            c->stop();
            const Page* page = &p;
            armOnce(g, c, "iner4mcclk", [&g, page](const rt::ClipPtr& clip) {
                g.playsound(kDialClick);
                if (page->flag) g.setFlag(page->flag);
                if (!page->plays) return clip->gotoAndStop(page->turnsTo);
                clip->gotoAndPlay(page->turnsTo);
                if (std::string(page->turnsTo) != "s1") g.enablefalse();
            });
        }
    });
}

// iner8mca1fun1 .. iner8mca3fun2, iner8mca1clk .. iner8mca3clk
void bindToy8(GameMc3& g, const rt::ClipPtr& toy) { bindPressOnce(g, toy, 3, 5, "iner8mcclk", true); }

// iner10mcfun1 .. iner10mcfun3, iner10mcclk: opened once, it waits at "s2" for the tape (a drop
// rule), which plays to "s3".
void bindPlayer10(GameMc3& g, const rt::ClipPtr& player) {
    bindStageSteps(g, player, [&g](const rt::ClipPtr& c, const std::string& stage) {
        g.enabletrue();
        c->stop();
        if (stage == "s1") {
            if (g.flag("paper1_clicked")) return c->gotoAndStop("s2");
            armOnce(g, c, "iner10mcclk", [&g](const rt::ClipPtr& clip) {
                g.setFlag("paper1_clicked");
                clip->gotoAndStop("s2");
            });
        } else if (stage == "s2") {
            if (g.flag("i5_hit")) c->gotoAndStop("s3");
        }
    });
}

// iner12mcfun1, iner12mcfun2, iner12mcclk
void bindBillMachine12(GameMc3& g, const rt::ClipPtr& machine) {
    bindEnds(
        machine,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("billmachine_on")) return showLastFrame(c);
            armOnce(g, c, "iner12mcclk", [&g](const rt::ClipPtr& clip) {
                g.setFlag("billmachine_on");
                clip->gotoAndPlay("p1");
            });
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            offerItem(g, c, "obj1", 46);
        });
}

// iner14mcfun1, iner14mcfun2, iner14mcclk: its button may be pressed again at every end.
void bindToy14(GameMc3& g, const rt::ClipPtr& toy) {
    bindEnds(
        toy,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            armOnce(g, c, "iner14mcclk", [&g](const rt::ClipPtr& clip) {
                g.setFlag("button_clicked");
                clip->gotoAndPlay("p1");
                g.enablefalse();
            });
        },
        [](const rt::ClipPtr& c) {
            c->stop();
            c->gotoAndStop("s1");
        });
}

// m4zoom45fun1 .. m4zoom45fun6: one stage per biscuit laid, the access card at "s6".
void bindScale18(GameMc3& g, const rt::ClipPtr& scale) {
    static constexpr const char* kLaid[] = {"i27_hit", "i28_hit", "i29_hit", "i30_hit", "i31_hit"};
    static constexpr const char* kStages[] = {"s1", "s2", "s3", "s4", "s5", "s6"};
    bindStageSteps(g, scale, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s6") {
            g.enabletrue();
            return offerItem(g, c, "obj1", 32);
        }
        for (int k = 0; k < 5; ++k) {
            if (stage != kStages[k]) continue;
            if (k > 0) g.enabletrue();
            if (g.flag(kLaid[k])) c->gotoAndStop(kStages[k + 1]);
        }
    });
}

}  // namespace wm::levels::level03
