/*
 * Names the flags that record the player's progress through the level. The other tables and the
 * scene code refer to a flag by its text, so a name here has to match, letter for letter, the one
 * used in a drop rule, lock row, item or clue view. The compiler does not catch a misspelling, so
 * odd spellings must be kept as they are.
 */
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// The taken flags follow the item numbers, leaving out 23, which has none: cupkey_taken2 belongs
// to item 24 but is the 23rd entry. The socket flags are a stem plus a hole number, so a socket
// with six holes and the stem "dinkhit" needs dinkhit1 to dinkhit6 here. Adding a hole means
// adding a flag.
constexpr const char* kFlags[] = {
    // taken flags
    "card_taken1", "bone_taken1", "cutter_taken1", "book_taken1", "umbrella_taken1", "light_taken1",
    "dustbin_taken1", "needle_taken1", "squre_taken1", "squre_taken2", "squre_taken3", "squre_taken4",
    "buttn_taken1", "wight_taken1", "magnifier_taken1", "rod_taken1", "holebox_taken1", "key_taken1",
    "jug_taken1", "gloves_taken1", "walkytalky_taken1", "multikey_taken1", "cupkey_taken2", "squre_taken5",
    "saw_taken1", "brownbook_taken3", "colorchart_taken1", "puzbox_taken1", "liver_taken1", "hammer_taken1",
    "wheel_taken2", "chisel_taken1", "key_taken2", "chain_taken1", "wood_taken1", "cwheel_taken1",
    "squre_taken6", "cwheel_taken2", "cwheel_taken3", "woodpetti_taken1", "pendent_taken1",
    "ropeweight_taken1", "boat_taken1", "cwheel_taken4", "goldcoine_taken1", "finalkey_taken1",
    // hit flags of the drop rules
    "i16_Hit", "i6_Hit", "i5_Hit", "i18_Hit", "i2_Hit", "i7_Hit", "i26_Hit", "i24_Hit", "i22_Hit", "i33_Hit",
    "i33_Hit2", "i13_Hit", "i36_Hit", "i32_Hit", "i34_Hit", "i8_Hit", "i30_Hit", "i3_Hit", "i46_Hit",
    "i35_Hit", "i31_Hit", "i31_Hit2", "i43_Hit", "i47_Hit",
    // piece sockets
    "dinkhit1", "dinkhit2", "dinkhit3", "dinkhit4", "dinkhit5", "dinkhit6", "dinksolved1",
    "winkhit1", "winkhit2", "winkhit3", "winkhit4", "winksolved1",
    // dial locks solved
    "num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected",
    "num6_Corrected", "num8_Corrected", "num9_Corrected", "num10_Corrected", "num11_Corrected",
    "num20_Corrected", "num21_Corrected", "num24_Corrected",
    // puzzles solved
    "num7_Corrected", "order_clikd1", "rotate_puzdone", "swape_done",
    // clues of the dial locks
    "Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "Clue8_Saw", "Clue9_Saw",
    "Clue20_Saw", "mClue1_Saw", "mClue2_Saw", "mClue3_Saw", "mClue4_Saw", "dClue1_Saw", "dClue2_Saw",
    "dClue3_Saw", "dClue4_Saw",
    // clues of the puzzles
    "CountClue_saw1", "order_saw", "kappal_saw1", "dust_clean",
    // click-to-open clips
    "moveclick_cone", "postclick_squre", "Lmoveclick_Lock", "pcardclick_card", "nagaiboxclick_box",
    "glovesclick_gloves", "walkyclick_walky", "jugclick_jug", "boatclick_boat", "handle2_click",
    "boxcupb_click1", "finer2_book_click", "cupb_click1",
    // other clips
    "main2_door_open", "fmain7_BDoor1_open1", "fmain7_BDoor2_open1", "bookcardclick_card", "flat_clk",
    "swap_door1", "swap_door2", "handle2_click5", "piller_up",
    // text boxes
    "firsttextbox_vis1", "firsttextbox_vis2", "firsttextbox3_saw", "Flat_saw",
};

}  // namespace

// The span covers the whole array, so a flag added to the list is included without a count to
// update.
std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level01
