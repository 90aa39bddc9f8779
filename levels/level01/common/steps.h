// The clip steps level 1's scene groups take: the kit's, a hotspot shown as a button, and the two
// text boxes of the close views "zoom5" and "zoom22".
#pragma once

#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Level 1's clips of one frame run only their last callback.
using kit::bindFirstAndLast;
using kit::bindFrame;
using kit::bindLabelSteps;
using kit::bindStageSteps;
using kit::goToRoom;
using kit::levelShows;
using kit::showLastFrame;
using kit::showTextBox;
// A multi-step clip's callback at the frame of one of its labels.
using StageStep = kit::LabelStep<GameMc1>;

// Where a clip is bound: in its own close view, or as the room view's copy of it.
enum class ClipCopy { CloseView, RoomView };

// A hotspot takes the hand cursor; the click dispatcher acts on its name. Null: nothing.
inline void showAsButton(const rt::ClipPtr& hotspot) {
    if (hotspot) hotspot->setButtonMode(true);
}

// Shown until their close button is clicked, which hides them for good.
inline constexpr kit::TextBox kPowerBoxText{.scene = "zoom5", .clip = "firsttextbox", .closedFlag = "firsttextbox_vis1"};
inline constexpr kit::TextBox kBoardText{.scene = "zoom22", .clip = "fmain2_board/firsttextbox2",
                                         .closedFlag = "firsttextbox_vis2"};

}  // namespace wm::levels::level01
