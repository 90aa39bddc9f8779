/*
 * Bundles the level number and the tables the kit reads into one constant object, built on the
 * first call and shared by later ones.
 */
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

const kit::LevelTables& level01Tables() {
    static const kit::LevelTables tables{
        1, labelTable(), strInventoryObject(), progressFlags(), closeUpTable(), dropRules(), consumptionRules(),
    };
    return tables;
}

}  // namespace wm::levels::level01
