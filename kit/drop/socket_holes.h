// The holes of a piece socket as its scene shows them: the drop rules fill them (drop_rule.h);
// each hole restores itself from its flag on every entry, and its end gives input back. A socket
// may move on once every hole is filled. One row a socket, read by one binder.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "kit/drop/drop_rule.h"
#include "runtime/display/clip.h"

namespace wm::kit {

class GameMc;

struct SocketHoles {
    std::span<const char* const> flags{};  // hole k's flag is flags[k - 1] ...
    const char* flagStem = nullptr;        // ... or, with no flags, flagStem + k for k = 1 to holes
    int holes = 0;
    const char* holeStem = "i";            // the holes are the socket's children holeStem + k
    // Every hole filled: the socket stands at this label, at once on entry and as the hole filled
    // last ends (its flag may come after its filling) ...
    const char* fullStage = nullptr;
    // ... or plays on from this label as a hole ends; entered full, it shows its last frame.
    const char* fullPlaysFrom = nullptr;
};

int holeCount(const SocketHoles& row);
std::string holeFlag(const SocketHoles& row, int k);  // hole k's, from 1

// The holes of the piece socket the rules fill in target, as its drop rule names them; no rule's
// socket: no holes.
SocketHoles socketHoles(std::span<const DropRule> rules, std::string_view target);

// Stops each hole and binds its first frame (the last frame shown once its flag is set) and its
// last (input back, stopped, then the socket moves on if it is full). Null socket: nothing; a row
// of no holes is warned about.
void bindSocketHoles(GameMc& g, const rt::ClipPtr& socket, const SocketHoles& row);

}  // namespace wm::kit
