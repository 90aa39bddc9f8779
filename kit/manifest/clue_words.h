// The words a clue clip shows, made from a level's tables: a lock's answer as its dials show it,
// an order, one part of a clue spread over several views.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wm::kit {

// "2 3 1 3": values as the dials show them, one a dial, in dial order.
std::string dialWords(std::span<const int> values);

// "red, red, green, blue": names in order.
std::string listWords(std::span<const char* const> names);

// "first", "second", ... "tenth"; past that "11th".
std::string ordinalWord(int n);

// "second digit: 6": one part of a clue spread over several views, with its place.
std::string partWords(int place, std::string_view what, std::string_view value);

// Stands in a clue's words for the name the art gives the scene `label` ("{zoom11}"): the stand-in
// art writes that scene's title there ("Room 2, crow bar"), so a clue names its lock as the
// player sees it named.
std::string sceneName(std::string_view label);

}  // namespace wm::kit
