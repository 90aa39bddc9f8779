/*
 * Lists the package needs of the scenes zoom34 to zoom67, giving each the same kBack entry, and
 * hands the table out as a span.
 */
#include "levels/level10/common/back_needs.h"

#include "levels/level10/common/need_parts.h"

namespace wm::levels::level10 {

namespace {

using need_parts::kBack;

constexpr kit::SceneNeeds kScenesC[] = {{"zoom34", kBack}, {"zoom35", kBack}, {"zoom36", kBack}, {"zoom37", kBack}, {"zoom38", kBack}, {"zoom39", kBack}, {"zoom40", kBack}, {"zoom41", kBack}, {"zoom42", kBack}, {"zoom43", kBack}, {"zoom44", kBack}, {"zoom45", kBack}, {"zoom46", kBack}, {"zoom47", kBack}, {"zoom48", kBack}, {"zoom49", kBack}, {"zoom50", kBack}, {"zoom51", kBack}, {"zoom52", kBack}, {"zoom53", kBack}, {"zoom54", kBack}, {"zoom55", kBack}, {"zoom56", kBack}, {"zoom57", kBack}, {"zoom58", kBack}, {"zoom59", kBack}, {"zoom60", kBack}, {"zoom61", kBack}, {"zoom62", kBack}, {"zoom63", kBack}, {"zoom64", kBack}, {"zoom65", kBack}, {"zoom66", kBack}, {"zoom67", kBack}};

}  // namespace

// The table has static storage, so the span stays valid for the whole run and needs no copy.
std::span<const kit::SceneNeeds> viewSceneNeedsC() { return kScenesC; }

}  // namespace wm::levels::level10
