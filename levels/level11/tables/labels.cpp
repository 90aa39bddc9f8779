// The labels GameMc11 binds, in binding order: 101 of them. The close views skip 73.
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

namespace {

constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 7},
    {"zoom", 1, 72},
    {"zoom", 74, 77},
    {"iner", 1, 13},
    {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level11
