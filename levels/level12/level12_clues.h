// The words of level 12's clue clips: each lock's code, the recorder's key order and the wheels'
// goal where a view shows them, made from the lock and puzzle tables.
#pragma once

#include <span>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level12 {

std::span<const kit::ClueNeed> clueNeeds();

}  // namespace wm::levels::level12
