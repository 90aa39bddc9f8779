// Level 10's tables in the kit's own types: what GameMc10 hands the room kit.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level10 {

constexpr int kLevel = 10;

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry
std::span<const char* const> progressFlags();          // every saved flag: solved, taken, hit
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

}  // namespace wm::levels::level10
