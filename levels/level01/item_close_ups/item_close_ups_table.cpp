/*
 * Pairs the label of each item close-up with the handler that runs it, and hands the pairs out as
 * a span over static storage, so a caller may keep the view but owns nothing.
 */
#include "levels/level01/item_close_ups/item_close_up_handlers.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"iner1", iner1Handler},   {"iner2", iner2Handler},   {"iner3", iner3Handler},   {"iner4", iner4Handler},
    {"iner5", iner5Handler},   {"iner6", iner6Handler},   {"iner7", iner7Handler},   {"iner8", iner8Handler},
    {"iner9", iner9Handler},   {"iner10", iner10Handler}, {"iner11", iner11Handler}, {"iner12", iner12Handler},
    {"iner13", iner13Handler}, {"zoom64", zoom64Handler},
};

}  // namespace

std::span<const SceneEntry> itemCloseUpScenes() { return kScenes; }

}  // namespace wm::levels::level01
