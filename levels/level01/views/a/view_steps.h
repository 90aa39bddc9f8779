// Steps that the close views of "zoom1" to "zoom33" share: the kit's, and their two text boxes.
#pragma once

#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"

namespace wm::levels::level01 {

// Level 1's clips of one frame run only their last callback.
using kit::bindFirstAndLast;
using kit::goToRoom;
using kit::showLastFrame;
using kit::showTextBox;

// Shown until their close button is clicked, which hides them for good.
inline constexpr kit::TextBox kPowerBoxText{.scene = "zoom5", .clip = "firsttextbox", .closedFlag = "firsttextbox_vis1"};
inline constexpr kit::TextBox kBoardText{.scene = "zoom22", .clip = "fmain2_board/firsttextbox2",
                                         .closedFlag = "firsttextbox_vis2"};

}  // namespace wm::levels::level01
