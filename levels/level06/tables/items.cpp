// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

// Pictures 28, 37 and 39 have names but no pick-up; picture 38 is handed out twice in zoom46, so
// its entry names the first of its two taken flags (the second is battery6).
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"match box", "matchbox", "zoom1"},
    {"knife", "knife", "zoom2"},
    {"rope", "rope", "zoom3"},
    {"snow bomb", "bomb", "zoom4"},
    {"key", "carkey", "zoom5"},
    {"pendrive", "violetpendrive", "zoom6"},
    {"firestick", "firestick", "iner1"},
    {"spanner", "smallspanner", "zoom56"},
    {"spanner", "bigspanner", "zoom52"},
    {"spanner", "onewayspanner", "zoom11"},
    {"spanner", "rinchspanner", "zoom36"},
    {"ball", "plusball1", "zoom13"},
    {"ball", "plusball2", "zoom15"},
    {"ball", "plusball3", "zoom37"},
    {"ball", "minusball1", "zoom48"},
    {"ball", "minusball2", "zoom51"},
    {"ball", "minusball3", "zoom53"},
    {"battery", "batterybig", "zoom55"},
    {"wire", "bluewire", "zoom34"},
    {"wire", "redwire", "zoom18"},
    {"lever", "doorlever", "zoom35"},
    {"box", "suitcase", "zoom22"},
    {"symbol", "suitcasesymbol", "zoom24"},
    {"battery", "batteries", "iner2"},
    {"button", "button", "zoom26"},
    {"pendrive", "pendrive", "zoom28"},
    {"paper", "printpaper", "zoom29"},
    {"pendrive", nullptr, nullptr},
    {"paper", "reversecluecard", "zoom30"},
    {"card", "accesscard", "zoom31"},
    {"paper", "finleverclue", "zoom33"},
    {"buckle", "opencoin", "zoom38"},
    {"multimeter", "voltmeter", "zoom41"},
    {"battery", "battery1", "zoom44"},
    {"battery", "battery2", "zoom44"},
    {"battery", "battery3", "zoom44"},
    {"battery", nullptr, nullptr},
    {"battery", "battery5", "zoom46"},
    {"battery", nullptr, nullptr},
    {"paper", "dotcluepaper", "zoom48"},
    {"paper", "cluebook", "zoom50"},
    {"ball", "redbtn", "zoom16"},
    {"ball", "bluebtn", "zoom16"},
    {"symbol", "circuitsymbol", "zoom13"},
    {"button", "yellowarrowbtn", "zoom54"},
    {"button", "orangearrowbtn", "zoom20"},
    {"button", "greenarrowbtn", "zoom55"},
    {"lever", "finlever", "zoom30"},
    {"key", "yellowkey", "zoom8"},
    {"paper", "gearclue", "zoom54"},
};

static_assert(sizeof(kItems) / sizeof(kItems[0]) == 51);

}  // namespace

std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level06
