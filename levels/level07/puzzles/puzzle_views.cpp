// The larger puzzles as bound views: zoom3, zoom22 and zoom46 on the kit's clip bindings, the others
// on their own; the hint button and the pick-up step the level's own puzzles share.
#include "kit/scene/bound_views.h"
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

namespace {

// The book leaves the bar once both the buttons and the 24-dial lock of zoom23 are done.
void bindButtons3(GameMc7& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { g.puzzles.buttons3.start(c); },
        [&g](const rt::ClipPtr& c) {
            if (g.flag("puzzlesolved43") && g.flag("puzzlesolved3")) g.visiblefalse(2);
            g.puzzles.buttons3.stop(c);
        });
}

// clang-format off
constexpr kit::BoundView<GameMc7> kPuzzles[] = {
    {.view = "zoom3",  .back = "main1", .clip = "z3puz",  .bind = bindButtons3},
    {.view = "zoom10", .back = "main1", .clip = "z10puz", .bind = bindTokens10},
    {.view = "zoom22", .back = "main3", .clip = "z22puz", .bind = [](GameMc7& g, const rt::ClipPtr& c) { g.puzzles.tiles22.bind(c); }},
    {.view = "zoom28", .back = "main3", .clip = "z28puz", .bind = bindLights28},
    {.view = "zoom34", .back = "main4", .clip = "z34puz", .bind = bindKnob34},
    {.view = "zoom39", .back = "main4", .clip = "z39puz", .bind = bindRings39},
    {.view = "zoom44", .back = "main4", .clip = "z44puz", .bind = bindPresses44},
    {.view = "zoom46", .back = "main4", .clip = "z46puz", .bind = [](GameMc7& g, const rt::ClipPtr& c) { g.puzzles.wheels46.bind(c); }},
    {.view = "zoom48", .back = "main4", .clip = "z48puz", .bind = bindRing48},
};
// clang-format on

void enginePuzzle(GameMc7& g, const char* view) { kit::enterBoundView(g, kPuzzles, view); }

}  // namespace

std::span<const SceneEntry> puzzleScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc7>(enginePuzzle, kPuzzles);
    return scenes;
}

}  // namespace wm::levels::level07
