// What a level hands the kit about itself: its number and the tables of its design, all constant
// data owned by the level.
#pragma once

#include <array>
#include <span>

#include "kit/drop/drop_rule.h"

namespace wm::kit {

// A run of labels "main1" to "main12", or a single label (last == 0: stem alone).
struct LabelRange {
    const char* stem;
    int first = 0;
    int last = 0;
};

// Entry n of the item table: picture n's display name and its taken flag. An entry whose taken
// flag is nullptr only keeps the numbering: no pick-up gives it.
struct ItemInfo {
    const char* name;
    const char* takenFlag;
    const char* scene;  // where its pick-up is, for tools and readers
};

// An item that opens an item close-up when pressed.
struct CloseUp {
    const char* item;  // item id, "i" + picture
    const char* label;
};

// An item leaves the bar once its flags are set (unused entries nullptr). A container rule
// (container != 0) also applies when that item's close-up is closed.
struct ConsumptionRule {
    std::array<const char*, 3> flags;  // unused entries nullptr
    int item;
    bool container = false;
};

struct LevelTables {
    int level;
    std::span<const LabelRange> labels;       // in binding order
    std::span<const ItemInfo> items;          // [0] is the empty entry
    std::span<const char* const> flags;       // every progress flag, in the class's order
    std::span<const CloseUp> closeUps;        // in the order the press tests them
    std::span<const DropRule> dropRules;      // in the order the release tries them
    std::span<const ConsumptionRule> consumption;
};

}  // namespace wm::kit
