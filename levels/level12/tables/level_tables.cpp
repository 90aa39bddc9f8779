/*
 * Gathers the level's separate tables into one constant record, built at the first call and shared
 * by every later caller.
 */
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

const kit::LevelTables& levelTables() {
    static const kit::LevelTables tables{kLevel,     labelTable(), strInventoryObject(), progressFlags(),
                                         closeUps(), dropRules(),  consumptionRules()};
    return tables;
}

}  // namespace wm::levels::level12
