// The words a clue clip shows, made from a level's tables: a lock's answer as its dials show it,
// an order, one part of a clue spread over several views.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wm::kit {

// "2 3 1 3": values as the dials show them, one a dial, in dial order.
std::string dialWords(std::span<const int> values);

// "red, red, green, blue": names in order.
std::string listWords(std::span<const char* const> names);

// "first", "second", ... "tenth"; past that "11th".
std::string ordinalWord(int n);

// "second digit: 6": one part of a clue spread over several views, with its place.
std::string partWords(int place, std::string_view what, std::string_view value);

// The numbers in a string of button names, in order: "N5N2N12" gives 5 2 12.
std::vector<int> numbersIn(std::string_view names);

// "{zoom4} lock: 4 1 7 2": a lock's code as its dials show it, named by its view.
std::string lockWords(std::string_view view, std::span<const int> answer);
// The lock's dials first to last, one line each with its place: "{zoom4} lock, second dial: 1"
// (word names a dial otherwise: "second digit: 1").
std::string lockDialWords(std::string_view view, std::span<const int> answer, int first, int last,
                          std::string_view word = "dial");

// Stands in a clue's words for the name the art gives the scene `label` ("{zoom11}"): the stand-in
// art writes that scene's title there ("Room 2, crow bar"), so a clue names its lock as the
// player sees it named.
std::string sceneName(std::string_view label);

}  // namespace wm::kit
