// Every progress flag of level 2, in the class's order. Each is a member of GameMc2 and a key of
// "QZ_pref2.conf" under its own name; a new game clears them all and Continue restores them all.
#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kFlags[] = {
    // Solved flags. 58, 60 and 62 are set by the close-ups "iner3", "iner6" and "iner11", so they
    // are kept too: a flag that is set and not saved would be lost at the next Continue.
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved7",
    "puzzlesolved8", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11", "puzzlesolved12", "puzzlesolved13",
    "puzzlesolved14", "puzzlesolved15", "puzzlesolved17", "puzzlesolved18", "puzzlesolved19", "puzzlesolved20",
    "puzzlesolved21", "puzzlesolved22", "puzzlesolved24", "puzzlesolved25", "puzzlesolved26", "puzzlesolved27",
    "puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31", "puzzlesolved32", "puzzlesolved33",
    "puzzlesolved34", "puzzlesolved35", "puzzlesolved36", "puzzlesolved37", "puzzlesolved38", "puzzlesolved39",
    "puzzlesolved40", "puzzlesolved41", "puzzlesolved42", "puzzlesolved43", "puzzlesolved44", "puzzlesolved45",
    "puzzlesolved46", "puzzlesolved47", "puzzlesolved48", "puzzlesolved49", "puzzlesolved50", "puzzlesolved51",
    "puzzlesolved52", "puzzlesolved53", "puzzlesolved54", "puzzlesolved55", "puzzlesolved56", "puzzlesolved57",
    "puzzlesolved58", "puzzlesolved59", "puzzlesolved60", "puzzlesolved61", "puzzlesolved62", "puzzlesolved63",
    "puzzlesolved64", "puzzlesolved65", "puzzlesolved66", "puzzlesolved67", "puzzlesolved68", "puzzlesolved69",
    "puzzlesolved70", "puzzlesolved71", "puzzlesolved72", "puzzlesolved73", "puzzlesolved74", "puzzlesolved75",
    "puzzlesolved76", "puzzlesolved77", "puzzlesolved79", "puzzlesolved80",

    // Taken flags, by picture number.
    "starcoin1", "starcoin2", "starcoin3", "kingkey", "dustpaper", "purplecoin", "claverkey", "goldcoin",
    "wayclue", "greencoin", "redcoin", "accesscard1", "token", "tape", "locksymbol", "reddiamond",
    "coinsymbol", "remotesymbol", "atmcard1", "yellowbox", "map", "pinkpig", "file", "purplepig",
    "hammer", "greenpig", "brownpig", "blackkey", "screwdriver", "redbook", "atmcard2", "greenkey",
    "moneyclue", "accesscard2", "pendrive", "blackkey1", "money", "powder", "glasssheet", "brush",
    "magnifier", "handprint", "salotape", "thumbprint", "lockclue",

    // Hit flags. asscesscard_hit1 (zoom21) and accesscard_hit1 (zoom30) are two flags, spelled so.
    "starcoin_hit1", "starcoin_hit2", "starcoin_hit3", "kingkey_hit", "claverkey_hit", "wayclue_hit",
    "coin_hit1", "coin_hit2", "coin_hit3", "coin_hit4", "asscesscard_hit1", "symbol_hit1",
    "symbol_hit2", "symbol_hit3", "symbol_hit4", "symbol_hit5", "hammer_hit", "thumbprint_hit",
    "handprint_hit", "blackkey_hit", "screwdriver_hit", "tape_hit", "greenkey_hit", "pendrive_hit",
    "money_hit", "accesscard_hit1", "blackkey_hit1", "magnifier_hit", "powder_hit", "brush_hit",
    "glasssheet_hit", "magnifier_hit1", "salotape_hit",
};

}  // namespace

std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level02
