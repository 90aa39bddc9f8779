/*
 * Keeps the tables in constant arrays and hands them out whole as spans, or one row at a time by a
 * linear search that gives null when nothing matches. The arrays last for the whole run, so a
 * binder may store a row's address in a callback that fires much later. The tables are tied
 * together by plain values: a frame clip's multiUseItem number finds its row in kMultiUse, and the
 * flags listed there are the same strings the clip and hammer rows test. Changing such a number or
 * flag means changing it in each table that names it.
 */
#include "levels/level01/close_views_2/view_rows.h"

#include <cstring>

#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

// "zoom43" does not exist; "zoom64" (the final gate) belongs with the escape.
constexpr BackTarget kViews[] = {
    {"zoom34", "main6"},  {"zoom35", "main6"},  {"zoom36", "main7"},  {"zoom37", "main7"},
    {"zoom38", "main7"},  {"zoom39", "main8"},  {"zoom40", "main8"},  {"zoom41", "main8"},
    {"zoom42", "main9"},  {"zoom44", "main9"},  {"zoom45", "main9"},  {"zoom46", "main9"},
    {"zoom47", "main9"},  {"zoom48", "main9"},  {"zoom49", "main9"},  {"zoom50", "main10"},
    {"zoom51", "main10"}, {"zoom52", "main10"}, {"zoom53", "main10"}, {"zoom54", "main10"},
    {"zoom55", "main10"}, {"zoom56", "main11"}, {"zoom57", "main11"}, {"zoom58", "main11"},
    {"zoom59", "main11"}, {"zoom60", "main12"}, {"zoom61", "main12"}, {"zoom62", "main12"},
    {"zoom63", "main12"}, {"zoom65", "main12"}, {"zoom66", "main12"}, {"zoom67", "main12"},
};

// Initializers must follow the member order of FrameClip, and a member left out takes its default:
// a row without arming waits for a drop, one without reward keeps 0. For example "zoom44" arms the
// dial lock "ansarr8" while "num8_Corrected" is unset, plays "a1" when it opens and offers picture
// 32 under "wheel_taken2" at the last frame. The rows of "zoom36" and "zoom52" share item 33 but
// need separate flags, "i33_Hit" and "i33_Hit2", so that one use does not count as the other.
constexpr FrameClip kFrameClips[] = {
    {.view = "zoom36", .clip = "fmain7_dust1", .startfun = "fmain7_dust1startfun1", .stopfun = "fmain7_dust1stopfun2",
     .doneFlag = "i33_Hit", .middleFrame = 32, .middlefun = "fmain7_dust1startfun2", .multiUseItem = 33,
     .lastFlag = "dust_clean"},
    {.view = "zoom38", .clip = "fmain7_cupboard", .startfun = "fmain7_cupboard_startfun1",
     .stopfun = "fmain7_cupboard_stopfun1", .doneFlag = "cupb_click1", .arming = Arming::ClickOpen,
     .playLabel = "a1", .sound = kCupboardDoor, .reward = 31, .takenFlag = "hammer_taken1"},
    {.view = "zoom44", .clip = "fmain9_box2", .startfun = "fmain9_box2_startfun1", .stopfun = "fmain9_box2_stopfun1",
     .doneFlag = "num8_Corrected", .arming = Arming::DialLock, .lock = "ansarr8", .playLabel = "a1", .reward = 32,
     .takenFlag = "wheel_taken2"},
    {.view = "zoom45", .clip = "fmain9_chisel", .startfun = "fmain9_chisel_startfun1",
     .stopfun = "fmain9_chisel_stopfun1", .doneFlag = "i36_Hit", .reward = 33, .takenFlag = "chisel_taken1"},
    {.view = "zoom48", .clip = "fmain9_petti", .startfun = "fmain9_petti_startfun1", .stopfun = "fmain9_petti_stopfun1",
     .doneFlag = "i46_Hit", .reward = 35, .takenFlag = "chain_taken1"},
    {.view = "zoom50", .clip = "fmain10_box", .startfun = "fmain10_box_startfun1", .stopfun = "fmain10_box_stopfun1",
     .doneFlag = "i32_Hit", .reward = 36, .takenFlag = "wood_taken1"},
    {.view = "zoom51", .clip = "fmain10_lock1", .startfun = "fmain10_lock1_startfun1",
     .stopfun = "fmain10_lock1_stopfun1", .doneFlag = "i34_Hit", .lastGoTo = "main10"},
    {.view = "zoom52", .clip = "fmain10_door1", .startfun = "fmain10_door1_startfun1",
     .stopfun = "fmain10_door1_stopfun1", .doneFlag = "i33_Hit2", .middleFrame = 31,
     .middlefun = "fmain10_door1_stopfun2", .multiUseItem = 33, .reward = 37, .takenFlag = "cwheel_taken1"},
    {.view = "zoom54", .clip = "fmain10_box3", .startfun = "fmain10_box3_startfun1", .stopfun = "fmain10_box3_stopfun1",
     .doneFlag = "boxcupb_click1", .arming = Arming::ClickOpen, .playLabel = "a1", .reward = 38,
     .takenFlag = "squre_taken6"},
    {.view = "zoom55", .clip = "fmain10_lock3", .startfun = "fmain10_lock3_startfun1",
     .stopfun = "fmain10_lock3_stopfun1", .doneFlag = "num9_Corrected", .arming = Arming::DialLock,
     .lock = "ansarr9", .playLabel = "s", .sound = kSlide, .reward = 39, .takenFlag = "cwheel_taken2"},
    {.view = "zoom56", .clip = "fmain11_key1", .startfun = "fmain11_key1_startfun1", .stopfun = "fmain11_key1_stopfun1",
     .doneFlag = "i8_Hit", .reward = 40, .takenFlag = "cwheel_taken3"},
    {.view = "zoom62", .clip = "fmain12_flolocker", .startfun = "fmain12_flolocker_startfun1",
     .stopfun = "fmain12_flolocker_stopfun1", .doneFlag = "num20_Corrected", .arming = Arming::DialLock,
     .lock = "ansarr20", .playLabel = "a1", .sound = kDoorOpenGate},
};

// Picture and taken flag are numbered apart: pictures 9 to 12 go with "squre_taken1" to
// "squre_taken4", while "squre_taken6" belongs to picture 38 in the "zoom54" row of kFrameClips.
constexpr PickupView kPickups[] = {
    {"zoom39", "fmain8_needle", 8, "needle_taken1"},   {"zoom40", "fmain8_squre", 9, "squre_taken1"},
    {"zoom42", "fmain9_buttn", 13, "buttn_taken1"},    {"zoom47", "fmain9_squre2", 10, "squre_taken2"},
    {"zoom49", "fmain9_wight", 14, "wight_taken1"},    {"zoom53", "fmain10_squre3", 11, "squre_taken3"},
    {"zoom57", "fmain11_squre4", 12, "squre_taken4"},
};

// The first use shows the item again half-way through its animation; the second takes it away.
constexpr MultiUseItem kMultiUse[] = {
    {33, {"i33_Hit", "i33_Hit2"}},  // chisel: the dust of "zoom36", the door of "zoom52"
    {31, {"i31_Hit", "i31_Hit2"}},  // hammer: the keys of "zoom65" and "zoom67"
};

constexpr CloseViewTextBox kTextBoxes[] = {
    {"zoom63", "firsttextbox4", "firsttextbox4_starffun", "firsttextbox4_fun", true},
    {"zoom66", "firsttextbox6", "firsttextbox6_starffun", "firsttextbox6_fun", false},
};

// The hit flags repeat those of item 31 in kMultiUse. bindHammerKey restores a key from its own
// row's flag but passes both flags of the item row to multiUseStep, so the two tables must agree.
constexpr HammerKey kHammerKeys[] = {
    {"zoom65", "fmain12_key1", "i31_Hit", "startfmain12_key1", "middlefmain12_key1", "lastfmain12_key1"},
    {"zoom67", "fmain12_key2", "i31_Hit2", "startfmain12_key2", "middlefmain12_key2", "lastfmain12_key2"},
};

}  // namespace

std::span<const BackTarget> backTargets() { return kViews; }

// Compares the text, not the address, so view may come from any buffer but must not be null.
// "zoom44" gives the row leading to "main9"; "zoom43" and "zoom64" have no row and give null.
const BackTarget* backTarget(const char* view) {
    // The loop variable has to stay a reference: the address returned is that of the table's row,
    // where a copy would be gone on return.
    for (const BackTarget& v : kViews)
        if (std::strcmp(v.view, view) == 0) return &v;
    return nullptr;
}

std::span<const FrameClip> frameClips() { return kFrameClips; }
std::span<const PickupView> pickupViews() { return kPickups; }
std::span<const MultiUseItem> multiUseItems() { return kMultiUse; }

// Looks an item up by its picture number: 31 gives the hammer's row, 33 the chisel's. The default
// 0 of FrameClip::multiUseItem matches no row, so callers must test for null before reading uses.
const MultiUseItem* multiUseItem(int picture) {
    for (const MultiUseItem& m : kMultiUse)
        if (m.picture == picture) return &m;
    return nullptr;
}

std::span<const CloseViewTextBox> textBoxes() { return kTextBoxes; }
std::span<const HammerKey> hammerKeys() { return kHammerKeys; }

}  // namespace wm::levels::level01
