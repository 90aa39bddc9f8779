// The labels GameMc2 binds, in binding order: its family's one list.
#include "kit/tables/family_labels.h"
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

std::span<const kit::LabelRange> labelTable() { return kit::familyBLabels(); }

}  // namespace wm::levels::level02
