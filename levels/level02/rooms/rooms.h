// State that level 2's rooms keep for the run of one level class object.
#pragma once

namespace wm::levels::level02 {

struct Rooms {};

}  // namespace wm::levels::level02
