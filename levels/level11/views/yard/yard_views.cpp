// The close views of the yard, zoom1 to zoom14: letters, the number lock with the cutter, the wall
// and the tyres, the car's back, the bucket and the tyre stack.
#include "kit/scene/clip_steps.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/common/view_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/scenes/scene_table.h"

namespace wm::levels::level11 {

namespace {

// The cutter (5) and the hook with chain (17) each serve two targets: back in the bar after the
// first, gone after the second.
constexpr kit::MultiUse kCutter{5, {"plier_hit1", "plier_hit2"}};
constexpr kit::MultiUse kHook{17, {"hook_hit1", "hook_hit2"}};

// The opened boxes of the yard: a tap or a dropped item opens them, their last frame holds what
// they keep.
constexpr kit::StatefulClip kOpeners[] = {
    {.view = "zoom1", .clip = "letterbox1", .opens = kit::Opens::ByClick, .doneFlag = "open_play1",
     .sound = "epi1slide", .openLabel = "s11", .rewards = {{{"oc", 1, "card_taken1"}}}},
    {.view = "zoom9", .clip = "carback1", .opens = kit::Opens::ByClick, .doneFlag = "open_play2",
     .sound = "", .openLabel = "s11", .rewards = {{{"oc1", 8, "rope_taken1"}, {"oc2", 9, "chain_taken1", 2}}}},
    {.view = "zoom10", .clip = "bucket1", .opens = kit::Opens::ByClick, .doneFlag = "open_play3",
     .sound = "epi1click", .openLabel = "s11", .rewards = {{{"oc", 10, "hook_taken1"}}}},
    // the wall takes the cutter; its last frame shows the way to zoom9
    {.view = "zoom6", .clip = "wall1", .doneFlag = "plier_hit1", .multiUseAtEnd = &kCutter,
     .atLast = [](kit::GameMc&, const rt::ClipPtr& c) { kit::markButton(c->child("zoom9")); }},  // wall1_fun2
    {.view = "zoom7", .clip = "tire1", .doneFlag = "plier_hit2", .rewards = {{{"oc1", 6, "tire_taken1"}}},
     .multiUseAtEnd = &kCutter},  // tire1_fun2
    {.view = "zoom11", .clip = "cap1", .doneFlag = "hook_hit1", .rewards = {{{"oc", 11, "tire_taken3"}}},
     .multiUseAtEnd = &kHook},  // cap1_fun2
    {.view = "zoom12", .clip = "tire3", .doneFlag = "hook_hit2", .rewards = {{{"oc", 12, "tire_taken4"}}},
     .multiUseAtEnd = &kHook},  // tire3_fun2
};
constexpr kit::StatefulClips kOpenerSet{.rows = kOpeners};

// Loose items: the clip is the item.
constexpr kit::PickupView kLoose[] = {
    {.view = "zoom2", .clip = "letter1", .picture = 2, .takenFlag = "card_taken2", .child = nullptr},
    {.view = "zoom3", .clip = "letter2", .picture = 3, .takenFlag = "card_taken3", .child = nullptr},
    {.view = "zoom4", .clip = "letter3", .picture = 4, .takenFlag = "card_taken4", .child = nullptr},
    {.view = "zoom8", .clip = "tire2", .picture = 7, .takenFlag = "tire_taken2", .child = nullptr},
};

void rowView(GameMc11& g, const char* view) {
    if (!kit::enterStatefulView(g, kOpenerSet, view)) kit::enterPickupView(g, kLoose, view);
}

// The number lock: a tap lifts its cover (frame 2 holds the dials); solved, it opens on the cutter
// and the four letters read for its clue leave the bar.
void zoom5Handler(GameMc11& g) {
    coverLock(g, "zoom5", "puzzlesolved30", "s1", {1, 2, 3, 4}, {"oc", 5, "plier_taken1"});
}

// The tyre stack: the drop rule fills its holes; the view shows those filled.
void zoom13Handler(GameMc11& g) {
    rt::ClipPtr steps = g.child("steps");
    if (!steps) return;
    steps->stop();
    kit::bindFrame(steps, 1, [&g](const rt::ClipPtr& c) {  // steps_fun1
        c->stop();
        bool all = true;
        for (int k = 1; k <= 4; ++k) {
            const bool in = g.flag("tire_hit" + std::to_string(k));
            all = all && in;
            if (rt::ClipPtr hole = c->child("i" + std::to_string(k))) hole->setVisible(in);
        }
        if (all && !g.flag("puzzlesolved34")) g.setFlag("puzzlesolved34");
    });
}

constexpr SceneEntry kScenes[] = {{"zoom5", zoom5Handler}, {"zoom13", zoom13Handler}};

}  // namespace

std::span<const SceneEntry> yardViewScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc11>(kScenes, rowView, kOpeners, kLoose);
    return scenes;
}
need_parts::ViewRows need_parts::yardRows() { return {.clips = kOpeners, .pickups = kLoose}; }

}  // namespace wm::levels::level11
