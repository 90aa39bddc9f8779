// Items that open a close-up when pressed; every other item is dragged. There is no "iner4".
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

constexpr kit::CloseUp kCloseUps[] = {
    {"i8", "iner1"},  {"i14", "iner2"}, {"i15", "iner3"}, {"i29", "iner5"},  {"i22", "iner6"},
    {"i24", "iner7"}, {"i26", "iner8"}, {"i27", "iner9"}, {"i13", "iner10"},
};

}  // namespace

std::span<const kit::CloseUp> closeUps() { return kCloseUps; }

}  // namespace wm::levels::level08
