// Every progress flag of level 3, in the order Continue restores them. Each is a member of GameMc3
// and a key of "QZ_pref3.conf" under its own name; a new game clears them all. Only
// zm19panel_clicked ever goes back to false: the lift's message panel is closed again.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

// Ties the level's tables to saved progress: the taken flags of the items, the hit flags of the
// drop rules and the solved and clue flags of the locks are all given there as strings that stand
// in this list too. A flag added to one of those tables has to be entered here as well, or a new
// game would not clear it and Continue would not restore it. Capitals and odd spellings count, and
// a renamed flag no longer finds the value saved under its old key. One item can need two flags:
// the scissor, item 7, sets i7_hit in "zoom12" and sccissor_hit in "iner1".
constexpr const char* kFlags[] = {
    "zm19panel_clicked", "Chisel_taken", "stone_taken", "lever_taken", "oilbox_taken", "caset_taken",
    "Belt_Buckles_taken", "sccissor_taken", "crownbar_taken", "axe_taken", "sack_taken", "key1_taken",
    "radio_taken", "button_taken", "button1_taken", "box1_taken", "billmachine_taken", "jewelcatlog_taken",
    "lamp_taken", "symbol_taken", "powercable_taken", "chain1_taken", "chain2_taken", "chain3_taken",
    "battery_taken", "greenring_taken", "bluering_taken", "key2_taken", "goldbiscut1_taken",
    "goldbiscut2_taken", "goldbiscut3_taken", "goldbiscut4_taken", "goldbiscut5_taken", "key3_taken",
    "cluepaper1_taken", "cluepaper1_clicked", "cluepaper2_clicked", "box2_taken", "coin1_taken",
    "coin2_taken", "pallet1_taken", "pallet2_taken", "cluepaper2_taken", "cluepaper3_taken", "locket_taken",
    "billbook_taken", "bill_taken", "bell_taken", "picock_taken", "switch_on", "accesscard_taken",
    "door_open", "button1_pressed", "button2_pressed", "button3_pressed", "button4_pressed",
    "button5_pressed", "button6_pressed", "button7_pressed", "folder_clicked", "folder2_clicked",
    "folder3_clicked", "paper1_clicked", "paper2_clicked", "paper3_clicked", "paper4_clicked",
    "paper5_clicked", "box1_clicked", "box2_clicked", "button_clicked", "locket_clicked", "billbook_clicked",
    "billmachine_on", "cluepaper4_taken", "cluepaper3_clicked", "paper6_clicked", "liftbutton_clicked",
    "puz21_Corrected", "scale_taken", "box_clicked", "sccissor_hit", "door1_clicked", "door2_clicked",
    "door3_clicked", "door4_clicked", "door5_clicked", "door6_clicked", "door7_clicked", "door8_clicked",
    "door9_clicked", "door10_clicked", "pop1_over", "pop2_over", "pop3_over", "puz1_Corrected",
    "puz2_Corrected", "puz3_Corrected", "puz5_Corrected", "puz6_Corrected", "puz7_Corrected",
    "puz8_Corrected", "puz9_Corrected", "puz10_Corrected", "puz11_Corrected", "puz12_Corrected",
    "puz13_Corrected", "puz14_Corrected", "puz15_Corrected", "puz16_Corrected", "puz17_Corrected",
    "puz18_Corrected", "puz19_Corrected", "puz20_Corrected", "clue_saw1", "clue_saw2", "clue_saw3",
    "clue_saw4", "clue_saw5", "clue_saw6", "clue_saw7", "clue_saw8", "clue_saw9", "clue_saw10", "clue_saw15",
    "i1_hit", "i2_hit", "i3_hit", "i4_hit", "i5_hit", "i6_hit", "i7_hit", "i8_hit", "i9_hit", "i12_hit",
    "i14_hit", "i18_hit", "i20_hit", "i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit", "i26_hit",
    "i27_hit", "i28_hit", "i29_hit", "i30_hit", "i31_hit", "i32_hit", "i33_hit", "i36_hit", "i37_hit",
    "i39_hit", "i44_hit", "i48_hit",
};

}  // namespace

// The span takes its length from the array, so a new flag needs no count changed elsewhere. Both
// the array and its strings live as long as the program, so a caller may keep the span. No entry
// is null or empty, so a walk over the list needs no test for a gap.
std::span<const char* const> progressFlags() { return kFlags; }

}  // namespace wm::levels::level03
