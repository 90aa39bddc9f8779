// Close views "zoom1" to "zoom25" (but the ring slide of "zoom12" and the wheels of "zoom22", in
// puzzles/): their rows on the kit's view engines, and the three small puzzles among them, the
// four spots of "zoom6", the symbol socket of "zoom23" and the tape recorder of "zoom24". The
// room views bind the same rows and steps to the copies they show.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/bound_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc12;
}

namespace wm::levels::level12 {

const kit::StatefulClips& statefulClipsA();
const kit::StagedClips& stagedClipsA();
std::span<const kit::PickupView> pickupsA();

// The views whose clips have steps of their own (the paper, the socket, the recorder), whose rows
// bind a room's copy too.
std::span<const kit::BoundView<GameMc12>> boundViewsA();

// A clip waiting at "a" for a click on its child puz (not recorded) that shows its lock at "b";
// once the lock's flag is set it shows its last frame.
void puzThenLock(kit::GameMc& g, const rt::ClipPtr& clip, const char* solved);

// The lock of a row's view, from the level's lock table.
std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row);

std::span<const kit::SceneNeeds> viewSceneNeedsA();
std::span<const char* const> viewSoundsA();

}  // namespace wm::levels::level12
