#include "levels/level11/close_ups/close_ups.h"

#include "kit/drop/socket_holes.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

namespace {

// Clues opened by a tap, and items that take another and hand out what the two make.
constexpr kit::StatefulClip kOpened[] = {
    {.view = "iner6", .clip = "cluepaper", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved27", .sound = "epi1click", .openLabel = "a1"},
    {.view = "iner12", .clip = "card4", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved14", .sound = "epi1slide", .openLabel = "a1"},
    {.view = "iner13", .clip = "cluepaper1", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved43", .sound = "epi1click", .openLabel = "a2"},
    {.view = "iner2", .clip = "hook1", .doneFlag = "i9_hit", .rewards = {{{"obj17", 17, "obj17_taken"}}}},
    {.view = "iner3", .clip = "keyhole4", .doneFlag = "i39_hit", .rewards = {{{"obj57", 57, "obj57_taken"}}}},
    {.view = "iner4", .clip = "box9", .doneFlag = "i25_hit", .rewards = {{{"obj58", 58, "obj58_taken"}}}},
    {.view = "iner9", .clip = "carjack", .doneFlag = "i16_hit", .rewards = {{{"obj18", 18, "obj18_taken"}}}},
};
constexpr kit::StatefulClips kOpenedSet{.rows = kOpened};

// The Jerry Can: its cap tapped open (on to "a2"), the funnel ("a3"), the Jerry Can 52, then a
// Jerry Can and a piece to take. The gas cylinder: the tube (to "a2"), the Broco (to its last
// frame, where the gas tube rod lies: "a3" short of it would never offer the rod).
constexpr kit::StagedClip kStaged[] = {
    {.view = "iner10", .clip = "petrolcan3",
     .stages = {{{.frame = 1, .doneFlag = "puzzlesolved17", .opens = kit::Opens::ByClick, .openLabel = "a1", .sound = "epi1slide"},
                 {.label = "a2", .doneFlag = "i43_hit"},
                 {.label = "a3", .doneFlag = "i52_hit"},
                 {.frame = kit::kLastFrameStage, .rewards = {{{"obj56", 56, "obj56_taken"}, {"obj61", 61, "obj61_taken", 2}}}}}}},
    {.view = "iner11", .clip = "cylinder1",
     .stages = {{{.frame = 1, .doneFlag = "i40_hit"},
                 {.label = "a2", .doneFlag = "i38_hit"},
                 {.frame = kit::kLastFrameStage, .rewards = {{{"obj46", 46, "obj46_taken"}}}}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

// The id card's close-up: the clue of zoom65's lock, and what lets zoom67's skip button work.
constexpr kit::ClueView kClues[] = {{.view = "iner8", .clue = "puzzlesolved28"}};

void rowView(GameMc11& g, const char* view) {
    if (kit::enterStatefulView(g, kOpenedSet, view) || kit::enterStagedView(g, kStagedSet, view)) return;
    kit::enterClueView(g, kClues, view);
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

constexpr SceneEntry kScenes[] = {{"iner1", iner1Handler}, {"iner5", iner5Handler}, {"iner7", iner7Handler}};

}  // namespace

std::span<const SceneEntry> closeUpScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc11>(kScenes, rowView, kOpened, kStaged, kClues);
    return scenes;
}
need_parts::ViewRows need_parts::closeUpRows() { return {.clips = kOpened, .clues = kClues}; }

}  // namespace wm::levels::level11
