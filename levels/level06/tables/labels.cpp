// The labels GameMc6 binds, in binding order: its family's one list.
#include "kit/tables/family_labels.h"
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

std::span<const kit::LabelRange> labelTable() { return kit::familyBLabels(); }

}  // namespace wm::levels::level06
