// The one-stroke drawing of zoom6 on seven points: the paths it accepts. Each draws the figure in
// one stroke from n3; a path is always a run of point names, and only these eight can be drawn.
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

constexpr const char* kPaths[] = {
    "n3n1n2n6n5n4n3n7n6", "n3n1n2n6n4n3n7n6", "n3n1n2n6n3n7n6", "n3n7n6n5n4n3n1n2n6",
    "n3n7n6n4n3n1n2n6",   "n3n7n6n3n1n2n6",   "n3n7n6n5n3n1n2n6", "n3n1n2n6n5n3n7n6",
};

}  // namespace

std::span<const char* const> drawingPaths() { return kPaths; }

}  // namespace wm::levels::level09
