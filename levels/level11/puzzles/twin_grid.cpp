#include "levels/level11/puzzles/wheel_and_grid.h"

#include <memory>

#include "kit/puzzles/twin_moves.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/twin_grid.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kClip = "puzzle_sclip2";
constexpr const char* kSolvedFlag = "puzzlesolved20";
constexpr const char* kSelectKey = "s1fun";
constexpr int kPairs = 4;
constexpr int kDirections = 4;  // R1 up, R2 right, R3 down, R4 left
constexpr int kSolvedFrame = 4;
constexpr int kAnimationDelayMs = 300;

// The pair's direction listener: clikfn2 for pair 1 to clikfn5 for pair 4.
std::string directionKey(int pair) { return "clikfn" + std::to_string(pair + 1); }

// One opening of the grid: every opening starts from the start layout.
struct Grid : std::enable_shared_from_this<Grid> {
    explicit Grid(GameMc11& game) : g(game) {}

    GameMc11& g;
    kit::TwinMoves puzzle{twinGrid()};
    rt::WeakClip clip;
    rt::WeakClip board;  // as1
    int selected = 0;    // strr1
    bool goalReached = false;

    template <class F>
    auto weakly(F f) {
        return [w = weak_from_this(), f](auto&&...) {
            if (auto self = w.lock()) f(*self);
        };
    }

    rt::ClipPtr part(const char* stem, int k) const {
        rt::ClipPtr b = board.lock();
        return b ? b->child(stem + std::to_string(k)) : nullptr;
    }
    void show(int cell) const {
        if (rt::ClipPtr n = part("n", cell)) n->gotoAndStop(puzzle.picture(cell));
    }

    void setUp(const rt::ClipPtr& c);
    void select(int pair);
    void press(int pair, int direction);
};

// midsz59
void Grid::setUp(const rt::ClipPtr& c) {
    clip = c;
    board = c->child("as1");
    puzzle.reset();
    selected = 0;
    goalReached = false;
    if (!board.lock()) return g.warn(std::string(kClip) + " has no as1 on its frame 3");
    for (int k = 1; k <= puzzle.cells(); ++k) {
        if (!part("n", k)) g.warn(std::string(kClip) + " lacks its cell as1.n" + std::to_string(k));
        show(k);
    }
    for (int k = 1; k <= kPairs; ++k) {
        rt::ClipPtr s = part("s", k);
        if (!s) {
            g.warn(std::string(kClip) + " lacks its selector as1.s" + std::to_string(k));
            continue;
        }
        s->stop();
        kit::armClick(s, kSelectKey, weakly([k](Grid& self) { self.select(k); }));
    }
    for (int d = 1; d <= kDirections; ++d)
        if (!part("R", d)) g.warn(std::string(kClip) + " lacks its direction button as1.R" + std::to_string(d));
}

// s1fun: a tap selects the pair and unselects the others; on a selected pair it unselects it.
void Grid::select(int pair) {
    rt::ClipPtr s = part("s", pair);
    if (!s) return;
    selected = pair;
    s->nextFrame();
    if (s->currentFrame() == s->totalFrames()) {
        s->gotoAndStop(1);
        selected = 0;
    }
    for (int d = 1; d <= kDirections; ++d)
        for (int p = 1; p <= kPairs; ++p) kit::disarm(part("R", d), directionKey(p));
    if (selected == 0) return;
    for (int d = 1; d <= kDirections; ++d) {
        rt::ClipPtr r = part("R", d);
        if (!r) continue;
        r->setButtonMode(true);
        r->addEventListener(rt::EventType::MouseDown, directionKey(pair),
                            weakly([pair, d](Grid& self) { self.press(pair, d); }));
    }
    for (int p = 1; p <= kPairs; ++p)
        if (p != pair)
            if (rt::ClipPtr other = part("s", p)) other->gotoAndStop(1);
}

// checkfns and its twins, with funs1 after every single piece's move: the goal counts once, and
// the solved animation follows a moment later (the buttons stay armed until it takes them away).
void Grid::press(int pair, int direction) {
    const int from[] = {puzzle.piece(pair, 0), puzzle.piece(pair, 1)};
    const kit::TwinStep step = puzzle.step(pair, direction);
    if (step.moved == 0) return;
    for (int k = 0; k < 2; ++k) {
        show(from[k]);
        show(puzzle.piece(pair, k));
    }
    if (!step.reachedGoal || goalReached || g.flag(kSolvedFlag)) return;
    goalReached = true;
    g.setFlag(kSolvedFlag);
    kit::laterInScene(g, kAnimationDelayMs, [c = clip] {
        if (rt::ClipPtr p = c.lock()) p->gotoAndPlay(kSolvedFrame);
    }, nullptr);
}

// The box opens on a tap at every entry until the grid is solved (a click-to-open that opened once
// would leave the grid shut for good after the first visit); the tap's flag is read by nothing.
void armOpening(GameMc11& g, const rt::ClipPtr& box) { g.clickOpenEachVisit(box, "puzzlesolved19", "a1", "epi1click"); }

}  // namespace

void zoom59Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child(kClip);
    if (!clip) return g.warn(std::string("zoom59 has no ") + kClip);
    clip->stop();
    auto grid = std::make_shared<Grid>(g);
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) {  // startz59
        c->stop();
        if (g.flag("i28_hit")) c->gotoAndStop(2);
    });
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {  // midz59
        g.enabletrue();
        c->stop();
        if (g.flag(kSolvedFlag)) return kit::showLastFrame(c);
        armOpening(g, c);
    });
    kit::bindFrame(clip, 3, [&g, grid](const rt::ClipPtr& c) {  // midsz59
        g.enabletrue();
        c->stop();
        grid->setUp(c);
    });
    kit::bindFrame(clip, 0, [&g](const rt::ClipPtr& c) {  // stopz59
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"obj64", 64, "obj64_taken"});
    });
}

}  // namespace wm::levels::level11
