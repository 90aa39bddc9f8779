#include "levels/level11/close_ups/close_ups.h"

#include "kit/drop/socket_holes.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/common/view_steps.h"
#include "levels/level11/game_mc11.h"

namespace wm::levels::level11 {

namespace {

// Clues opened by a tap.
constexpr kit::StatefulClip kTapped[] = {
    {.view = "iner6", .clip = "cluepaper", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved27", .sound = "epi1click", .openLabel = "a1"},
    {.view = "iner12", .clip = "card4", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved14", .sound = "epi1slide", .openLabel = "a1"},
    {.view = "iner13", .clip = "cluepaper1", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved43", .sound = "epi1click", .openLabel = "a2"},
};
constexpr kit::StatefulClips kTappedSet{.rows = kTapped};

void tapped(GameMc11& g, const char* view) { kit::enterStatefulView(g, kTappedSet, view); }

// Items that take another and hand out what the two make.
struct Joined {
    const char* view;
    const char* clip;
    const char* hitFlag;
    kit::Reward reward;
};
constexpr Joined kJoined[] = {
    {"iner2", "hook1", "i9_hit", {"obj17", 17, "obj17_taken"}},
    {"iner3", "keyhole4", "i39_hit", {"obj57", 57, "obj57_taken"}},
    {"iner4", "box9", "i25_hit", {"obj58", 58, "obj58_taken"}},
    {"iner9", "carjack", "i16_hit", {"obj18", 18, "obj18_taken"}},
};

void joined(GameMc11& g, const char* view) {
    for (const Joined& row : kJoined) {
        if (std::string(view) != row.view) continue;
        const Joined* r = &row;
        bindDropTarget(g, g.child(row.clip), row.hitFlag, [&g, r](const rt::ClipPtr& c) { kit::offerReward(g, c, r->reward); });
    }
}

// The four pieces of a clue shown as they are taken (the second piece is the child i3, the third
// i2); all four set the clue.
void pieces(GameMc11& g, const char* clip, const char* const (&taken)[4], const char* clue) {
    rt::ClipPtr c = g.child(clip);
    if (!c) return;
    c->stop();
    constexpr int kChild[] = {1, 3, 2, 4};
    bool all = true;
    for (int k = 0; k < 4; ++k) {
        const bool in = g.flag(taken[k]);
        all = all && in;
        if (rt::ClipPtr piece = c->child("i" + std::to_string(kChild[k]))) piece->setVisible(in);
    }
    if (all && !g.flag(clue)) g.setFlag(clue);
}

constexpr const char* kLetters[] = {"card_taken1", "card_taken2", "card_taken3", "card_taken4"};
constexpr const char* kWeights[] = {"obj_taken1", "obj_taken2", "obj_taken3", "obj_taken4"};

void iner1Handler(GameMc11& g) { pieces(g, "postcard", kLetters, "puzzlesolved24"); }
void iner7Handler(GameMc11& g) { pieces(g, "glassclue", kWeights, "puzzlesolved23"); }
void iner8Handler(GameMc11& g) {
    if (!g.flag("puzzlesolved28")) g.setFlag("puzzlesolved28");
}

// The box of the symbols and the stethoscope: once the stethoscope is in, every entry goes to the
// dials' frame 12 (not past it: the dials are armed there).
void armStethoscopeDials(GameMc11& g, const rt::ClipPtr& box) {
    rt::WeakClip wb = box;
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr dial = box->child("s" + std::to_string(k));
        if (!dial) continue;
        dial->gotoAndStop(1);
        rt::WeakClip wd = dial;
        kit::armClick(dial, "clickFun1", [&g, wb, wd, k] {
            rt::ClipPtr d = wd.lock();
            rt::ClipPtr b = wb.lock();
            if (!d || !b || g.flag("puzzlesolved37")) return;
            d->gotoAndStop(StethoscopeDials::next(d->currentFrame()));
            if (!StethoscopeDials::onTarget(k, d->currentFrame())) return;
            if (rt::ClipPtr r1 = b->child("r1")) {  // funn1: the signal
                r1->gotoAndPlay(2);
                rt::WeakClip wr = r1;
                kit::laterInScene(g, 300, [wr] {
                    if (rt::ClipPtr r = wr.lock()) r->gotoAndStop(1);
                }, nullptr);
            }
            for (int j = 1; j <= 4; ++j) {  // chek
                rt::ClipPtr s = b->child("s" + std::to_string(j));
                if (!s || !StethoscopeDials::onTarget(j, s->currentFrame())) return;
            }
            g.setFlag("puzzlesolved37");
            b->gotoAndPlay(14);
        });
    }
}

void iner5Handler(GameMc11& g) {
    rt::ClipPtr box = g.child("box10");
    if (!box) return;
    box->stop();
    kit::bindFrame(box, 1, [&g](const rt::ClipPtr& c) {  // startiner5
        c->stop();
        if (g.flag("i50_hit")) return c->gotoAndStop(12);
        kit::bindSocketHoles(g, c, kit::socketHoles(g.tables().dropRules, "box10"));
    });
    kit::bindFrame(box, 12, [&g](const rt::ClipPtr& c) {  // midiner5
        g.enabletrue();
        c->stop();
        if (rt::ClipPtr r1 = c->child("r1")) r1->stop();
        if (g.flag("puzzlesolved37")) return kit::showLastFrame(c);
        armStethoscopeDials(g, c);
    });
    kit::bindFrame(box, 0, [&g](const rt::ClipPtr& c) {  // stopiner5
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"obj59", 59, "obj59_taken"});
    });
}

// The Jerry Can: its cap tapped open ("a1" on to "a2", frame 13), the funnel ("a3", frame 24),
// the Jerry Can 52, then a Jerry Can and a piece to take.
void iner10Handler(GameMc11& g) {
    rt::ClipPtr can = g.child("petrolcan3");
    if (!can) return;
    can->stop();
    auto goOn = [](const rt::ClipPtr& c, const char* label) {
        if (c->hasLabel(label)) c->gotoAndStop(label);
    };
    kit::bindFrame(can, 1, [&g, goOn](const rt::ClipPtr& c) {  // start10
        c->stop();
        if (g.flag("puzzlesolved17")) return goOn(c, "a2");
        g.Click_Movefun(c, nullptr, "puzzlesolved17", "a1", "epi1slide");
    });
    kit::bindFrame(can, 13, [&g, goOn](const rt::ClipPtr& c) {  // startiner10
        g.enabletrue();
        c->stop();
        if (g.flag("i43_hit")) goOn(c, "a3");
    });
    kit::bindFrame(can, 24, [&g](const rt::ClipPtr& c) {  // midiner10
        g.enabletrue();
        c->stop();
        if (g.flag("i52_hit")) kit::showLastFrame(c);
    });
    kit::bindFrame(can, 0, [&g](const rt::ClipPtr& c) {  // stopiner10
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"obj56", 56, "obj56_taken"});
        kit::offerReward(g, c, {"obj61", 61, "obj61_taken", 2});
    });
}

// The gas cylinder: the tube (to "a2", frame 9), the Broco (to "a3", its last frame, where the gas
// tube rod lies: were "a3" short of it, the rod would never be offered).
void iner11Handler(GameMc11& g) {
    rt::ClipPtr cylinder = g.child("cylinder1");
    if (!cylinder) return;
    cylinder->stop();
    kit::bindFrame(cylinder, 1, [&g](const rt::ClipPtr& c) {  // startiner11
        c->stop();
        if (g.flag("i40_hit") && c->hasLabel("a2")) c->gotoAndStop("a2");
    });
    kit::bindFrame(cylinder, 9, [&g](const rt::ClipPtr& c) {  // midiner11
        g.enabletrue();
        c->stop();
        if (g.flag("i38_hit")) kit::showLastFrame(c);
    });
    kit::bindFrame(cylinder, 0, [&g](const rt::ClipPtr& c) {  // stopiner11
        g.enabletrue();
        c->stop();
        kit::offerReward(g, c, {"obj46", 46, "obj46_taken"});
    });
}

constexpr SceneEntry kScenes[] = {
    {"iner1", iner1Handler},       {"iner2", nullptr, joined}, {"iner3", nullptr, joined}, {"iner4", nullptr, joined},
    {"iner5", iner5Handler},       {"iner6", nullptr, tapped}, {"iner7", iner7Handler},    {"iner8", iner8Handler},
    {"iner9", nullptr, joined},    {"iner10", iner10Handler},  {"iner11", iner11Handler},  {"iner12", nullptr, tapped},
    {"iner13", nullptr, tapped},
};

}  // namespace

std::span<const SceneEntry> closeUpScenes() { return kScenes; }

}  // namespace wm::levels::level11
