// The end of the road: the pot of sand ("zoom40"), the truck ("zoom41") with the escape at its
// last stage, its key's holder ("zoom42"), and the item close-ups of the things found on the way
// there: the molding cup's plate and symbol ("iner6"), the cassette player ("iner3"), the plate
// ("iner7").
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/staged_views.h"

namespace wm::levels {
class GameMc12;
}

namespace wm::levels::level12 {

// The truck's last stage: the level stops, its save is emptied, the shell plays the ending scene
// and the congratulation screen follows.
void lastfzoom41_car(GameMc12& g);

inline constexpr int kCongDelayMs = 500;

std::span<const kit::StagedClip> truckStaged();
std::span<const kit::PickupView> truckPickups();

std::span<const kit::SceneNeeds> truckSceneNeeds();
std::span<const char* const> truckSounds();

}  // namespace wm::levels::level12
