// Every progress flag of level 6, in the class's order: 65 solved flags, 48 taken flags and 40
// hit flags. Each is a member of GameMc6 and a key of "QZ_pref6.conf" under its own name; a new
// game clears them all and Continue restores them all.
#include "levels/level06/tables/level_tables.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kFlags[] = {
    // Solved flags: locks, clues, stages, first visits and the two text boxes. There is no 25,
    // and 64 to 69 and 71 are never used.
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "puzzlesolved7", "puzzlesolved8", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11", "puzzlesolved12",
    "puzzlesolved13", "puzzlesolved14", "puzzlesolved15", "puzzlesolved16", "puzzlesolved17", "puzzlesolved18",
    "puzzlesolved19", "puzzlesolved20", "puzzlesolved21", "puzzlesolved22", "puzzlesolved23", "puzzlesolved24",
    "puzzlesolved26", "puzzlesolved27", "puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31",
    "puzzlesolved32", "puzzlesolved33", "puzzlesolved34", "puzzlesolved35", "puzzlesolved36", "puzzlesolved37",
    "puzzlesolved38", "puzzlesolved39", "puzzlesolved40", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43",
    "puzzlesolved44", "puzzlesolved45", "puzzlesolved46", "puzzlesolved47", "puzzlesolved48", "puzzlesolved49",
    "puzzlesolved50", "puzzlesolved51", "puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55",
    "puzzlesolved56", "puzzlesolved57", "puzzlesolved58", "puzzlesolved59", "puzzlesolved60", "puzzlesolved61",
    "puzzlesolved62", "puzzlesolved63", "puzzlesolved70", "puzzlesolved72", "puzzlesolved73",

    // Taken flags, by picture number; picture 38 is handed out twice (battery5, battery6).
    "matchbox", "knife", "rope", "bomb", "carkey", "violetpendrive",
    "firestick", "smallspanner", "bigspanner", "onewayspanner", "rinchspanner", "plusball1",
    "plusball2", "plusball3", "minusball1", "minusball2", "minusball3", "batterybig",
    "bluewire", "redwire", "doorlever", "suitcase", "suitcasesymbol", "batteries",
    "button", "pendrive", "printpaper", "reversecluecard", "accesscard", "finleverclue",
    "opencoin", "voltmeter", "battery1", "battery2", "battery3", "battery5",
    "battery6", "dotcluepaper", "cluebook", "redbtn", "bluebtn", "circuitsymbol",
    "yellowarrowbtn", "orangearrowbtn", "greenarrowbtn", "finlever", "yellowkey", "gearclue",

    // Hit flags, one per drop rule.
    "knife_hit", "carkey_hit", "rope_hit", "firestick_hit", "bomb_hit", "violetpendrive_hit",
    "yellowkey_hit", "circuitsymbol_hit", "bigbattery_hit", "wire_hit1", "wire_hit2", "doorlever_hit",
    "suitcasesymbol_hit", "batteries_hit", "button_hit", "pendrive_hit", "accesscard_hit", "opencoin_hit",
    "voltmeter_hit", "battery_hit1", "battery_hit2", "battery_hit3", "battery_hit4", "battery_hit5",
    "spanner_hit1", "spanner_hit2", "spanner_hit3", "spanner_hit4", "btn_hit1", "btn_hit2",
    "finlever_hit", "pbtn_hit1", "pbtn_hit2", "pbtn_hit3", "pbtn_hit4", "pbtn_hit5",
    "pbtn_hit6", "arrowbtn_hit1", "arrowbtn_hit2", "arrowbtn_hit3",
};

static_assert(sizeof(kFlags) / sizeof(kFlags[0]) == 153);

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level06
