// Items that open a close-up when pressed, in the order the press tests them: nineteen items, thirteen
// close-ups. Every other item is dragged.
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i1", "iner1"},   {"i2", "iner1"},   {"i3", "iner1"},   {"i4", "iner1"},   {"i10", "iner2"},
    {"i15", "iner3"},  {"i23", "iner4"},  {"i62", "iner5"},  {"i63", "iner6"},  {"i29", "iner7"},
    {"i30", "iner7"},  {"i31", "iner7"},  {"i32", "iner7"},  {"i48", "iner8"},  {"i14", "iner9"},
    {"i42", "iner10"}, {"i45", "iner11"}, {"i67", "iner12"}, {"i68", "iner13"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level11
