// zoom43: a token steps along a path of fifteen cells by four direction buttons (moves in
// tables/puzzles, puzz43adj). On cell 15 the panel opens, without an input lock, 400 ms later.
// Every entry to the unsolved path puts the token back on cell 1.
#include <cstdlib>
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/puzzles/puzzle_tables.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

using rt::EventType;

constexpr int kCells = 15;
constexpr int kDirections = 4;
constexpr int kEmpty = 1;
constexpr int kToken = 2;
constexpr int kOpensAfterMs = 400;
constexpr const char* kPressKey = "allclickFun";

rt::ClipPtr cell(const rt::ClipPtr& path, int k) { return path->child("i" + std::to_string(k)); }
rt::ClipPtr direction(const rt::ClipPtr& path, int k) { return path->child("s" + std::to_string(k)); }

// Takes the clicks off the direction buttons, so the token can't be moved off the goal during the
// wait before the panel opens.
void disarm(const rt::ClipPtr& path) {
    for (int k = 1; k <= kDirections; ++k) {
        if (rt::ClipPtr s = direction(path, k)) {
            s->removeEventListener(EventType::Click, kPressKey);
            s->setButtonMode(false);
        }
    }
}

// The step, then the solved test.
void puzz43checkfun(GameMc2& g, const rt::ClipPtr& path) {
    ViewsB& v = g.viewsB;
    const auto moves = puzz43adj();
    // Zero means no move. Clearing it first keeps the target of the previous press from being used
    // when the range check fails.
    v.puzz43tempnum = 0;
    if (v.puzz43ist1 >= 1 && v.puzz43ist1 < static_cast<int>(moves.size()) && v.puzz43ist2 >= 1 &&
        v.puzz43ist2 <= kDirections)
        v.puzz43tempnum = moves[v.puzz43ist1][v.puzz43ist2 - 1];
    rt::ClipPtr from = cell(path, v.puzz43ist1);
    rt::ClipPtr to = v.puzz43tempnum ? cell(path, v.puzz43tempnum) : nullptr;
    // The step needs both cells present and the target empty; otherwise the token and puzz43ist1
    // stay as they were.
    if (from && to && to->currentFrame() == kEmpty) {
        // Copy before emptying: in the other order the target would receive the empty frame and
        // the token would vanish.
        to->gotoAndStop(from->currentFrame());
        from->gotoAndStop(kEmpty);
        // Changed only along with the frames, so it keeps naming the cell the token is shown on.
        v.puzz43ist1 = v.puzz43tempnum;
    }
    rt::ClipPtr goal = cell(path, kPuzz43GoalCell);
    if (!goal || goal->currentFrame() != kToken) return;
    disarm(path);
    // Set before the delay, so an entry during the 400 ms shows the opened panel and does not
    // reset the path.
    g.setFlag("puzzlesolved52");
    rt::WeakClip weak = path;
    g.later(kOpensAfterMs, [weak] {
        if (rt::ClipPtr p = weak.lock()) p->gotoAndPlay(2);
    });
}

// s1 to s4: the direction is the name less its first letter.
void allclickFun(GameMc2& g, const rt::ClipPtr& path, const rt::ClipPtr& button) {
    // "s3" gives 3. A name with no number after its first letter gives 0, which the range check in
    // puzz43checkfun turns into no move.
    g.viewsB.puzz43ist2 = std::atoi(button->name().c_str() + 1);
    puzz43checkfun(g, path);
}

void puzz43clickFun2(GameMc2& g, const rt::ClipPtr& path) {
    // Has to agree with the start layout that startpuzz43 has just laid out; otherwise steps would
    // be reckoned from a cell without the token.
    g.viewsB.puzz43ist1 = 1;
    rt::WeakClip weakPath = path;
    for (int k = 1; k <= kDirections; ++k) {
        rt::ClipPtr s = direction(path, k);
        if (!s) continue;
        s->setButtonMode(true);
        rt::WeakClip weakButton = s;
        // Without this, a second run of the first frame could leave two listeners, and one click
        // would take two steps.
        s->removeEventListener(EventType::Click, kPressKey);
        s->addEventListener(EventType::Click, kPressKey, [&g, weakPath, weakButton](rt::Event&) {
            rt::ClipPtr p = weakPath.lock();
            rt::ClipPtr b = weakButton.lock();
            if (p && b) allclickFun(g, p, b);
        });
    }
}

void startpuzz43(GameMc2& g, const rt::ClipPtr& path) {
    path->stop();
    if (g.flag("puzzlesolved52")) return showLastFrame(path);
    const auto start = puzz43array1();
    // Entry 0 of the table is skipped because cells count from 1; a shorter table leaves the
    // remaining cells untouched.
    for (int k = 1; k <= kCells && k < static_cast<int>(start.size()); ++k)
        if (rt::ClipPtr c = cell(path, k)) c->gotoAndStop(start[k]);
    puzz43clickFun2(g, path);
}

void stoppuzz43(GameMc2& g, const rt::ClipPtr& path) {
    path->stop();
    g.enabletrue();
    g.offerReward(path->child("mc"), 29, "screwdriver", 2);
}

}  // namespace

void zoom43Handler(GameMc2& g) {
    g.backFrame = "main4";
    bindFirstAndLast(g.child("puzz43"), [&g](const rt::ClipPtr& c) { startpuzz43(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz43(g, c); });
}

}  // namespace wm::levels::level02
