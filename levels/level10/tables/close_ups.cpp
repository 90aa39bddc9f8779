// Items that open a close-up when pressed, in the order the press tests them. Every other item is
// dragged.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i5", "iner1"},  {"i6", "iner2"},  {"i8", "iner3"},  {"i17", "iner4"},  {"i21", "iner5"},  {"i24", "iner6"},
    {"i38", "iner7"}, {"i26", "iner8"}, {"i30", "iner9"}, {"i15", "iner10"}, {"i33", "iner11"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level10
