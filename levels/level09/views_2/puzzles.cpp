#include "levels/level09/views_2/puzzles.h"

#include <array>
#include <memory>
#include <string>

#include "kit/scene/clip_steps.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kClick = "sambric_click";
constexpr const char* kSlide = "sambric_slide";

// --- token path: a click on a node draws the token onto it from a neighbour.
using Neighbours = std::array<int, 4>;
constexpr Neighbours adj[] = {
    {},           {2},          {1, 3},       {2, 4},      {3, 5},      {4, 6, 7},   {5, 7},
    {5, 6, 8, 10}, {7, 9},      {8},          {7, 11},     {10, 12},    {11, 13},    {12, 14},
    {13, 15},     {14, 16},     {15, 17, 18}, {16},        {16, 19},    {18, 20},    {19, 21},
    {20, 22},     {21, 23},     {22, 24},     {23, 25},    {24, 26},    {25, 27},    {26, 28},
    {27, 29},     {28, 30},     {29, 31},     {30},
};
constexpr int kNodes = 31;

void finishPath(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || g.flag("puz5_Corrected")) return;
    g.setFlag("puz5_Corrected");
    for (int k = 1; k <= kNodes; ++k) kit::disarm(c->child("n" + std::to_string(k)), "node");
    c->gotoAndPlay("p2");
    g.playsound(kSlide);
}

void pathStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    if (s == "s1") {
        if (g.flag("i59_hit")) goStage(c, "s2");
    } else if (s == "s2") {
        g.enabletrue();
        if (g.flag("puz5_Corrected")) return goStage(c, "s3");
        rt::WeakClip wc = c;
        for (int k = 1; k <= kNodes; ++k) {
            rt::ClipPtr node = c->child("n" + std::to_string(k));
            if (!node) continue;
            node->gotoAndStop(k == 1 ? 2 : 1);
            kit::armClick(node, "node", [&g, wc, k] {
                rt::ClipPtr v = wc.lock();
                if (!v) return;
                g.playsound(kClick);
                for (int j : adj[k]) {
                    if (j == 0) break;
                    rt::ClipPtr from = v->child("n" + std::to_string(j));
                    if (from && from->currentFrame() == 2) {
                        v->child("n" + std::to_string(k))->gotoAndStop(2);
                        from->gotoAndStop(1);
                        break;
                    }
                }
                if (rt::ClipPtr goal = v->child("n31"); goal && goal->currentFrame() == 2) finishPath(g, wc);
            });
        }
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
constexpr std::array<std::array<int, 2>, 9> kPairs{{{1, 12}, {2, 10}, {3, 14}, {4, 15}, {5, 16}, {6, 13}, {7, 18}, {8, 11}, {9, 17}}};
constexpr int kTiles = 18;

struct Matching {
    int tries = 0;         // m4zoom44cout: tiles turned in this try
    int pairs = 0;         // m4zoom44cout1
    std::string addclk;    // the try's names joined
    std::string sclk;      // the try's first tile
    int visit = 0;
};

bool isPair(const std::string& a, const std::string& b) {
    for (auto [x, y] : kPairs) {
        const std::string nx = "n" + std::to_string(x), ny = "n" + std::to_string(y);
        if ((a == nx && b == ny) || (a == ny && b == nx)) return true;
    }
    return false;
}

void finishPairs(GameMc9& g, const rt::WeakClip& wc) {
    rt::ClipPtr c = wc.lock();
    if (!c || g.flag("puz7_Corrected")) return;
    g.setFlag("puz7_Corrected");
    for (int k = 1; k <= kTiles; ++k) kit::disarm(c->child("n" + std::to_string(k)), "tile");
    c->gotoAndPlay("p1");
    g.enablefalse();
}

void showProgress(const rt::ClipPtr& c, int frame) {
    for (const char* m : {"man1", "man2"})
        if (rt::ClipPtr f = c->child(m)) f->gotoAndStop(frame);
}

void tileClicked(GameMc9& g, const std::shared_ptr<Matching>& m, const rt::WeakClip& wc, int k) {
    rt::ClipPtr c = wc.lock();
    if (!c) return;
    rt::ClipPtr tile = c->child("n" + std::to_string(k));
    g.playsound(kClick);
    const std::string name = "n" + std::to_string(k);
    if (tile->currentFrame() != 2) ++m->tries;
    tile->gotoAndStop(2);
    m->addclk += name;
    if (m->tries == 1) {
        m->sclk = name;
    } else if (m->tries == 2) {
        if (m->addclk == m->sclk + name && isPair(m->sclk, name)) {
            for (const std::string& n : {m->sclk, name}) kit::disarm(c->child(n), "tile");
            ++m->pairs;
        } else {
            // A miss shows both tiles for a moment. The try is over at once: a third tap in that
            // moment starts a new try rather than counting as a third face of this one.
            rt::WeakClip a = c->child(m->sclk), b = tile;
            const int visit = m->visit;
            g.later(50, [m, a, b, visit] {
                if (m->visit != visit) return;
                for (const rt::WeakClip& w : {a, b})
                    if (rt::ClipPtr t = w.lock(); t && t->buttonMode()) t->gotoAndStop(1);
            });
        }
        m->tries = 0;
        m->addclk.clear();
    } else {
        m->tries = 0;
        m->addclk.clear();
    }
    if (m->pairs == 3) showProgress(c, 10);
    if (m->pairs == 6) showProgress(c, 20);
    if (m->pairs == static_cast<int>(kPairs.size())) finishPairs(g, wc);
}

// --- the photo swap: eight tiles trade pictures two at a time until each shows its own.
constexpr int kStart[] = {0, 5, 4, 1, 7, 3, 8, 2, 6};

struct Swap {
    rt::WeakClip first;
};

void swapStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s);

void photoSolved(GameMc9& g, const rt::ClipPtr& c) {
    for (int k = 1; k <= 8; ++k)
        if (rt::ClipPtr t = c->child("N" + std::to_string(k)); !t || t->currentFrame() != k) return;
    for (int k = 1; k <= 8; ++k) kit::disarm(c->child("N" + std::to_string(k)), "tile");
    g.setFlag("puz6_Corrected");
    c->gotoAndPlay(2);
    g.playsound(kSlide);
}

void swapStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    static const char* kPieces[] = {"i46_hit", "i47_hit"};
    if (s == "s1") {
        if (all(g, {"i46_hit", "i47_hit"})) return goStage(c, "s2");
        rt::WeakClip wc = c;
        for (int k = 1; k <= 2; ++k) {
            const char* f = kPieces[k - 1];
            const bool last = k == 2;
            kit::bindFirstAndLast(
                c->child("a" + std::to_string(k)),
                [&g, f](const rt::ClipPtr& a) {
                    a->stop();
                    if (g.flag(f)) kit::showLastFrame(a);
                },
                [&g, wc, last](const rt::ClipPtr& a) {
                    a->stop();
                    g.enabletrue();
                    if (last) goStage(wc.lock(), "s2");
                });
        }
    } else if (s == "s2") {
        if (g.flag("puz6_Corrected")) return kit::showLastFrame(c);
        auto state = std::make_shared<Swap>();
        rt::WeakClip wc = c;
        for (int k = 1; k <= 8; ++k) {
            rt::ClipPtr t = c->child("N" + std::to_string(k));
            if (!t) continue;
            t->gotoAndStop(kStart[k]);
            rt::WeakClip wt = t;
            kit::armClick(t, "tile", [&g, state, wc, wt] {
                rt::ClipPtr v = wc.lock(), tile = wt.lock();
                if (!v || !tile) return;
                g.playsound(kClick);
                rt::ClipPtr first = state->first.lock();
                if (!first) {
                    state->first = tile;
                    tile->filters() = {rt::GlowFilter{0xFFFFFF, 1, 10, 10, 2, 1, true}};
                    return;
                }
                first->filters().clear();
                state->first.reset();
                if (first == tile) return;
                const int a = first->currentFrame();
                first->gotoAndStop(tile->currentFrame());
                tile->gotoAndStop(a);
                photoSolved(g, v);
            });
        }
    } else if (s == "s3") {
        offer(g, c, "obj1", 49, "rope_taken");
    }
}

}  // namespace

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
            m->tries = m->pairs = 0;
            m->addclk.clear();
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
