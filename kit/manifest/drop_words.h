// What a level's drop places take, in words made from its drop rules, its item table and the
// places' needs: the items by name and count, in the order the place takes them, with the taps
// between ("Here, in turn: use wire, then tap Switch on, then use three gold chains and two rings,
// one by one"). The stand-in art writes them on the place, so that a player sees where an item
// goes and what comes next.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/family/level_form.h"
#include "kit/manifest/needs.h"
#include "kit/tables/level_tables.h"

namespace wm::kit {

// "three gold chains and two rings": the pictures by name, counted, in the order they first stand.
std::string itemsWords(std::span<const ItemInfo> items, std::span<const int> pictures);

// The clip an item is dropped on for the rule (the target, its hit area f or its area child), as
// the needs name it from the level clip: "fmain2_drain/f", "m2zoom8/a1".
std::string dropPlacePath(const DropRule& rule, const LevelForm& form);

// The steps of the place at path in scene (a rule's place, as dropPlacePath gives it), read from
// the needs of the clip the rules stage (its stage labels in frame order, the buttons it shows on
// them); empty where no rule takes an item there.
std::string dropPlaceWords(const Needs& needs, const LevelTables& tables, std::string_view scene, std::string_view path);

// Gives the need of every place of the tables' drop rules its words (Need::takes); a place whose
// clip the needs lack gives them to its target's need, and one whose target they lack to none.
void addDropWords(Needs& needs, const LevelTables& tables);

// Where the flags a lock waits for are set by dropped items: "the three gold chains and two rings
// are in place ({zoom37})"; empty unless every flag is set by a drop rule, all in one scene.
std::string itemsInPlaceWords(const LevelTables& tables, std::span<const char* const> flags);

}  // namespace wm::kit
