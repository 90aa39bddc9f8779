// The name each scene of the play screen carries along its top, in a player's words: a room
// "Room 2", a close view "Room 2, drawer" (the room whose hotspot leads there, and what that
// hotspot names), an item close-up its item's name. Clues name a lock's scene by the same words.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/manifest/needs.h"
#include "tools/levelpkg/engine/roles.h"

namespace wm::tools {

// Title by scene label, for the rooms, close views and item close-ups of the needs. guessed (if
// given) gets the views no hotspot of a room leads to, named by what they hold alone.
std::map<std::string, std::string> sceneTitles(const kit::Needs& needs, const RoleRules& rules,
                                               std::set<std::string>* guessed = nullptr);

// Writes each scene's title in place of "{label}" in the clues' words and in what a lock waits
// for; a label with no title is one fault line naming the clue or lock.
void nameScenesInClues(kit::Needs& needs, const std::map<std::string, std::string>& titles,
                       std::vector<std::string>& faults);

}  // namespace wm::tools
