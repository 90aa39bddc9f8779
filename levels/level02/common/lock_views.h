// A close view holding one of the level's dial locks (answers in tables/dial_locks): it opens on
// its confirm button once its clue is in; its last frame takes used items out of the bar and
// hands out what lay behind it. Each scene group keeps its own views as a table of these.
#pragma once

#include <array>

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

struct LockOffer {
    const char* child;  // of the lock clip; nullptr: none
    int picture;
    const char* taken;
    int reg;
};

struct LockView {
    const char* view;
    const char* back;               // the room the back arrow leads to
    std::array<int, 4> takesOut;    // pictures leaving the bar at the last frame; 0 ends the list
    std::array<LockOffer, 2> offers;  // register 1's first where there are two
    // A clue computed on entering: set once every one of these is set.
    const char* clueOnEntry = nullptr;
    std::array<const char*, 4> clueNeeds{};
};

// Binds the view's lock clip (startpuzz<n> and stoppuzz<n>) as the level clip enters it.
void enterLockView(GameMc2& g, const LockView& v);

}  // namespace wm::levels::level02
