// State that level 1's rooms keep for the run of one level class object: none. A room rebuilds
// its picture from the progress flags on every entry.
#pragma once

namespace wm::levels::level01 {

struct Rooms {};

}  // namespace wm::levels::level01
