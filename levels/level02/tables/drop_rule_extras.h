// What some of level 2's drop rules and sockets do beyond what the kit's rule types can say.
// GameMc2 applies each row when the kit fires the rule or fills the hole it names.
#pragma once

#include <span>

namespace wm::levels::level02 {

struct DropRuleExtra {
    const char* scene;  // the rule of this scene ...
    int item;           // ... that takes this picture
    const char* playedChild = nullptr;  // plays from playedFrame instead of the target: its child
    int playedFrame = 2;
    const char* setsFlag = nullptr;   // set at every firing: the rule has no once-flag
    const char* leavesFor = nullptr;  // the level clip goes to this label as soon as the rule fires
};

enum class HoleFill {
    PlaysFromFrame2,  // the hole clip plays its filling
    TurnsOpaque,      // the hole, transparent while empty, turns fully opaque; nothing plays
};

struct SocketHoles {
    const char* target;  // the socket clip
    HoleFill fill;
    bool locksInput;     // a hole's filling runs under the input lock; its end lifts it
};

std::span<const DropRuleExtra> dropRuleExtras();
std::span<const SocketHoles> socketHoles();

}  // namespace wm::levels::level02
