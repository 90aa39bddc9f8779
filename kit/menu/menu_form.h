// How each level's in-game menu differs: one row per level, read by the menu (menu.h).
#pragma once

namespace wm::kit {

struct MenuForm {
    int level;
    bool godownOnViews;  // the sound and information buttons call the godown hook first
    bool fadeOnViews;    // ... and play the fade overlay (after the panel shows; before the overlay)
};

const MenuForm& menuForm(int level);  // 1 to 12

}  // namespace wm::kit
