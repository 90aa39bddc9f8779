// The labels GameMc2 binds, in binding order. Levels 6 and 10 bind the very same list.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 12},
    {"zoom", 1, 67},
    {"iner", 1, 11},
    {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level02
