// State that level 1's rooms keep for the run of one level class object.
#pragma once

namespace wm::levels::level01 {

struct Rooms {};

}  // namespace wm::levels::level01
