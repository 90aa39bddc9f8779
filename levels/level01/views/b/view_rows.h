// The close views "zoom34" to "zoom67" as data: where each back arrow leads, and the clips whose
// callbacks differ only in their flags, items and labels. One engine reads each table.
#pragma once

#include <array>
#include <span>

#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"

namespace wm::levels::level01 {

// A close view and the room view its back arrow downbtn leads to.
struct BackTarget {
    const char* view;
    const char* back;
};

// The clips in the frame-number form (fmain7_dust1, fmain7_cupboard, fmain9_box2, ...): frame 1
// stops them and, once done, sends them to their last frame; a middle frame may take a multi-use
// item back; the last frame lifts the input lock and hands out a reward, sets a flag or leaves.
const kit::StatefulClips& frameClips();

// A view that only offers an item: its clip is stopped and its child oc armed at once.
using kit::PickupView;

// A multi-use item and the hit flags of its uses: it leaves the bar once all are set.
using MultiUseItem = kit::MultiUse;

// The two door keys of "main12" opened by the hammer, in the stage form "a", "b", "c".
struct HammerKey {
    const char* view;
    const char* clip;
    const char* hitFlag;
};

std::span<const BackTarget> backTargets();
const BackTarget* backTarget(const char* view);  // null when not one of these views
std::span<const PickupView> pickupViews();
std::span<const MultiUseItem> multiUseItems();
const MultiUseItem* multiUseItem(int picture);
// The text boxes of "zoom63" and "zoom66": nothing remembers them, so each visit shows them again.
std::span<const kit::TextBox> textBoxes();
std::span<const HammerKey> hammerKeys();

// The lone clue view: entering "zoom41" records the clue of the lock of "zoom55".
inline constexpr kit::ClueView kClueViews[] = {{.view = "zoom41", .clue = "Clue9_Saw"}};

}  // namespace wm::levels::level01
