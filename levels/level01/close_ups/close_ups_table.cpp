/*
 * Pairs each item close-up's label with its function: most rows share enterOpenedItem or
 * enterItemClue, while iner2, iner13 and zoom64 have handlers of their own.
 */
#include "levels/level01/close_ups/item_close_up_handlers.h"
#include "levels/level01/close_ups/opened_items.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

constexpr SceneEntry kScenes[] = {
    {"iner1", nullptr, enterOpenedItem},  {"iner2", iner2Handler},              {"iner3", nullptr, enterOpenedItem},
    {"iner4", nullptr, enterItemClue},    {"iner5", nullptr, enterOpenedItem},  {"iner6", nullptr, enterOpenedItem},
    {"iner7", nullptr, enterOpenedItem},  {"iner8", nullptr, enterItemClue},    {"iner9", nullptr, enterOpenedItem},
    {"iner10", nullptr, enterOpenedItem}, {"iner11", nullptr, enterOpenedItem}, {"iner12", nullptr, enterOpenedItem},
    {"iner13", iner13Handler},            {"zoom64", zoom64Handler},
};

}  // namespace

// itemCloseUpNeeds gives a close button to each label here that starts with "iner", so a row's
// name matters.
std::span<const SceneEntry> itemCloseUpScenes() { return kScenes; }

}  // namespace wm::levels::level01
