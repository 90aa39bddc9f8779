/*
 * Publishes a constant table that pairs main6 with the final door's binder, for rooms to read.
 */
#include "levels/level06/views/view_binders.h"

#include "levels/level06/views_3/views_3.h"

namespace wm::levels::level06 {

namespace {

constexpr RoomCopyBinder kBinders[] = {
    {"main6", bindFinalDoor},
};

}  // namespace

std::span<const RoomCopyBinder> roomCopyBinders() { return kBinders; }

}  // namespace wm::levels::level06
