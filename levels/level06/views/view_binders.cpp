#include "levels/level06/views/view_binders.h"

namespace wm::levels::level06 {

namespace {

constexpr RoomCopyBinder kBinders[] = {
    {"none", nullptr},
};

}  // namespace

std::span<const RoomCopyBinder> roomCopyBinders() { return std::span(kBinders).subspan(1); }

}  // namespace wm::levels::level06
