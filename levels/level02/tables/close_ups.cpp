// Items that open a close-up when pressed, in the order the press tests them. Every other item is
// dragged; item 19, an "Atm card" like item 31, has no close-up: it is a symbol for zoom28.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i5", "iner1"},  {"i13", "iner2"}, {"i20", "iner4"}, {"i45", "iner5"},  {"i21", "iner6"},
    {"i23", "iner7"}, {"i30", "iner8"}, {"i31", "iner9"}, {"i33", "iner10"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level02
