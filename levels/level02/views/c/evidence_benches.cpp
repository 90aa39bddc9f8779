// zoom56 and zoom60: two benches where evidence is taken step by step. Each stage waits for one
// item (the drop rules play the bench on from that stage); every entry runs the stages from "a1"
// and stops at the first one still waiting. The magnifier serves both benches, in either order:
// it comes back to the bar after its first use and leaves it after its second.
#include "kit/scene/staged_views.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr int kMagnifier = 41;
constexpr int kHandPrint = 42;
constexpr int kFingerPrint = 44;
constexpr const char* kPickUpSound = "bankitemcollect";
constexpr const char* kClickSound = "bankclick";

// The finger print has no pick-up register of its own: its click flies it in itself.
void puzz60click(GameMc2& g, const rt::ClipPtr& clip) {
    g.playsound(kPickUpSound);
    g.clickFunction(kFingerPrint, "thumbprint");
    if (rt::ClipPtr mc = clip->child("mc")) {
        mc->setVisible(false);
        disarm(mc, "puzz60click");
    }
    g.playFromStage(clip, "a3");
}

// The finger print's stage: taken, it goes on; else a click on it takes it.
void puzz60a3(kit::GameMc& game, const rt::ClipPtr& clip) {
    auto& g = static_cast<GameMc2&>(game);
    rt::ClipPtr mc = clip->child("mc");
    if (g.flag("thumbprint")) {
        if (mc) mc->setVisible(false);
        if (clip->hasLabel("a4")) clip->gotoAndStop("a4");
        return;
    }
    rt::WeakClip weak = clip;
    armClick(mc, "puzz60click", [&g, weak] {
        if (rt::ClipPtr c = weak.lock()) puzz60click(g, c);
    });
}

constexpr kit::MultiUse kMagnifierUses{kMagnifier, {"magnifier_hit", "magnifier_hit1"}};

// zoom56: magnifier, latent powder, brush, glass plate; then the hand print to take (puzz56a1 ...
// puzz56a5)
constexpr kit::StagedClip kBench56Rows[] = {
    {.view = "zoom56", .back = "main5", .clip = "puzz56",
     .stages = {{{.label = "a1", .doneFlag = "magnifier_hit"},
                 {.label = "a2", .doneFlag = "powder_hit", .multiUse = &kMagnifierUses},
                 {.label = "a3", .doneFlag = "brush_hit"},
                 {.label = "a4", .doneFlag = "glasssheet_hit"},
                 {.label = "a5", .rewards = {{{"mc", kHandPrint, "handprint", 1}}}}}}},
};
constexpr kit::StagedClips kBench56{.rows = kBench56Rows};

// zoom60: magnifier, cello tape; the finger print to take; then a click opens the last stage
// (puzz60a1 ... puzz60a5)
constexpr kit::StagedClip kBench60Rows[] = {
    {.view = "zoom60", .back = "main5", .clip = "puzz60",
     .stages = {{{.label = "a1", .doneFlag = "magnifier_hit1"},
                 {.label = "a2", .doneFlag = "salotape_hit", .multiUse = &kMagnifierUses},
                 {.label = "a3", .ownStep = puzz60a3},
                 {.label = "a4", .doneFlag = "puzzlesolved44", .opens = kit::Opens::ByClick, .clickArea = "hit",
                  .openLabel = "a4", .sound = kClickSound},
                 {.label = "a5"}}}},
};
constexpr kit::StagedClips kBench60{.rows = kBench60Rows};

}  // namespace

void zoom56Handler(GameMc2& g) { kit::enterStagedView(g, kBench56, "zoom56"); }
void zoom60Handler(GameMc2& g) { kit::enterStagedView(g, kBench60, "zoom60"); }

}  // namespace wm::levels::level02
