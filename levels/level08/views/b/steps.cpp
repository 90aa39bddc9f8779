// The own steps of the close views seen from "main3" and "main4": the three switches, the light,
// the shuffle memory and the colour swap with its hint button. A solved clip whose reward stands at
// "s3" goes to "s3".
#include "kit/scene/hint_button.h"
#include "levels/level08/common/steps.h"
#include "levels/level08/common/view_clips.h"

namespace wm::levels::level08 {

namespace {

constexpr const char* kSockets[] = {"a1", "a2", "a3"};
constexpr const char* kSocketFlags[] = {"i4_hit", "i5_hit", "i6_hit"};

bool socketsFull(const GameMc8& g) {
    for (const char* f : kSocketFlags)
        if (!g.flag(f)) return false;
    return true;
}

// A switch has two positions, frames 1 and 2; all three at 2 open the box.
void switchClicked(GameMc8& g, const rt::ClipPtr& box, const rt::ClipPtr& sw) {
    sw->gotoAndStop(sw->currentFrame() >= 2 ? 1 : 2);
    for (int k = 1; k <= 3; ++k) {
        rt::ClipPtr n = box->child("n" + std::to_string(k));
        if (!n || n->currentFrame() != 2) return;
    }
    g.setFlag("puz14_Corrected");
    for (int k = 1; k <= 3; ++k) disarm(box->child("n" + std::to_string(k)), "swfun");
    playLabel(g, box, "p1");
}

}  // namespace

// m3zoom31: three sockets at "s1", three switches at "s2", the puzzle box at "s3".
void bindSwitches(GameMc8& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("puz14_Corrected")) return toStage(g, c, "s3");
            if (socketsFull(g)) return toStage(g, c, "s2");
            for (int k = 0; k < 3; ++k) {
                rt::ClipPtr a = c->child(kSockets[k]);
                if (!a) continue;
                const char* hit = kSocketFlags[k];
                const bool third = k == 2;
                bindFirstAndLast(
                    a,
                    [&g, hit](const rt::ClipPtr& s) {
                        s->stop();
                        if (g.flag(hit)) showLastFrame(s);
                    },
                    [&g, third, box = rt::WeakClip(c)](const rt::ClipPtr& s) {
                        s->stop();
                        g.enabletrue();
                        if (third && g.flag("i6_hit")) toStage(g, box.lock(), "s2");
                    });
            }
            return;
        }
        if (stage == "s2") {
            if (g.flag("puz14_Corrected")) return;
            for (int k = 1; k <= 3; ++k) {
                rt::ClipPtr n = c->child("n" + std::to_string(k));
                if (!n) continue;
                n->gotoAndStop(1);
                armClick(n, "swfun", [&g, box = rt::WeakClip(c), sw = rt::WeakClip(n)] {
                    rt::ClipPtr b = box.lock(), s = sw.lock();
                    if (b && s) switchClicked(g, b, s);
                });
            }
            return;
        }
        if (stage != "s3") return;
        g.enabletrue();
        offer(g, c, "obj1", 22);
    });
}

// m3zoom33: the wire in takes it to "s2", where the switch turns the light on by "p2". Once on,
// every later visit shows it on at its last frame, rather than playing "p2" over and over.
void bindLight(GameMc8& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("i11_hit")) toStage(g, c, "s2");
            return;
        }
        if (stage != "s2") return;
        g.enabletrue();
        if (g.flag("switch_on")) return c->gotoAndStop(c->totalFrames());
        rt::ClipPtr oc = c->child("oc");
        if (!oc) return;  // a room's thumbnail shows the light only
        armClick(oc, "ocfun", [&g, box = rt::WeakClip(c), sw = rt::WeakClip(oc)] {
            g.setFlag("switch_on");
            disarm(sw.lock(), "ocfun");
            playLabel(g, box.lock(), "p2");
        });
    });
    kit::bindFrame(clip, 0, [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
    });
}

namespace {

// A box closed at "s1" until a click on its opener (nullptr: the whole box) shows its puzzle at
// "s2"; solved, its piece at "s3". Only the close view starts the puzzle.
struct PuzzleBox {
    const char* solvedFlag;
    const char* opener;
    const char* openKey;
    const char* view;
    void (*start)(GameMc8& g, const rt::ClipPtr& clip);
    int piece;
};

void bindPuzzleBox(GameMc8& g, const rt::ClipPtr& clip, const PuzzleBox& box) {
    bindStageSteps(g, clip, [&g, &box](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1" || stage == "s2") {
            if (g.flag(box.solvedFlag)) return toStage(g, c, "s3");
        }
        if (stage == "s1") {
            rt::ClipPtr opener = box.opener ? c->child(box.opener) : c;
            if (!opener) return;  // a room's thumbnail shows the box only
            armClick(opener, box.openKey, [&g, &box, b = rt::WeakClip(c), o = rt::WeakClip(opener)] {
                disarm(o.lock(), box.openKey);
                toStage(g, b.lock(), "s2");
            });
            return;
        }
        if (stage == "s2") {
            if (kit::levelShows(g, box.view)) box.start(g, c);
            return;
        }
        if (stage != "s3") return;
        g.enabletrue();
        offer(g, c, "obj1", box.piece);
    });
}

}  // namespace

// m3zoom34: oc opens it onto the cards.
void bindMemory(GameMc8& g, const rt::ClipPtr& clip) {
    static constexpr PuzzleBox kBox{"puz201_Corrected", "oc", "ocfun", "zoom34",
                                    [](GameMc8& g, const rt::ClipPtr& c) { g.puzzles.memory34.start(c); }, 6};
    bindPuzzleBox(g, clip, kBox);
}

// m4zoom39: the whole clip opens it onto the nodes, the tag at "s3"; the hint button beside it
// shows once the scraper was used.
void bindColourSwap(GameMc8& g, const rt::ClipPtr& clip) {
    static constexpr PuzzleBox kBox{"puz18_Corrected", nullptr, "openfun", "zoom39",
                                    [](GameMc8& g, const rt::ClipPtr& c) { g.puzzles.swap39.start(c); }, 24};
    bindPuzzleBox(g, clip, kBox);
    kit::bindHintButton(g, g.child("hint_btn"), {.clueFlag = "i23_hit", .openKey = "hintfun", .closeKey = "hintfun"});
}

}  // namespace wm::levels::level08
