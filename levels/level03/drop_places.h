// What level 3's drop places take, in words made from its drop rules, its item table and the
// places' needs: the items by name and count, in the order the place takes them, with the taps
// between ("Here, in turn: use wire, then tap Switch on, then use three gold chains and two rings,
// one by one").
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wm::levels::level03 {

// "three gold chains and two rings": the items by name, counted, in the order they first stand.
std::string itemsWords(std::span<const int> pictures);

// The steps of the place that takes items at path in scene (a rule's target, or its area child
// "m2zoom8/a1"); empty where no rule takes an item there.
std::string dropPlaceWords(std::string_view scene, std::string_view path);

// Where the flags a lock waits for are set by dropped items: "the three gold chains and two rings
// are in place ({zoom37})"; empty unless every flag is set by a drop rule, all in one scene.
std::string itemsInPlaceWords(std::span<const char* const> flags);

}  // namespace wm::levels::level03
