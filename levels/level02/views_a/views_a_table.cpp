// The scene handlers of "zoom1" to "zoom22".
#include "levels/level02/scenes/scene_table.h"
#include "levels/level02/views_a/handlers.h"

namespace wm::levels::level02 {

namespace {

// The wrappers give each name the one-argument signature that the scene table stores. The two clue
// views, zoom2 and zoom13, go to enterClueView() instead of enterStatefulView().
void zoom2Handler(GameMc2& g) { enterClueView(g, "zoom2"); }
// The string must equal a row's view in the kViews of enterStatefulView(): "zoom3" finds the row
// with clip "puzz3", back frame "main1" and reward 1. A name without a row falls through that loop
// silently, with no back frame set and nothing bound.
void zoom3Handler(GameMc2& g) { enterStatefulView(g, "zoom3"); }
void zoom4Handler(GameMc2& g) { enterStatefulView(g, "zoom4"); }
void zoom5Handler(GameMc2& g) { enterStatefulView(g, "zoom5"); }
void zoom8Handler(GameMc2& g) { enterStatefulView(g, "zoom8"); }
void zoom9Handler(GameMc2& g) { enterStatefulView(g, "zoom9"); }
void zoom10Handler(GameMc2& g) { enterStatefulView(g, "zoom10"); }
void zoom12Handler(GameMc2& g) { enterStatefulView(g, "zoom12"); }
void zoom13Handler(GameMc2& g) { enterClueView(g, "zoom13"); }
void zoom14Handler(GameMc2& g) { enterStatefulView(g, "zoom14"); }
void zoom15Handler(GameMc2& g) { enterStatefulView(g, "zoom15"); }
void zoom16Handler(GameMc2& g) { enterStatefulView(g, "zoom16"); }
void zoom17Handler(GameMc2& g) { enterStatefulView(g, "zoom17"); }
void zoom18Handler(GameMc2& g) { enterStatefulView(g, "zoom18"); }
void zoom20Handler(GameMc2& g) { enterStatefulView(g, "zoom20"); }
void zoom21Handler(GameMc2& g) { enterStatefulView(g, "zoom21"); }
void zoom22Handler(GameMc2& g) { enterStatefulView(g, "zoom22"); }

// Pairs a scene name with its handler. A wrapper's own string must agree with its key here, or the
// scene would open another view's clip.
constexpr SceneEntry kScenes[] = {
    {"zoom1", zoom1Handler},   {"zoom2", zoom2Handler},   {"zoom3", zoom3Handler},   {"zoom4", zoom4Handler},
    {"zoom5", zoom5Handler},   {"zoom6", zoom6Handler},   {"zoom7", zoom7Handler},   {"zoom8", zoom8Handler},
    {"zoom9", zoom9Handler},   {"zoom10", zoom10Handler}, {"zoom11", zoom11Handler}, {"zoom12", zoom12Handler},
    {"zoom13", zoom13Handler}, {"zoom14", zoom14Handler}, {"zoom15", zoom15Handler}, {"zoom16", zoom16Handler},
    {"zoom17", zoom17Handler}, {"zoom18", zoom18Handler}, {"zoom19", zoom19Handler}, {"zoom20", zoom20Handler},
    {"zoom21", zoom21Handler}, {"zoom22", zoom22Handler},
};

}  // namespace

// The span stays valid after the return because kScenes has static storage; its length follows the
// array.
std::span<const SceneEntry> viewScenesA() { return kScenes; }

}  // namespace wm::levels::level02
