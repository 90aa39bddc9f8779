// Where wm-levelpkg finds a level's needs: those the level registered; else its label table and
// items, read off its level class, with the kit's needs. Either way the item names and drop
// targets of its level class's tables come along, for the stand-in art.
#pragma once

#include <optional>
#include <string>

#include "kit/manifest/needs.h"

namespace wm::tools {

struct LevelSource {
    std::optional<kit::Needs> needs;
    std::string note;   // how they were found, when not from the level's own registration
    std::string error;  // why there are none
};

LevelSource levelSource(int level);

}  // namespace wm::tools
