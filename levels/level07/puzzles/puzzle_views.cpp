// zoom3, zoom22 and zoom46: the puzzles that stand on the kit's clip bindings; the hint button and
// the pick-up step the level's own puzzles share.
#include "kit/scene/clip_steps.h"
#include "kit/scene/hint_button.h"
#include "kit/scene/stateful_views.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/scenes/scene_table.h"

namespace wm::levels::level07 {

void offerChild(GameMc7& g, const rt::ClipPtr& clip, const char* child, int picture, int reg) {
    kit::offerReward(g, clip, {.child = child, .picture = picture, .reg = reg});
}

void openOnEveryClick(GameMc7& g, const rt::ClipPtr& box, const char* flag, const char* sound) {
    const rt::WeakClip weak = box;
    kit::armClick(box, "Movieclip_clk_fun", [&g, weak, flag, sound] {
        rt::ClipPtr b = weak.lock();
        if (!b) return;
        kit::disarm(b, "Movieclip_clk_fun");
        g.enablefalse();
        if (sound) g.playsound(sound);
        g.setFlag(flag);
        b->gotoAndPlay("a1");
    });
}

// The hint of zoom10 and zoom39: offered from the start, one button opens and closes it.
constexpr kit::HintButton kHint = {.openButton = "btn", .closeButton = "btn", .openKey = "hint_btn2fn", .closeKey = "hint_btn2fn"};

void bindHint(GameMc7& g, const rt::ClipPtr& hint) { kit::bindHintButton(g, hint, kHint); }

// The book leaves the bar once both the buttons and the 24-dial lock of zoom23 are done.
void zoom3Handler(GameMc7& g) {
    g.backFrame = "main1";
    rt::ClipPtr clip = g.child("z3puz");
    if (!clip) return;
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { g.puzzles.buttons3.start(c); },
        [&g](const rt::ClipPtr& c) {
            if (g.flag("puzzlesolved43") && g.flag("puzzlesolved3")) g.visiblefalse(2);
            g.puzzles.buttons3.stop(c);
        });
}

void zoom22Handler(GameMc7& g) {
    g.backFrame = "main3";
    g.puzzles.tiles22.bind(g.child("z22puz"));
}

void zoom46Handler(GameMc7& g) {
    g.backFrame = "main4";
    g.puzzles.wheels46.bind(g.child("z46puz"));
}

namespace {

constexpr SceneEntry kScenes[] = {
    {"zoom3", zoom3Handler},   {"zoom10", zoom10Handler}, {"zoom13", zoom13Handler}, {"zoom22", zoom22Handler},
    {"zoom28", zoom28Handler}, {"zoom34", zoom34Handler}, {"zoom37", zoom37Handler}, {"zoom39", zoom39Handler},
    {"zoom44", zoom44Handler}, {"zoom46", zoom46Handler}, {"zoom48", zoom48Handler},
};

}  // namespace

std::span<const SceneEntry> puzzleScenes() { return kScenes; }

}  // namespace wm::levels::level07
