// The scene handlers of "zoom16" to "zoom33".
#include "levels/level10/common/lock_views.h"
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views/b/handlers.h"

namespace wm::levels::level10 {

namespace {

// Constant table that pairs "zoom16" to "zoom33" with their entry functions. A null second field
// means the third is used: it receives the view's name, which is how zoom25 to zoom29 and zoom31
// can share enterLookView while zoom16 and zoom18 keep handlers of their own.
constexpr SceneEntry kScenes[] = {
    {"zoom16", zoom16Handler},               {"zoom17", nullptr, enterStatefulViewB},
    {"zoom18", zoom18Handler},               {"zoom19", nullptr, enterStatefulViewB},
    {"zoom20", nullptr, enterStatefulViewB}, {"zoom21", nullptr, enterStatefulViewB},
    {"zoom22", nullptr, enterStatefulViewB}, {"zoom23", nullptr, enterStatefulViewB},
    {"zoom24", nullptr, enterStatefulViewB}, {"zoom25", nullptr, enterLookView},
    {"zoom26", nullptr, enterLookView},      {"zoom27", nullptr, enterLookView},
    {"zoom28", nullptr, enterLookView},      {"zoom29", nullptr, enterLookView},
    {"zoom30", nullptr, enterStatefulViewB}, {"zoom31", nullptr, enterLookView},
    {"zoom32", nullptr, enterStatefulViewB}, {"zoom33", nullptr, enterStatefulViewB},
};

}  // namespace

// The span takes its length from the array, so a row added above is listed without a count to
// update.
std::span<const SceneEntry> viewScenesB() { return kScenes; }

}  // namespace wm::levels::level10
