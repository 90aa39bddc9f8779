#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// "zoom43" is left out: level 1 has no close view 43.
constexpr kit::LabelRange kLabels[] = {
    {"add"},         {"start"},         {"inst"},          {"game"},       {"main", 1, 12},
    {"zoom", 1, 42}, {"zoom", 44, 67},  {"iner", 1, 13},   {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level01
