// The scene handlers of "zoom34" to "zoom67".
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/views_c/handlers.h"

namespace wm::levels::level10 {

namespace {

// zoom55 has a handler of its own although that handler calls enterStatefulViewC: afterwards it
// sets "puzzlesolved63" if "trianglesymbol_hit" and "puzzlesolved62" are both set. Listed with the
// shared function directly, it would lose that step. zoom54Handler sets "puzzlesolved62", so
// zoom54 must be entered before zoom55 for the check to pass. The rows from zoom57 on do nothing
// but set the back arrow from the view's name.
constexpr SceneEntry kScenes[] = {
    {"zoom34", zoom34Handler},
    {"zoom35", nullptr, enterStatefulViewC},
    {"zoom36", nullptr, enterStatefulViewC},
    {"zoom37", zoom37Handler},
    {"zoom38", nullptr, enterStatefulViewC},
    {"zoom39", zoom39Handler},
    {"zoom40", zoom40Handler},
    {"zoom41", zoom41Handler},
    {"zoom42", nullptr, enterStatefulViewC},
    {"zoom43", nullptr, enterStatefulViewC},
    {"zoom44", zoom44Handler},
    {"zoom45", nullptr, enterStatefulViewC},
    {"zoom46", nullptr, enterStatefulViewC},
    {"zoom47", nullptr, enterStatefulViewC},
    {"zoom48", nullptr, enterStatefulViewC},
    {"zoom49", nullptr, enterStatefulViewC},
    {"zoom50", nullptr, enterStatefulViewC},
    {"zoom51", zoom51Handler},
    {"zoom52", nullptr, enterStatefulViewC},
    {"zoom53", nullptr, enterStatefulViewC},
    {"zoom54", zoom54Handler},
    {"zoom55", zoom55Handler},
    {"zoom56", nullptr, enterStatefulViewC},
    {"zoom57", nullptr, backArrowOnlyC},
    {"zoom58", nullptr, backArrowOnlyC},
    {"zoom59", nullptr, backArrowOnlyC},
    {"zoom60", nullptr, backArrowOnlyC},
    {"zoom61", nullptr, backArrowOnlyC},
    {"zoom62", nullptr, backArrowOnlyC},
    {"zoom63", nullptr, backArrowOnlyC},
    {"zoom64", nullptr, backArrowOnlyC},
    {"zoom65", nullptr, backArrowOnlyC},
    {"zoom66", nullptr, backArrowOnlyC},
    {"zoom67", nullptr, backArrowOnlyC},
};

}  // namespace

// No copy is made: callers read the static table itself, in the order written above.
std::span<const SceneEntry> viewScenesC() { return kScenes; }

}  // namespace wm::levels::level10
