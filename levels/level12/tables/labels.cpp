// The 63 labels GameMc12 binds, in binding order.
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

namespace {

constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 4},
    {"zoom", 1, 44},
    {"iner", 1, 10},
    {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level12
