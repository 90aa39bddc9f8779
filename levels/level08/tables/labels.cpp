// The labels GameMc8 binds, in binding order: 53 of them. There is no "zoom11", "zoom21",
// "zoom22", "zoom35" to "zoom37" and no "iner4".
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

constexpr kit::LabelRange kLabels[] = {
    {"add"},          {"start"},        {"inst"},         {"game"},         {"main", 1, 5},
    {"zoom", 1, 10},  {"zoom", 12, 20}, {"zoom", 23, 34}, {"zoom", 38, 40}, {"iner", 1, 3},
    {"iner", 5, 10},  {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level08
