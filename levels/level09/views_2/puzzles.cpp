/*
 * Runs three picture puzzles on clips: a token drawn from node to node, a pair matching and a
 * photo swap. The stage or end frame a clip reaches picks the step: arm the clicks, or, once the
 * puzzle's flag is set, skip ahead to the solved picture and offer an item. Clicks go to a rule
 * object shared by the handlers, and its answer is shown by sending child clips to frames. A solve
 * sets the flag before it plays the clip on, so a later visit finds it solved. Handlers hold the
 * clip weakly and do nothing once it is gone.
 */
#include "levels/level09/views_2/puzzles.h"

#include <array>
#include <memory>
#include <string>

#include "kit/puzzles/face_pairs.h"
#include "kit/puzzles/tile_swap.h"
#include "kit/puzzles/token_path.h"
#include "kit/scene/clip_steps.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kClick = "sambric_click";
constexpr const char* kSlide = "sambric_slide";

// --- token path: a click on a node draws the token onto it from a neighbour.
using kit::Directions;
// Entry k lists the nodes joined to node k; entry 0 is blank so that node numbers index directly.
// Each link stands in both rows, as 7 lists 10 and 10 lists 7, so a changed link needs two edits.
// Nodes 5, 6 and 7 form a loop; 9 and 17 are dead-end side branches.
constexpr Directions adj[] = {
    {},            {2},       {1, 3},       {2, 4},   {3, 5},   {4, 6, 7}, {5, 7},   {5, 6, 8, 10},
    {7, 9},        {8},       {7, 11},      {10, 12}, {11, 13}, {12, 14},  {13, 15}, {14, 16},
    {15, 17, 18},  {16},      {16, 19},     {18, 20}, {19, 21}, {20, 22},  {21, 23}, {22, 24},
    {23, 25},      {24, 26},  {25, 27},     {26, 28}, {27, 29}, {28, 30},  {29, 31}, {30},
};
constexpr int kNodes = 31;
// The picture each node starts with: 2 on node 1, 1 on the rest; entry 0 is unused.
constexpr int kPathStart[kNodes + 1] = {0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr kit::PathTable kPathTable{kPathStart, adj, kNodes, 2, 1};

// Reached from the solving click and from the skip button. The flag test makes a second arrival do
// nothing, so the clip is not sent to "p2" twice.
void finishPath(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || g.flag("puz5_Corrected")) return;
    g.setFlag("puz5_Corrected");
    // The key has to be the "node" that pathStage armed the clicks with.
    for (int k = 1; k <= kNodes; ++k) kit::disarm(c->child("n" + std::to_string(k)), "node");
    c->gotoAndPlay("p2");
    g.playsound(kSlide);
}

void showPath(const rt::ClipPtr& c, const kit::TokenPath& path) {
    for (int k = 1; k <= kNodes; ++k)
        if (rt::ClipPtr node = c->child("n" + std::to_string(k))) node->gotoAndStop(path.picture(k));
}

void pathStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    if (s == "s1") {
        // Until i59_hit is set the clip just rests on "s1".
        if (g.flag("i59_hit")) goStage(c, "s2");
    } else if (s == "s2") {
        g.enabletrue();
        if (g.flag("puz5_Corrected")) return goStage(c, "s3");
        auto path = std::make_shared<kit::TokenPath>(kPathTable);  // every visit starts on node 1
        showPath(c, *path);
        rt::WeakClip wc = c;
        for (int k = 1; k <= kNodes; ++k)
            kit::armClick(c->child("n" + std::to_string(k)), "node", [&g, wc, path, k] {
                rt::ClipPtr v = wc.lock();
                if (!v) return;
                g.playsound(kClick);
                if (path->pull(k)) showPath(v, *path);
                if (path->solved()) finishPath(g, wc);
            });
        if (rt::ClipPtr skip = c->child("skip_btn")) {
            skip->setVisible(true);
            kit::armClick(skip, "skip", [&g, wc] {
                g.shell().skipcallfunction([&g, wc] { finishPath(g, wc); }, "puz5_Corrected");
            });
        }
    } else if (s == "s3") {
        g.enabletrue();
        offer(g, c, "obj1", 42, "symbol2_taken");
    }
}

// --- pair matching: tiles turned face up two at a time; a pair stays up, a miss turns back.
constexpr kit::TilePair kPairs[] = {{1, 12}, {2, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 13}, {7, 18}, {8, 11}, {9, 17}};
constexpr int kTiles = 18;
constexpr int kMissShowsMs = 50;

// Made once per binding and kept across visits, unlike the path and swap states, which are made
// afresh. A timer left from an earlier visit therefore still reaches this object and has to
// compare visit.
struct Matching {
    kit::FacePairs pairs{kPairs};
    int visit = 0;  // a miss of an earlier visit turns nothing back
};

void finishPairs(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || g.flag("puz7_Corrected")) return;
    g.setFlag("puz7_Corrected");
    for (int k = 1; k <= kTiles; ++k) kit::disarm(c->child("n" + std::to_string(k)), "tile");
    c->gotoAndPlay("p1");
    // Input stays off while the clip plays out; the last-frame step in bindPairMatching turns it
    // on again.
    g.enablefalse();
}

void showProgress(const rt::ClipPtr& c, int frame) {
    for (const char* m : {"man1", "man2"})
        if (rt::ClipPtr f = c->child(m)) f->gotoAndStop(frame);
}

rt::ClipPtr tileOf(const rt::ClipPtr& c, int k) { return c->child("n" + std::to_string(k)); }

// The solve counts pairs found, never faces shown: a miss still showing, with a tap of the next
// try beside it, can have every tile face up.
void tileClicked(GameMc9& g, const std::shared_ptr<Matching>& m, const rt::WeakClip& wc, int k) {
    rt::ClipPtr c = wc.lock();
    rt::ClipPtr tile = c ? tileOf(c, k) : nullptr;
    if (!tile) return;
    g.playsound(kClick);
    // The tile's frame is read before the next line turns it up; read afterwards, it would be 2 on
    // every tap and press could not tell a tile already showing.
    const kit::FacePress r = m->pairs.press(k, tile->currentFrame() == 2);
    tile->gotoAndStop(2);
    if (r.kind == kit::FacePress::Matched) {
        kit::disarm(tileOf(c, r.first), "tile");
        kit::disarm(tile, "tile");
        const int found = m->pairs.found();
        // man1 and man2 go from frame 1 to 10 at the third of the nine pairs and to 20 at the
        // sixth.
        if (found == 3) showProgress(c, 10);
        if (found == 6) showProgress(c, 20);
    } else if (r.kind == kit::FacePress::Missed) {
        const int visit = m->visit;
        const int a = r.first, b = k;
        // Say 1 and 2 miss: after the delay both go back to frame 1. If 2 has meanwhile become the
        // first tile of a new try, only 1 goes back.
        g.later(kMissShowsMs, [m, wc, visit, a, b] {
            rt::ClipPtr v = wc.lock();
            if (!v || m->visit != visit) return;
            // a tile the next try has turned again stays up
            for (int t : {a, b})
                if (!(m->pairs.tries() == 1 && m->pairs.first() == t)) tileOf(v, t)->gotoAndStop(1);
        });
    }
    if (m->pairs.solved()) finishPairs(g, wc);
}

// --- the photo swap: eight tiles trade pictures two at a time until each shows its own.
constexpr int kStart[] = {0, 5, 4, 1, 7, 3, 8, 2, 6};

// Tile k is home when it shows picture k. In kStart tile 1 shows 5 and tile 3 shows 1, so trading
// these two brings 1 home and leaves 5 on tile 3. Five trades are enough to solve the whole
// layout.
constexpr int kGoal[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr kit::SwapTable kPhotoTable{kStart, kGoal, {}, 0};

struct Swap {
    kit::TileSwap tiles{kPhotoTable};
    int first = 0;  // the tile held; 0: none
};

void swapStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s);

// Only a tile click leads here, as this puzzle arms no skip button.
void photoSolved(GameMc9& g, const rt::ClipPtr& c) {
    for (int k = 1; k <= 8; ++k) kit::disarm(c->child("N" + std::to_string(k)), "tile");
    g.setFlag("puz6_Corrected");
    c->gotoAndPlay(2);
    g.playsound(kSlide);
}

void swapStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    static const char* kPieces[] = {"i46_hit", "i47_hit"};
    if (s == "s1") {
        bindSockets(g, c, kPieces, "s2");
    } else if (s == "s2") {
        if (g.flag("puz6_Corrected")) return kit::showLastFrame(c);
        auto state = std::make_shared<Swap>();
        rt::WeakClip wc = c;
        for (int k = 1; k <= 8; ++k) {
            rt::ClipPtr t = c->child("N" + std::to_string(k));
            if (!t) continue;
            t->gotoAndStop(kStart[k]);
            kit::armClick(t, "tile", [&g, state, wc, k] {
                rt::ClipPtr v = wc.lock();
                if (!v) return;
                g.playsound(kClick);
                rt::ClipPtr tile = v->child("N" + std::to_string(k));
                if (state->first == 0) {
                    state->first = k;
                    tile->filters() = {rt::GlowFilter{0xFFFFFF, 1, 10, 10, 2, 1, true}};
                    return;
                }
                // The hold and the glow are dropped before the swap is tried, so a refused swap
                // leaves nothing held and the next click starts a new pick.
                const int first = state->first;
                state->first = 0;
                for (int j = 1; j <= 8; ++j)
                    if (rt::ClipPtr o = v->child("N" + std::to_string(j))) o->filters().clear();
                if (first == k || !state->tiles.swap(first, k)) return;  // the same tile twice lets it go
                for (int j : {first, k})
                    if (rt::ClipPtr o = v->child("N" + std::to_string(j))) o->gotoAndStop(state->tiles.picture(j));
                if (state->tiles.solved()) photoSolved(g, v);
            });
        }
    } else if (s == "s3") {
        offer(g, c, "obj1", 49, "rope_taken");
    }
}

}  // namespace

// pathStage keeps nothing between stages: lasting progress is in the flags, and a path left
// unfinished is lost.
void bindTokenPath(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { pathStage(g, c, s); });
}

void bindPairMatching(GameMc9& g, const rt::ClipPtr& clip) {
    auto m = std::make_shared<Matching>();
    kit::bindFirstAndLast(
        clip,
        [&g, m](const rt::ClipPtr& c) {
            c->stop();
            ++m->visit;
            m->pairs.reset();
            // A solved visit arms no tiles; the last-frame step below does the rest.
            if (g.flag("puz7_Corrected")) return kit::showLastFrame(c);
            rt::WeakClip wc = c;
            for (int k = 1; k <= kTiles; ++k) {
                rt::ClipPtr t = c->child("n" + std::to_string(k));
                if (!t) continue;
                t->gotoAndStop(1);
                kit::armClick(t, "tile", [&g, m, wc, k] { tileClicked(g, m, wc, k); });
            }
            showProgress(c, 1);
            if (rt::ClipPtr skip = c->child("skip_btn")) {
                skip->setVisible(true);
                kit::armClick(skip, "skip", [&g, wc] {
                    g.shell().skipcallfunction([&g, wc] { finishPairs(g, wc); }, "puz7_Corrected");
                });
            }
        },
        [&g](const rt::ClipPtr& c) {
            c->stop();
            g.enabletrue();
            offer(g, c, "obj1", 59, "toy_taken");
        });
}

void bindPhotoSwap(GameMc9& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { swapStage(g, c, s); });
}

}  // namespace wm::levels::level09
