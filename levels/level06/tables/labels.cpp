// The labels GameMc6 binds, in binding order: the list levels 2 and 10 bind too, with no gap.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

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

}  // namespace wm::levels::level06
