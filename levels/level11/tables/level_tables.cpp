/*
 * Gathers the level's separate tables into the one object the room kit takes.
 */
#include "levels/level11/tables/level_tables.h"

namespace wm::levels::level11 {

const kit::LevelTables& levelTables() {
    // Built on the first call and shared afterwards. The values are matched by position, so their
    // order must follow the fields of kit::LevelTables.
    static const kit::LevelTables tables{kLevel,        labelTable(), strInventoryObject(), progressFlags(),
                                         closeUps(),    dropRules(),  consumptionRules()};
    return tables;
}

}  // namespace wm::levels::level11
