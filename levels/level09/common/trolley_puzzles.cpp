// The trolley's wheels (zoom8), the one-dial lock with the drawing behind it (zoom6) and the wheel
// swap (zoom20), bound alike in their close views and in the copies of "main2".
#include <array>
#include <memory>

#include "kit/scene/clip_steps.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/tables/puzzle_rows.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kClick = "sambric_click";
constexpr const char* kSlide = "sambric_slide";
constexpr const char* kWheels[] = {"i2_hit", "i3_hit", "i4_hit", "i5_hit"};

void armDrawing(GameMc9& g, const rt::ClipPtr& box);

// Each point after the first joins a stroke from the drawing's end; a path accepted opens the box.
void nodeClicked(GameMc9& g, const rt::WeakClip& wbox, const rt::ClipPtr& node) {
    // The handlers hold weak handles, so they do not keep the box alive and must lock it at each
    // click.
    rt::ClipPtr box = wbox.lock();
    if (!box) return;
    node->gotoAndStop(2);
    const kit::StrokeClick c = g.drawing.click(node->name());
    if (!c.draws) return;
    if (rt::ClipPtr from = box->child(c.from)) {
        rt::ClipPtr layer = g.line();
        // The strokes go on a layer outside the box, so both points are turned into global
        // coordinates first; local ones would be relative to each node.
        const rt::Point a = from->localToGlobal({0, 0}), b = node->localToGlobal({0, 0});
        layer->graphics().moveTo(a.x, a.y);
        layer->graphics().lineTo(b.x, b.y);
    }
    if (!c.solved) return;
    // The flag is what makes "s2" show the last frame on later visits. resetFun1 then empties the
    // path and wipes the strokes, which lie on their own layer and would otherwise stay over the
    // opened box.
    g.setFlag("puz10_Corrected");
    for (int k = 1; k <= 7; ++k) kit::disarm(box->child("n" + std::to_string(k)), "node");
    box->gotoAndPlay(2);
    g.playsound(kSlide);
    g.resetFun1();
}

// Every arming starts the drawing afresh: nothing drawn on an earlier showing of the view counts.
void armDrawing(GameMc9& g, const rt::ClipPtr& box) {
    // The reset comes before the line style is set, so that clearing the layer cannot undo the
    // style for the new strokes.
    g.resetFun1();
    rt::ClipPtr layer = g.line();
    layer->graphics().lineStyle(10, 0x66FFFF);
    rt::WeakClip wb = box;
    for (int k = 1; k <= 7; ++k) {
        rt::ClipPtr node = box->child("n" + std::to_string(k));
        rt::WeakClip wn = node;
        kit::armClick(node, "node", [&g, wb, wn] {
            if (rt::ClipPtr n = wn.lock()) nodeClicked(g, wb, n);
        });
    }
    kit::armClick(box->child("btn1"), "reset", [&g, wb] {
        rt::ClipPtr b = wb.lock();
        if (!b) return;
        g.resetFun1();
        for (int k = 1; k <= 7; ++k)
            if (rt::ClipPtr n = b->child("n" + std::to_string(k))) n->gotoAndStop(1);
        // Arming again sets the line style anew after the clear, with all seven nodes already back
        // at frame 1.
        armDrawing(g, b);
    });
}

// Three stages: the dial lock at "s1", the one-stroke drawing at "s2", two items at "s3". A flag
// already set skips its solved part, so a repeat visit picks up where the player left off.
void drawingStage(GameMc9& g, const rt::ClipPtr& box, const std::string& s) {
    box->stop();
    rt::WeakClip wb = box;
    if (s == "s1") {
        if (g.flag("puz9_Corrected")) return goStage(box, "s2");
        // Here "s1" is the name of the dial child, not the stage label of the same spelling.
        rt::ClipPtr dial = box->child("s1"), lock = box->child("lock2");
        if (dial) dial->stop();
        if (lock) lock->stop();
        // One handler serves both clips and tells them apart by name: "n1" turns the dial, the
        // lock tests it.
        for (const rt::ClipPtr& button : {box->child("n1"), lock}) {
            rt::WeakClip which = button;
            kit::armClick(button, "dial", [&g, wb, which] {
                rt::ClipPtr b = wb.lock(), clicked = which.lock();
                if (!b || !clicked) return;
                g.playsound(kClick);
                rt::ClipPtr d = b->child("s1");
                if (clicked->name() == "n1") {
                    // The dial runs through frames 1 to 4 and wraps: 3 goes to 4, and 4 goes to 1.
                    if (d) d->gotoAndStop(d->currentFrame() >= 4 ? 1 : d->currentFrame() + 1);
                    return;
                }
                // The right frame is not enough: clue_saw2 must be set too. Otherwise the click
                // only makes its sound.
                if (!d || d->currentFrame() != dialGoal6() || !g.flag("clue_saw2")) return;
                g.setFlag("puz9_Corrected");
                kit::disarm(b->child("n1"), "dial");
                kit::disarm(clicked, "dial");
                clicked->gotoAndStop(2);
                goStage(b, "s2");
            });
        }
    } else if (s == "s2") {
        if (g.flag("puz10_Corrected")) return kit::showLastFrame(box);
        // "n1" is the dial's button at "s1" but the first drawing node at "s2", so the dial
        // handler has to go before the nodes are armed.
        kit::disarm(box->child("n1"), "dial");
        // The path and the line layer are shared by the whole level, so only the close view arms
        // the drawing; the copy in "main2" just shows the stage.
        if (kit::levelShows(g, "zoom6")) armDrawing(g, box);
    } else if (s == "s3") {
        // Both items lie here together, so each gets a register of its own, 1 and 2.
        offer(g, box, "obj1", 6, "spray_taken", 1);
        offer(g, box, "obj2", 7, "lever1_taken", 2);
    }
}

// --- the wheel swap: five wheels onto the ring in the order of ringGoal20().
constexpr int kEmpty = 6;

// Reached by a right order or by the skip button; the flag check makes a second call do nothing.
void finishSwap(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || g.flag("puz8_Corrected")) return;
    for (int k = 1; k <= 10; ++k) kit::disarm(c->child("i" + std::to_string(k)), "swap");
    kit::disarm(c->child("n1"), "turn");
    g.visiblefalse(51);
    g.setFlag("puz8_Corrected");
    // The clip may be gone when the delay ends, so it is locked again then.
    g.later(100, [&g, wc] {
        if (rt::ClipPtr v = wc.lock()) v->gotoAndPlay(2);
        g.playsound(kSlide);
    });
}

// Compares the ring places from i1 on with the goal, frame by frame. With a goal of 3, 1, 5, 2, 4,
// i1 must show frame 3 and i2 frame 1. Until i56_hit is set, even a right order does not count.
void checkSwap(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || !g.flag("i56_hit")) return;
    const std::span<const int> goal = ringGoal20();
    for (int k = 1; k <= static_cast<int>(goal.size()); ++k)
        if (rt::ClipPtr p = c->child("i" + std::to_string(k)); !p || p->currentFrame() != goal[k - 1]) return;
    finishSwap(g, wc);
}

}  // namespace

// The wheels' sockets are bound at "s2", which moves on to "s3" when all four flags are set; "s3"
// gives input back.
void bindWheels(GameMc9& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) {
        c->stop();
        if (s == "s3") return g.enabletrue();
        if (s != "s2") return;
        bindSockets(g, c, kWheels, "s3");
    });
}

void bindDrawingBox(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { drawingStage(g, c, s); });
}

void bindWheelSwap(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puz8_Corrected")) return kit::showLastFrame(c);
            rt::WeakClip wc = c;
            for (int k = 1; k <= 10; ++k) {
                rt::ClipPtr p = c->child("i" + std::to_string(k));
                if (!p) continue;
                // The ring places i1 to i5 start empty at frame 6, and i6 to i10 hold wheels 1 to
                // 5: i8 shows frame 3. An unsolved swap starts over at each binding.
                p->gotoAndStop(k <= 5 ? kEmpty : k - 5);
                // Places are paired five apart, so i2 trades with i7 and i7 with i2.
                const int partner = k <= 5 ? k + 5 : k - 5;
                kit::armClick(p, "swap", [&g, wc, k, partner] {
                    rt::ClipPtr v = wc.lock();
                    if (!v) return;
                    rt::ClipPtr a = v->child("i" + std::to_string(k)), b = v->child("i" + std::to_string(partner));
                    // Only a filled place answers. Its partner may be filled as well, since
                    // turning the ring changes which wheels face each other; the two frames are
                    // then exchanged.
                    if (!a || !b || a->currentFrame() == kEmpty) return;
                    const int fa = a->currentFrame();
                    a->gotoAndStop(b->currentFrame());
                    b->gotoAndStop(fa);
                    checkSwap(g, wc);
                });
            }
            kit::armClick(c->child("n1"), "turn", [&g, wc] {
                rt::ClipPtr v = wc.lock();
                if (!v) return;
                g.playsound(kClick);
                std::array<int, 5> f{};
                // All five frames are read before any is written, or a wheel would be overwritten
                // before it moved on.
                for (int k = 1; k <= 5; ++k)
                    if (rt::ClipPtr p = v->child("i" + std::to_string(k))) f[k - 1] = p->currentFrame();
                // Each place takes the wheel of the one before it: i2 gets f[0], from i1, and i1
                // gets f[4], from i5. The lower places stay as they are.
                for (int k = 1; k <= 5; ++k)
                    if (rt::ClipPtr p = v->child("i" + std::to_string(k))) p->gotoAndStop(f[(k + 3) % 5]);
                checkSwap(g, wc);
            });
            if (rt::ClipPtr skip = c->child("skip_btn")) {
                skip->setVisible(g.flag("i56_hit"));
                if (g.flag("i56_hit"))
                    kit::armClick(skip, "skip", [&g, wc] {
                        // Skipping goes to finishSwap without testing the order, so it sets the
                        // same flag and ends the same way as solving.
                        g.shell().skipcallfunction([&g, wc] { finishSwap(g, wc); }, "puz8_Corrected");
                    });
            }
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            offer(g, c, "obj1", 28, "wheel6_taken", 3);
        });
}

}  // namespace wm::levels::level09
