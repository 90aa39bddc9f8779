// Level 9's tables in the kit's own types: what GameMc9 hands the room kit.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level09 {

constexpr int kLevel = 9;

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry
std::span<const char* const> progressFlags();          // every saved flag
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

// The one-stroke drawing of zoom6: the paths it accepts, as the nodes' names joined.
std::span<const char* const> drawingPaths();

}  // namespace wm::levels::level09
