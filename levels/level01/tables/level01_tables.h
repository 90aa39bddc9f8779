// Level 1's design tables, as constant data. The kit reads the ones it knows (level01Tables());
// the rest are read by level 1's own scenes and puzzles.
#pragma once

#include <array>
#include <span>

#include "kit/scene/stateful_views.h"
#include "kit/tables/dial_lock_row.h"
#include "kit/tables/level_tables.h"

namespace wm::levels::level01 {

// The tables the kit reads: labels, items, flags, close-ups, drop rules, consumption rules.
const kit::LevelTables& level01Tables();

std::span<const kit::LabelRange> labelTable();
std::span<const kit::ItemInfo> strInventoryObject();  // [0] empty; [23] only keeps the numbering
std::span<const char* const> progressFlags();         // all 146, in the class's order
std::span<const kit::CloseUp> closeUpTable();
std::span<const kit::DropRule> dropRules();
std::span<const kit::ConsumptionRule> consumptionRules();

// Level 1's dial locks, found by the answer name their stateful row gives: the lock clip's own
// child is its confirm button (or none, for the two-dial power lock).
using DialLockRow = kit::DialLockRow;
std::span<const DialLockRow> dialLocks();
const DialLockRow* dialLock(const char* answerName);  // null when there is no such lock
// A stateful clip's lock, by the answer name in its row.
std::optional<kit::LockSpec> lockOfRow(const kit::StatefulClip& row);

// Items a solved lock takes out of the bar (with a clue flag): every row whose flag is set.
struct LockRemovalRow {
    const char* flag;
    std::array<int, 2> items;  // 0: none
};
std::span<const LockRemovalRow> lockRemovals();

}  // namespace wm::levels::level01
