// Items that open a close-up when pressed, in the order the press tests them. Every other item is
// dragged. The label table binds "iner9" to "iner11" as well; no item opens them.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i1", "iner1"},  {"i22", "iner2"}, {"i27", "iner3"}, {"i29", "iner4"},
    {"i31", "iner5"}, {"i40", "iner6"}, {"i41", "iner7"}, {"i50", "iner8"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level06
