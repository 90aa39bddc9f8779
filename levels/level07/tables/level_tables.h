// Level 7's tables in the kit's own types: what GameMc7 hands the room kit.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level07 {

constexpr int kLevel = 7;

// The level's sounds, as the package names them.
inline constexpr const char* kClick = "epi1click";
inline constexpr const char* kSlide = "epi1slide";
inline constexpr const char* kCup = "epi1cup";
inline constexpr const char* kDoor = "epi1door";

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry
std::span<const char* const> progressFlags();          // all 125: taken, hit and puzzle flags
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

}  // namespace wm::levels::level07
