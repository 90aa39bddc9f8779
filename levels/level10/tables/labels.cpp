// The labels GameMc10 binds, in binding order: the list every level of its family binds.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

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

}  // namespace wm::levels::level10
