// What a hotspot says of where it leads, in a player's words: a close view by what is there
// ("Look: umbrella", "Look: dial lock"), a room by its number ("→ Room 2"). Read from the needs
// and the level's tables, never an internal label.
#pragma once

#include <string>

#include "kit/manifest/needs.h"

namespace wm::tools {

inline constexpr const char* kDialLockNoun = "dial lock";
// The noun for close view "view": its pick-ups' item names (unless byItems is false), else its
// dials ("dial lock"), its clue, the clip an item is used on, or the name of its main clip.
std::string viewNoun(const kit::Needs& needs, const std::string& view, bool byItems = true);
// "Look: umbrella", or "Look closer" where nothing tells.
std::string lookWords(const kit::Needs& needs, const std::string& view);
// "Look: box", a longer noun on lines of its own under "Look:"; "Look closer" for none.
std::string lookAt(const std::string& noun);
// "→ Room 2" for "main2"; another label by its own name.
std::string wayWords(const std::string& room);
// "fmain2_dog" -> "dog": the part after the last '_' when it reads as a word; else empty.
std::string nounOfName(const std::string& name);

}  // namespace wm::tools
