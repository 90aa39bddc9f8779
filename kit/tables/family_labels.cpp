/*
 * Hands out one constant label table; entries without numbers are single labels, the others
 * numbered runs.
 */
#include "kit/tables/family_labels.h"

namespace wm::kit {

namespace {

constexpr LabelRange kFamilyB[] = {
    {"add"}, {"start"}, {"inst"}, {"game"},
    {"main", 1, 12},
    {"zoom", 1, 67},
    {"iner", 1, 11},
    {"cong"},
};

}  // namespace

std::span<const LabelRange> familyBLabels() { return kFamilyB; }

}  // namespace wm::kit
