// State that level 1's close views 34 to 67 keep for the run of one level class object: none of
// their own. Their puzzles live in GameMc1::puzzles; everything else is in the progress flags.
#pragma once

namespace wm::levels::level01 {

struct CloseViews2 {};

}  // namespace wm::levels::level01
