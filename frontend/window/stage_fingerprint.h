// A cheap summary of everything the painter reads from the stage, so the window paints and
// presents only when the picture can have changed. Walking the tree costs a small fraction of
// painting it; an idle screen then costs next to nothing.
#pragma once

#include <cstdint>

#include "frontend/window/stage_view.h"

namespace wm::rt {
class Stage;
}

namespace wm::frontend {

// Equal results mean the same picture: positions, frames, child order, texts, filters, strokes,
// colours, names, whether each clip takes the pointer, and the view all go in. Hidden subtrees
// do not (they draw nothing), but whether they are hidden does.
uint64_t stageFingerprint(const rt::Stage& stage, const StageView& view, bool captions);

}  // namespace wm::frontend
