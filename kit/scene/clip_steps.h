// Small steps that every level's scene handlers take on their clips.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

using ClipStep = std::function<void(const rt::ClipPtr&)>;
using ClipStageStep = std::function<void(const rt::ClipPtr&, const std::string& stage)>;

// step runs with the clip each time it reaches frame (0: its last frame); a frame the clip does
// not have binds nothing. The script holds the clip weakly, so a clip never keeps itself alive.
// The clip is left as it is, playing or not.
void bindFrame(const rt::ClipPtr& clip, int frame, ClipStep step);
// The same at the frame of one of its labels; a label the clip lacks binds nothing.
void bindAtLabel(const rt::ClipPtr& clip, const std::string& label, ClipStep step);
// Stops the clip and binds step, with the stage, at each of the family's stage labels it has.
void bindStageSteps(GameMc& g, const rt::ClipPtr& clip, ClipStageStep step);

// A multi-step clip's own step at one of its labels, as a row of a level's table.
template <class Game>
struct LabelStep {
    const char* label;
    void (*step)(Game&);
};
// Binds each row's step at its label's frame; a label the clip lacks binds nothing.
template <class Game>
void bindLabelSteps(Game& g, const rt::ClipPtr& clip, std::type_identity_t<std::span<const LabelStep<Game>>> steps) {
    for (const LabelStep<Game>& s : steps)
        bindAtLabel(clip, s.label, [&g, step = s.step](const rt::ClipPtr&) { step(g); });
}

// Stops the clip where it stands and binds its first-frame and last-frame steps; each step gets
// the clip while it lives. A clip of one frame runs both there. Null steps bind nothing.
void bindEnds(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// The same, but a clip of one frame runs only the last step there.
void bindFirstAndLast(const rt::ClipPtr& clip, ClipStep first, ClipStep last);

// Shows the clip at its last frame, running that frame's step: how a finished clip restores
// itself. Null: nothing.
void showLastFrame(const rt::ClipPtr& clip);

// The clip takes the hand cursor and runs fn on click under key; arming again replaces it.
void armClick(const rt::ClipPtr& clip, const std::string& key, std::function<void()> fn);
// Takes the hand cursor and whatever click or press was armed under key away. Null: nothing.
void disarm(const rt::ClipPtr& clip, const std::string& key);

// A hotspot takes the hand cursor and answers clicks under its own name, not a child's.
void markButton(const rt::ClipPtr& hotspot);

// A step ms from now that belongs to this scene, armed while the input lock is on: when the
// player has left as it falls due, the lock is lifted instead, so it never holds for good.
void laterUnderLock(GameMc& g, int ms, std::function<void()> step);
// The same with its own undoing: dropped runs instead once the player has left (unless the game
// itself has ended).
void laterInScene(GameMc& g, int ms, std::function<void()> step, std::function<void()> dropped);

// The level clip goes to a label and stops there; a package without it is warned about.
void goToRoom(GameMc& g, const char* label);

// The level clip stands on this label (a room copy of a close view's clip runs no view steps).
bool levelShows(const GameMc& g, const char* label);

}  // namespace wm::kit
