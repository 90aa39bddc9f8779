// Level 8's tables in the kit's own types: what GameMc8 hands the room kit.
#pragma once

#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level08 {

constexpr int kLevel = 8;

// The level's sounds, by their class names in the package.
constexpr const char* kSlide = "episode1_slide";
constexpr const char* kCboard = "episode1_cboard";
constexpr const char* kClick = "episode1_click";

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry
std::span<const char* const> progressFlags();          // every saved flag
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const char* const> boardFlags14();  // the hit flags of the thirteen pieces of zoom14's board
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

}  // namespace wm::levels::level08
