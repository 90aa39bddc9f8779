// State that level 2's rooms keep for the run of one level class object: none beyond the flags.
// Doors, text boxes, copies and close-ups all restore themselves from the level's flags.
#pragma once

namespace wm::levels::level02 {

struct Rooms {};

}  // namespace wm::levels::level02
