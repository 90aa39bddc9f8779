// The labels GameMc3 binds, in binding order. There is no "zoom45": the weighing scale lies in the
// weight machine's close-up "iner18", and a frame of that name runs no handler.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

constexpr kit::LabelRange kLabels[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 7},
    {"zoom", 1, 44},
    {"zoom", 46, 60},
    {"iner", 1, 18},
    {"cong"},
};

}  // namespace

std::span<const kit::LabelRange> labelTable() { return kLabels; }

}  // namespace wm::levels::level03
