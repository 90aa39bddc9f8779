/*
 * Holds the constant rows that drive the close views "zoom34" to "zoom67", and hands them out as
 * spans, references and lookups. The back-target rows decide which views get a scene entry; on
 * entry, enterCloseView matches the view's label against the other tables, so one view can draw on
 * several of them. Rows here carry no back room of their own, since that comes from the
 * back-target table. Room views reach the frame clips and hammer keys by clip name instead, so
 * view labels, clip names and flag names must stay spelled alike across the tables and their
 * users.
 */
#include "levels/level01/views/b/view_rows.h"

#include "kit/tables/row_named.h"
#include "levels/level01/tables/level01_tables.h"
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

using kit::Opens;

// The first use shows the item again half-way through its animation; the second takes it away.
constexpr MultiUseItem kMultiUse[] = {
    {33, {"i33_Hit", "i33_Hit2"}},  // chisel: the dust of "zoom36", the door of "zoom52"
    {31, {"i31_Hit", "i31_Hit2"}},  // hammer: the keys of "zoom65" and "zoom67"
};
// Points at the chisel by position, so the chisel must stay first in kMultiUse. With the hammer
// moved there, "zoom36" and "zoom52" would be given picture 31 and the hammer's two flags.
constexpr const MultiUseItem* kChisel = &kMultiUse[0];

// The game's callbacks: <clip>_startfun1 and <clip>_stopfun1 (fmain7_dust1startfun1 and
// fmain7_dust1stopfun2; middle frames fmain7_dust1startfun2 and fmain10_door1_stopfun2).
constexpr kit::StatefulClip kFrameClips[] = {
    {.view = "zoom36", .clip = "fmain7_dust1", .doneFlag = "i33_Hit", .middleFrame = 32, .multiUse = kChisel,
     .setsFlag = "dust_clean"},
    {.view = "zoom38", .clip = "fmain7_cupboard", .opens = Opens::ByClick, .doneFlag = "cupb_click1",
     .sound = kCupboardDoor, .clickArea = "f", .rewards = {{{"oc", 31, "hammer_taken1"}}}},
    {.view = "zoom44", .clip = "fmain9_box2", .opens = Opens::ByLock, .doneFlag = "num8_Corrected",
     .lock = "ansarr8", .rewards = {{{"oc", 32, "wheel_taken2"}}}},
    {.view = "zoom45", .clip = "fmain9_chisel", .doneFlag = "i36_Hit", .rewards = {{{"oc", 33, "chisel_taken1"}}}},
    {.view = "zoom48", .clip = "fmain9_petti", .doneFlag = "i46_Hit", .rewards = {{{"oc", 35, "chain_taken1"}}}},
    {.view = "zoom50", .clip = "fmain10_box", .doneFlag = "i32_Hit", .rewards = {{{"oc", 36, "wood_taken1"}}}},
    {.view = "zoom51", .clip = "fmain10_lock1", .doneFlag = "i34_Hit", .returnTo = {"main10"}},
    {.view = "zoom52", .clip = "fmain10_door1", .doneFlag = "i33_Hit2", .middleFrame = 31, .multiUse = kChisel,
     .rewards = {{{"oc", 37, "cwheel_taken1"}}}},
    {.view = "zoom54", .clip = "fmain10_box3", .opens = Opens::ByClick, .doneFlag = "boxcupb_click1",
     .clickArea = "f", .rewards = {{{"oc", 38, "squre_taken6"}}}},
    {.view = "zoom55", .clip = "fmain10_lock3", .opens = Opens::ByLock, .doneFlag = "num9_Corrected",
     .sound = kSlide, .openLabel = "s", .lock = "ansarr9", .rewards = {{{"oc", 39, "cwheel_taken2"}}}},
    {.view = "zoom56", .clip = "fmain11_key1", .doneFlag = "i8_Hit", .rewards = {{{"oc", 40, "cwheel_taken3"}}}},
    {.view = "zoom62", .clip = "fmain12_flolocker", .opens = Opens::ByLock, .doneFlag = "num20_Corrected",
     .sound = kDoorOpenGate, .lock = "ansarr20"},
};

// lockOf goes with the rows that open ByLock ("zoom44", "zoom55" and "zoom62"), which name their
// lock only by a string such as "ansarr8".
constexpr kit::StatefulClips kFrameClipSet{.rows = kFrameClips, .lockOf = lockOfRow};

// Picture numbers don't follow view order ("zoom42" has 13, "zoom47" has 10), so each is written
// out. These rows are read only when the level shows the close view itself: enterCloseView returns
// before them for a room view.
constexpr PickupView kPickups[] = {
    {.view = "zoom39", .clip = "fmain8_needle", .picture = 8, .takenFlag = "needle_taken1"},
    {.view = "zoom40", .clip = "fmain8_squre", .picture = 9, .takenFlag = "squre_taken1"},
    {.view = "zoom42", .clip = "fmain9_buttn", .picture = 13, .takenFlag = "buttn_taken1"},
    {.view = "zoom47", .clip = "fmain9_squre2", .picture = 10, .takenFlag = "squre_taken2"},
    {.view = "zoom49", .clip = "fmain9_wight", .picture = 14, .takenFlag = "wight_taken1"},
    {.view = "zoom53", .clip = "fmain10_squre3", .picture = 11, .takenFlag = "squre_taken3"},
    {.view = "zoom57", .clip = "fmain11_squre4", .picture = 12, .takenFlag = "squre_taken4"},
};

// firsttextbox4_starffun and firsttextbox4_fun, firsttextbox6_starffun and firsttextbox6_fun
constexpr kit::TextBox kTextBoxes[] = {
    {.scene = "zoom63", .clip = "firsttextbox4", .closeUnlocks = true},
    {.scene = "zoom66", .clip = "firsttextbox6"},
};

// The game's callbacks: startfmain12_key1, middlefmain12_key1, lastfmain12_key1 and the same of key2.
constexpr HammerKey kHammerKeys[] = {{"zoom65", "fmain12_key1", "i31_Hit"}, {"zoom67", "fmain12_key2", "i31_Hit2"}};

}  // namespace

std::span<const BackTarget> backTargets() { return kViews; }

// For "zoom52" this finds the row whose back is "main10". Callers must test for null, as
// enterCloseView does before it sets backFrame.
const BackTarget* backTarget(const char* view) {
    return kit::rowNamed<BackTarget>(kViews, &BackTarget::view, view);
}

// Close views and room copies both bind from this one set, which keeps their flags and callbacks
// the same.
const kit::StatefulClips& frameClips() { return kFrameClipSet; }
std::span<const PickupView> pickupViews() { return kPickups; }
std::span<const MultiUseItem> multiUseItems() { return kMultiUse; }

// Picture 31 gives the hammer's row, whose two flags bindHammerKey passes to multiUseStep.
const MultiUseItem* multiUseItem(int picture) {
    // Taken by reference because the address is returned; a copy would be gone once the function
    // ends.
    for (const MultiUseItem& m : kMultiUse)
        if (m.picture == picture) return &m;
    // A picture without a row, such as 30, ends here, and bindHammerKey then skips its step at
    // stage "b".
    return nullptr;
}

std::span<const kit::TextBox> textBoxes() { return kTextBoxes; }
// bindHammerKey keeps a pointer to its row inside the clip's callback, so these rows must live as
// long as the program, not in a temporary.
std::span<const HammerKey> hammerKeys() { return kHammerKeys; }

}  // namespace wm::levels::level01
