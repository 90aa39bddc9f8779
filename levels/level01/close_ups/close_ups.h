// State that level 1's item close-ups keep for the run of one level class object: none. Each
// opening restores its clip from the progress flags.
#pragma once

namespace wm::levels::level01 {

struct ItemCloseUps {};

}  // namespace wm::levels::level01
