// Putting clips on and off the shell's screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::shell {

// On top of parent's children (moved there if it is one already).
void addOnTop(const rt::ClipPtr& parent, const rt::ClipPtr& clip);
// Off whatever holds it; nothing when it is nowhere.
void takeOff(const rt::ClipPtr& clip);
// Every recorded showing still on screen taken off; the record keeps its clips.
void takeOffAll(const std::vector<rt::ClipPtr>& shown);
// A see-through child named name at the bottom of clip, covering the whole stage in clip's space:
// while clip shows, a tap anywhere off its own buttons lands on it and reaches nothing beneath.
void shieldStage(const rt::ClipPtr& clip, const std::string& name, double stageWidth, double stageHeight);
// Records a showing once.
void record(std::vector<rt::ClipPtr>& shown, const rt::ClipPtr& clip);

}  // namespace wm::shell
