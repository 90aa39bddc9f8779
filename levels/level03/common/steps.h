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
using kit::ClipStep;
using kit::goToRoom;
using kit::laterUnderLock;
using kit::levelShows;
using kit::showLastFrame;

// A hotspot takes the hand cursor and answers clicks under its own name, not a child's.
void markButton(const rt::ClipPtr& hotspot);

// A package fault a scene works around: the level's log, else standard error; never thrown.
void levelWarn(const GameMc3& g, const std::string& message);

// The clip shows its next frame; from its last frame it goes to frame 1: a dial's step.
void stepDial(const rt::ClipPtr& dial);

// Runs onStage at each of the clip's stage labels "s1" ... (family C), with the clip.
void bindStageSteps(GameMc3& g, const rt::ClipPtr& clip, std::function<void(const std::string&, const rt::ClipPtr&)> onStage);

// The clip's child lying in it: hidden once its item was taken, else offered on the register.
void offerItem(GameMc3& g, const rt::ClipPtr& holder, const char* child, int picture, int reg = 1);

// A view that leads on by itself: no navigation sound, no fade.
void leaveFor(GameMc3& g, const char* label);

}  // namespace wm::levels::level03
