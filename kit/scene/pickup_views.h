// Close views that only offer an item lying there: offered at every entry until taken.
#pragma once

#include <span>
#include <string>

namespace wm::kit {

class GameMc;

struct PickupView {
    const char* view;
    const char* back = nullptr;        // where the back arrow leads; nullptr: left as it is
    const char* clip;                  // a child of the level clip
    int picture;
    const char* takenFlag = nullptr;   // nullptr: the item table's
    const char* child = "oc";          // the item within the clip, which stands still; nullptr: the
                                       // clip itself is the item, left as it plays
    int reg = 1;                       // the pick-up register
};

// A view's handler: its back target, then each of its rows' items offered (a clip the package
// lacks offers nothing). False when no row is the view's.
bool enterPickupView(GameMc& g, std::span<const PickupView> rows, const std::string& view);

}  // namespace wm::kit
