// Level 11's tables in the kit's own types: what GameMc11 hands the room kit.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level11 {

constexpr int kLevel = 11;

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry
std::span<const char* const> progressFlags();          // every saved flag: taken, hit, solved, gates
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

}  // namespace wm::levels::level11
