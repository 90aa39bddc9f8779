// The puzzles of the last rooms: the slide of zoom50, the ring-and-pipe puzzle of zoom56, and the
// sequence buttons of zoom55 on the kit's sequence engine. The slide and the rings start from their
// start layout at every entry and test their goal only once their clue paper was read.
#include <cstdlib>

#include "kit/scene/hint_button.h"
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"
#include "levels/level03/tables/puzzles/puzzle_logic.h"
#include "levels/level03/tables/puzzles/puzzle_tables.h"
#include "levels/level03/views_2/handlers.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level03 {

namespace {

int numberAfter(const rt::ClipPtr& c) { return c && c->name().size() > 1 ? std::atoi(c->name().c_str() + 1) : 0; }

// A skip button shown and armed once the clue is in, else hidden.
void armSkip(GameMc3& g, const rt::ClipPtr& board, const char* clue, const char* key,
             std::function<void(const rt::ClipPtr&)> finish) {
    rt::ClipPtr skip = board->child("skip_btn");
    if (!skip) return;
    skip->setVisible(g.flag(clue));
    if (!g.flag(clue)) return;
    rt::WeakClip wb = board;
    armClick(skip, "skipclk", [&g, wb, key, finish] {
        g.shell().skipcallfunction(
            [wb, finish] {
                if (rt::ClipPtr b = wb.lock()) finish(b);
            },
            key);
    });
}

// --- zoom50: the slide

constexpr const char* kSlideClue = "cluepaper1_clicked";
constexpr const char* kSlideSolved = "puz19_Corrected";

rt::ClipPtr cell(const rt::ClipPtr& board, int k) { return board->child("N" + std::to_string(k)); }

// checkfunz50's success, skipfinishfun2
void slideSolvedSteps(GameMc3& g, const rt::ClipPtr& board) {
    for (int k = 1; k <= kSlideCells; ++k) disarm(cell(board, k), "funz50");
    g.visiblefalse(34);
    g.setFlag(kSlideSolved);
    g.later(200, [&g] { leaveFor(g, "main5"); });
}

// funz50
void funz50(GameMc3& g, const rt::ClipPtr& board, const rt::ClipPtr& clicked) {
    g.playsound(kDialClick);
    int frames[kSlideCells + 1] = {0};
    for (int k = 1; k <= kSlideCells; ++k)
        if (rt::ClipPtr c = cell(board, k)) frames[k] = c->currentFrame();
    const std::string& last = g.puzzleState.tempz50name;
    const int lastVacated = last.size() > 1 && last[0] == 'N' ? std::atoi(last.c_str() + 1) : 0;
    const int k = numberAfter(clicked);
    if (const int to = slideTarget(frames, k, lastVacated)) {
        if (rt::ClipPtr dest = cell(board, to)) dest->gotoAndStop(frames[k]);
        clicked->gotoAndStop(kSlideEmpty);
        frames[to] = frames[k];
        frames[k] = kSlideEmpty;
        g.puzzleState.tempz50name = clicked->name();
    }
    if (g.flag(kSlideClue) && slideSolved(frames)) slideSolvedSteps(g, board);
}

// startz18
void startz18(GameMc3& g, const rt::ClipPtr& board) {
    board->stop();
    const auto start = arr1z50();
    for (int k = 1; k <= kSlideCells; ++k) {
        rt::ClipPtr c = cell(board, k);
        if (!c) continue;
        c->gotoAndStop(start[k]);
        rt::WeakClip wc = c, wb = board;
        armClick(c, "funz50", [&g, wc, wb] {
            rt::ClipPtr cc = wc.lock(), b = wb.lock();
            if (cc && b) funz50(g, b, cc);
        });
    }
    armSkip(g, board, kSlideClue, kSlideSolved, [&g](const rt::ClipPtr& b) { slideSolvedSteps(g, b); });
}

// --- zoom56: the rings and pipes

constexpr const char* kRingClue = "cluepaper2_clicked";
constexpr const char* kRingSolved = "puz21_Corrected";

rt::ClipPtr place(const rt::ClipPtr& board, int k) { return board->child("i" + std::to_string(k)); }

void readPlaces(const rt::ClipPtr& board, int (&pictures)[kRingPlaces + 1]) {
    for (int k = 1; k <= kRingPlaces; ++k)
        if (rt::ClipPtr p = place(board, k)) pictures[k] = p->currentFrame();
}

void showPlaces(const rt::ClipPtr& board, const int (&pictures)[kRingPlaces + 1]) {
    for (int k = 1; k <= kRingPlaces; ++k)
        if (rt::ClipPtr p = place(board, k)) p->gotoAndStop(pictures[k]);
}

// checkfun4's success, skipfinishfun3
void ringsSolvedSteps(GameMc3& g, const rt::ClipPtr& board) {
    for (int k = 1; k <= 2; ++k) disarm(board->child("n" + std::to_string(k)), "rotateFun4");
    for (int k = 1; k <= kRingPlaces; ++k) disarm(place(board, k), "fun4");
    g.visiblefalse(40);
    g.setFlag(kRingSolved);
    g.later(100, [&g] { leaveFor(g, "main5"); });
}

// rotateFun4
void rotateFun4(GameMc3& g, const rt::ClipPtr& board, int ring) {
    g.playsound(kDialClick);
    for (int k = 1; k <= 2; ++k)
        if (rt::ClipPtr n = board->child("n" + std::to_string(k))) n->gotoAndStop(k == ring + 1 ? 2 : 1);
    int pictures[kRingPlaces + 1] = {0};
    readPlaces(board, pictures);
    turnRing(pictures, ring);
    showPlaces(board, pictures);
}

// fun4
void fun4(GameMc3& g, const rt::ClipPtr& board, const rt::ClipPtr& piece) {
    g.playsound(kDialClick);
    int pictures[kRingPlaces + 1] = {0};
    readPlaces(board, pictures);
    const int k = numberAfter(piece);
    const int other = pipeOtherEnd(k);
    if (other && pictures[k] != kRingEmpty) {
        if (rt::ClipPtr way = board->child(pipes()[pipeIndexAt(k)].clip)) way->gotoAndPlay(2);
        g.enablefalse();
        std::swap(pictures[k], pictures[other]);
        showPlaces(board, pictures);
    }
    if (g.flag(kRingClue) && ringsSolved(pictures)) ringsSolvedSteps(g, board);
}

// startm5zoom56
void startm5zoom56(GameMc3& g, const rt::ClipPtr& board) {
    board->stop();
    if (g.flag(kRingSolved)) return showLastFrame(board);
    armSkip(g, board, kRingClue, kRingSolved, [&g](const rt::ClipPtr& b) { ringsSolvedSteps(g, b); });
    // way1fun1 .. way6fun2: a pipe's run ends back at frame 1, which gives input back
    for (const Pipe& p : pipes())
        bindEnds(
            board->child(p.clip),
            [&g](const rt::ClipPtr& w) {
                w->stop();
                g.enabletrue();
            },
            [](const rt::ClipPtr& w) { w->gotoAndStop(1); });
    const auto start = array4();
    rt::WeakClip wb = board;
    for (int k = 1; k <= kRingPlaces; ++k) {
        rt::ClipPtr p = place(board, k);
        if (!p) continue;
        p->gotoAndStop(start[k]);
        rt::WeakClip wp = p;
        armClick(p, "fun4", [&g, wb, wp] {
            rt::ClipPtr b = wb.lock(), pc = wp.lock();
            if (b && pc) fun4(g, b, pc);
        });
    }
    for (int ring = 0; ring < 2; ++ring) {
        rt::ClipPtr n = board->child("n" + std::to_string(ring + 1));
        if (!n) continue;
        n->gotoAndStop(1);
        armClick(n, "rotateFun4", [&g, wb, ring] {
            if (rt::ClipPtr b = wb.lock()) rotateFun4(g, b, ring);
        });
    }
}

}  // namespace

void zoom50Handler(GameMc3& g) {
    g.backFrame = "main5";
    bindEnds(g.child("m5zoom50"), [&g](const rt::ClipPtr& c) { startz18(g, c); }, nullptr);
    kit::bindHintButton(g, g.child("hint_btn"), {.clueFlag = kSlideClue, .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"});
}

void zoom56Handler(GameMc3& g) {
    g.backFrame = "main5";
    bindEnds(g.child("m5zoom56"), [&g](const rt::ClipPtr& c) { startm5zoom56(g, c); }, nullptr);
}

// m5zoom55fun1, m5zoom55fun2, ccfun: on the kit's sequence engine
void zoom55Handler(GameMc3& g) {
    g.backFrame = "main4";
    g.puzzles.sequence55.bind(g.child("m5zoom55"));
}

}  // namespace wm::levels::level03
