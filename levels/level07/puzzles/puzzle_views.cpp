// zoom3, zoom22 and zoom46: the puzzles that stand on the kit's clip bindings, as bound views; the hint button and
// the pick-up step the level's own puzzles share.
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
    {.view = "zoom22", .back = "main3", .clip = "z22puz", .bind = [](GameMc7& g, const rt::ClipPtr& c) { g.puzzles.tiles22.bind(c); }},
    {.view = "zoom46", .back = "main4", .clip = "z46puz", .bind = [](GameMc7& g, const rt::ClipPtr& c) { g.puzzles.wheels46.bind(c); }},
};
// clang-format on

void enginePuzzle(GameMc7& g, const char* view) { kit::enterBoundView(g, kPuzzles, view); }

constexpr SceneEntry kScenes[] = {
    {"zoom3", nullptr, enginePuzzle}, {"zoom10", zoom10Handler},          {"zoom22", nullptr, enginePuzzle},
    {"zoom28", zoom28Handler},        {"zoom34", zoom34Handler},          {"zoom39", zoom39Handler},
    {"zoom44", zoom44Handler},        {"zoom46", nullptr, enginePuzzle}, {"zoom48", zoom48Handler},
};

}  // namespace

std::span<const SceneEntry> puzzleScenes() { return kScenes; }

}  // namespace wm::levels::level07
