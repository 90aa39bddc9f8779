// Putting clips on and off the shell's screen.
#pragma once

#include <vector>

#include "runtime/display/clip.h"

namespace wm::shell {

// On top of parent's children (moved there if it is one already).
void addOnTop(const rt::ClipPtr& parent, const rt::ClipPtr& clip);
// Off whatever holds it; nothing when it is nowhere.
void takeOff(const rt::ClipPtr& clip);
// Every recorded showing still on screen taken off; the record keeps its clips.
void takeOffAll(const std::vector<rt::ClipPtr>& shown);
// Records a showing once.
void record(std::vector<rt::ClipPtr>& shown, const rt::ClipPtr& clip);

}  // namespace wm::shell
