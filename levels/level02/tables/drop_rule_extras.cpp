/*
 * Lists the extra effects of certain drops and how the holes of the three sockets fill, as two
 * constant tables that are handed out whole.
 */
#include "levels/level02/tables/drop_rule_extras.h"

namespace wm::levels::level02 {

namespace {

// The four zoom38 rows share a scene, so the item has to be matched too: item 22 gives p3 and
// puzzlesolved30.
constexpr DropRuleExtra kExtras[] = {
    {.scene = "zoom21", .item = 12, .leavesFor = "main2"},
    {.scene = "zoom38", .item = 24, .playedChild = "p1", .setsFlag = "puzzlesolved28"},
    {.scene = "zoom38", .item = 26, .playedChild = "p2", .setsFlag = "puzzlesolved29"},
    {.scene = "zoom38", .item = 22, .playedChild = "p3", .setsFlag = "puzzlesolved30"},
    {.scene = "zoom38", .item = 27, .playedChild = "p4", .setsFlag = "puzzlesolved31"},
    {.scene = "zoom42", .item = 28, .leavesFor = "main2"},
};

// Only puzz7 locks input, since its filling plays and has an end to lift the lock; an opaque fill
// has none.
constexpr SocketHoles kHoles[] = {
    {"puzz7", HoleFill::PlaysFromFrame2, true},
    {"puzz19", HoleFill::TurnsOpaque, false},
    {"puzz28", HoleFill::TurnsOpaque, false},
};

}  // namespace

std::span<const DropRuleExtra> dropRuleExtras() { return kExtras; }
std::span<const SocketHoles> socketHoles() { return kHoles; }

}  // namespace wm::levels::level02
