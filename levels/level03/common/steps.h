// The small clip steps every scene group of level 3 takes: the kit's, and level 3's own.
#pragma once

#include <functional>
#include <string>

#include "kit/scene/clip_steps.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

using kit::armClick;
using kit::bindEnds;
using kit::bindStageSteps;  // at the family's stage labels "s1" ...
using kit::ClipStep;
using kit::disarm;
using kit::goToRoom;
using kit::laterUnderLock;
using kit::levelShows;
using kit::markButton;
using kit::showLastFrame;

// The clip shows its next frame; from its last frame it goes to frame 1: a dial's step.
void stepDial(const rt::ClipPtr& dial);

// The clip's child lying in it: hidden once its item was taken, else offered on the register.
void offerItem(GameMc3& g, const rt::ClipPtr& holder, const char* child, int picture, int reg = 1);

// The panel's buttons a1 .. a<count>, each pressed once for good, in any order, with the dial click;
// button k sets "button<firstFlag + k - 1>_pressed" and plays with input left free. freesInput: a
// button's first frame gives input back too.
void bindPressOnce(GameMc3& g, const rt::ClipPtr& panel, int count, int firstFlag, const char* key, bool freesInput);

}  // namespace wm::levels::level03
