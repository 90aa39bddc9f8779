// Items that open a close-up when pressed, in the order the press tests them; every other item is
// dragged.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i10", "iner1"},  {"i45", "iner2"},  {"i46", "iner3"},  {"i17", "iner4"},  {"i19", "iner5"},
    {"i47", "iner6"},  {"i41", "iner7"},  {"i42", "iner8"},  {"i43", "iner9"},  {"i13", "iner10"},
    {"i15", "iner11"}, {"i16", "iner12"}, {"i35", "iner13"}, {"i38", "iner14"}, {"i34", "iner15"},
    {"i40", "iner16"}, {"i11", "iner17"}, {"i49", "iner18"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level03
