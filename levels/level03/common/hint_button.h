// The hint button of zoom16 and zoom50: once the puzzle's clue paper was read it waits at "s2";
// btn1 opens the hint ("s3"), btn closes it again, as often as the player likes.
#pragma once

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

// hint_btnfun1 .. hint_btnfun3 (zoom16), hint_btnfun1a .. hint_btnfun3a (zoom50), hint_btnclk, hint_btnclk1
void bindHintButton(GameMc3& g, const char* clueFlag);

}  // namespace wm::levels::level03
