// Every progress flag of level 10, in the class's order. Each is a member of GameMc10 and a key of
// "QZ_pref10.conf" under its own name; a new game clears them all and Continue restores them all.
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

constexpr const char* kFlags[] = {
    // Solved and clue flags, gaps included: 36, 42, 43, 68 and 69 are none of the level's.
    // puzzlesolved426 and puzzlesolved456 are names of their own (zoom52 and zoom34).
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "puzzlesolved7", "puzzlesolved8", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11", "puzzlesolved12",
    "puzzlesolved13", "puzzlesolved14", "puzzlesolved15", "puzzlesolved16", "puzzlesolved17", "puzzlesolved18",
    "puzzlesolved19", "puzzlesolved20", "puzzlesolved21", "puzzlesolved22", "puzzlesolved23", "puzzlesolved24",
    "puzzlesolved25", "puzzlesolved26", "puzzlesolved27", "puzzlesolved28", "puzzlesolved29", "puzzlesolved30",
    "puzzlesolved31", "puzzlesolved32", "puzzlesolved33", "puzzlesolved34", "puzzlesolved35", "puzzlesolved37",
    "puzzlesolved38", "puzzlesolved39", "puzzlesolved40", "puzzlesolved41", "puzzlesolved426", "puzzlesolved44",
    "puzzlesolved45", "puzzlesolved456", "puzzlesolved46", "puzzlesolved47", "puzzlesolved48", "puzzlesolved49",
    "puzzlesolved50", "puzzlesolved51", "puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55",
    "puzzlesolved56", "puzzlesolved57", "puzzlesolved58", "puzzlesolved59", "puzzlesolved60", "puzzlesolved61",
    "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved65", "puzzlesolved66", "puzzlesolved67",
    "puzzlesolved70", "puzzlesolved71",

    // Taken flags, by picture number.
    "greencoin", "chipsel", "redcoin", "screwdrivermin", "greybox", "remote1", "batteries", "redbook",
    "greykey", "tape", "battery", "remote2", "cd", "cutter", "wire", "bluediamond", "cluepaper1",
    "greendiamond", "pinkdiamond", "walkstick", "cluepaper2", "orangediamond", "claverkey", "mobile",
    "lever", "numplate", "screwdriverplus", "firesymbol", "handle", "cluepaper3", "spanner",
    "trianglesymbol", "rope", "knife", "hook", "yellowcoin", "fullremote", "mobilecluepaper", "copperwire",
    "ropewithhook",

    // Hit flags, one per drop rule.
    "chipsel_hit", "screwdrivermin_hit", "colorcoin_hit1", "colorcoin_hit2", "colorcoin_hit3",
    "fullremote_hit", "greykey_hit", "battery_hit", "remote_hit1", "cd_hit", "copperwire_hit", "tape_hit",
    "cutter_hit", "cutter_hit1", "walkstick_hit", "diamond_hit1", "diamond_hit2", "diamond_hit3",
    "diamond_hit4", "claverkey_hit", "lever_hit", "screwdriverplus_hit", "firesymbol_hit", "handle_hit",
    "spanner_hit", "trianglesymbol_hit", "knife_hit", "batteries_hit", "hook_hit", "hookwithrope_hit",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level10
