// zoom56 and zoom60: two benches where evidence is taken step by step. Each stage waits for one
// item (the drop rules play the bench on from that stage); every entry runs the stages from "a1"
// and stops at the first one still waiting. The magnifier serves both benches, in either order:
// it comes back to the bar after its first use and leaves it after its second.
#include <array>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/view_steps.h"

namespace wm::levels::level02 {

namespace {

using views_c::showStage;

constexpr int kMagnifier = 41;
constexpr int kHandPrint = 42;
constexpr int kFingerPrint = 44;
constexpr const char* kPickUpSound = "bankitemcollect";
constexpr const char* kClickSound = "bankclick";

void magnifierBack(GameMc2& g) { g.multiUseStep(kMagnifier, {"magnifier_hit", "magnifier_hit1"}); }

// Stop where the stage is; a stage reached by play gives input back.
void atStage(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
}

using StageStep = void (*)(GameMc2&, const rt::ClipPtr&);
using BenchSteps = std::array<StageStep, 5>;  // at "a1" to "a5"

void bindBench(GameMc2& g, const char* clip, const BenchSteps& steps) {
    views_c::bindStageSteps(g, g.child(clip), [&g, &steps](const rt::ClipPtr& c, const std::string& stage) {
        static constexpr const char* kStages[] = {"a1", "a2", "a3", "a4", "a5"};
        for (size_t k = 0; k < steps.size(); ++k)
            if (stage == kStages[k]) return steps[k](g, c);
    });
}

}  // namespace

// --- zoom56: magnifier, latent powder, brush, glass plate; then the hand print to take

void puzz56a1(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("magnifier_hit")) showStage(clip, "a2");
}

void puzz56a2(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    magnifierBack(g);
    if (g.flag("powder_hit")) showStage(clip, "a3");
}

void puzz56a3(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    if (g.flag("brush_hit")) showStage(clip, "a4");
}

void puzz56a4(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    if (g.flag("glasssheet_hit")) showStage(clip, "a5");
}

void puzz56a5(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    g.offerReward(clip->child("mc"), kHandPrint, "handprint", 1);
}

// --- zoom60: magnifier, cello tape; the finger print to take; then a click opens the last stage

void puzz60a1(GameMc2& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag("magnifier_hit1")) showStage(clip, "a2");
}

void puzz60a2(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    if (g.flag("salotape_hit")) showStage(clip, "a3");
    magnifierBack(g);
}

void puzz60a3(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    rt::ClipPtr mc = clip->child("mc");
    if (g.flag("thumbprint")) {
        if (mc) mc->setVisible(false);
        return showStage(clip, "a4");
    }
    rt::WeakClip weak = clip;
    armClick(mc, "puzz60click", [&g, weak] {
        if (rt::ClipPtr c = weak.lock()) puzz60click(g, c);
    });
}

// The finger print has no pick-up register of its own: its click flies it in itself.
void puzz60click(GameMc2& g, const rt::ClipPtr& clip) {
    g.playsound(kPickUpSound);
    g.clickFunction(kFingerPrint, "thumbprint");
    if (rt::ClipPtr mc = clip->child("mc")) {
        mc->setVisible(false);
        views_c::disarm(mc, "puzz60click");
    }
    g.playFromStage(clip, "a3");
}

void puzz60a4(GameMc2& g, const rt::ClipPtr& clip) {
    atStage(g, clip);
    if (g.flag("puzzlesolved44")) return showStage(clip, "a5");
    g.Click_Movefun(clip->child("hit"), clip, "puzzlesolved44", "a4", kClickSound);
}

void puzz60a5(GameMc2& g, const rt::ClipPtr& clip) { atStage(g, clip); }

void zoom56Handler(GameMc2& g) {
    g.backFrame = "main5";
    static constexpr BenchSteps kSteps = {puzz56a1, puzz56a2, puzz56a3, puzz56a4, puzz56a5};
    bindBench(g, "puzz56", kSteps);
}

void zoom60Handler(GameMc2& g) {
    g.backFrame = "main5";
    static constexpr BenchSteps kSteps = {puzz60a1, puzz60a2, puzz60a3, puzz60a4, puzz60a5};
    bindBench(g, "puzz60", kSteps);
}

}  // namespace wm::levels::level02
