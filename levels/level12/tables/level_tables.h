// Level 12's tables in the kit's own types, and the ones its scenes read: what GameMc12 hands the
// room kit.
#pragma once

#include <array>
#include <span>

#include "kit/tables/level_tables.h"

namespace wm::levels::level12 {

constexpr int kLevel = 12;

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] is the empty entry; [32] keeps the numbering
std::span<const char* const> progressFlags();          // all 108, saved under their own names
std::span<const kit::CloseUp> closeUps();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

const kit::LevelTables& levelTables();

// Items that leave the bar whenever a dial lock with a clue opens, once the flag is set.
struct LockRemovalRow {
    const char* flag;
    int item;
};
std::span<const LockRemovalRow> lockRemovals();

}  // namespace wm::levels::level12
