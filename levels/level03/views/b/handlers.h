// The close views "zoom29" to "zoom60" with steps of their own; the rest are rows of
// views_2_table.cpp.
#pragma once

#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc3;
}

namespace wm::levels::level03 {

void zoom37Handler(GameMc3& g);  // the wired machine: wire, switch, then chains and rings
void zoom48Handler(GameMc3& g);  // four buttons
void zoom52Handler(GameMc3& g);  // the coin slot
void zoom59Handler(GameMc3& g);  // the last lock and the three folders behind it
void zoom60Handler(GameMc3& g);  // the way into "main7"

// zoom50, the slide of 23 cells with its hint and skip buttons; zoom55, four sequence buttons;
// zoom56, the ring-and-pipe puzzle: the kit's puzzles as bound views, given the label.
void puzzleView(GameMc3& g, const char* view);

// The stage steps of the clips that their room copies run too.
void bindMachine37(GameMc3& g, const rt::ClipPtr& machine);
void bindButtons48(GameMc3& g, const rt::ClipPtr& panel);
void bindCoinSlot52(GameMc3& g, const rt::ClipPtr& slot);
void bindFolders59(GameMc3& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level03
