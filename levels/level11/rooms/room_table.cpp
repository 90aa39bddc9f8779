/*
 * Turns saved progress flags into what the rooms main1 to main7 show, as constant tables handed to
 * the kit through four accessors. Most clips are driven by kRows, where a row names a room, a
 * clip, a way of showing it and the flag that triggers it. The chain, the lid, the pump and the
 * pop-ups hold state of their own, so they sit in separate tables and have no row in kRows. The
 * tables share only flag names with the drop rules and dial locks, so a flag has to be spelled
 * alike everywhere. The rows also feed roomSceneNeeds, so changing one changes what the package
 * must contain.
 */
#include "levels/level11/rooms/room_table.h"

#include <vector>

#include "kit/scene/clip_steps.h"

namespace wm::levels::level11 {

namespace {

using S = kit::RoomShow;

// A clip a row shows on a frame stands still until then (kit::stoppedFirst); a Stop row stops
// one shown otherwise.
// clang-format off
constexpr kit::RoomRow kRows[] = {
    // main1, the yard: the tyres are gathered here
    {.room = "main1", .clip = "letterbox1", .show = S::LastFrame, .when = "open_play1"},
    {.room = "main1", .clip = "letterbox1", .show = S::HideChild, .when = "card_taken1", .name = "oc"},
    {.room = "main1", .clip = "letter1", .show = S::Hidden, .when = "card_taken2"},
    {.room = "main1", .clip = "letter2", .show = S::Hidden, .when = "card_taken3"},
    {.room = "main1", .clip = "letter3", .show = S::Hidden, .when = "card_taken4"},
    {.room = "main1", .clip = "num_clip1", .show = S::LastFrame, .when = "num1_Corrected"},
    {.room = "main1", .clip = "num_clip1", .show = S::HideChild, .when = "plier_taken1", .name = "oc"},
    {.room = "main1", .clip = "wall1", .show = S::Mark, .when = "plier_hit1", .whileUnset = true, .name = "zoom6"},
    {.room = "main1", .clip = "wall1", .show = S::LastFrame, .when = "plier_hit1"},
    {.room = "main1", .clip = "wall1", .show = S::Mark, .when = "plier_hit1", .name = "zoom9"},
    {.room = "main1", .clip = "tire1", .show = S::LastFrame, .when = "plier_hit2"},
    {.room = "main1", .clip = "tire1", .show = S::HideChild, .when = "tire_taken1", .name = "oc1"},
    {.room = "main1", .clip = "tire2", .show = S::Stop},
    {.room = "main1", .clip = "tire2", .show = S::Hidden, .when = "tire_taken2"},
    {.room = "main1", .clip = "carback1", .show = S::LastFrame, .when = "open_play2"},
    {.room = "main1", .clip = "carback1", .show = S::HideChild, .when = "rope_taken1", .name = "oc1"},
    {.room = "main1", .clip = "carback1", .show = S::HideChild, .when = "chain_taken1", .name = "oc2"},
    {.room = "main1", .clip = "bucket1", .show = S::LastFrame, .when = "open_play3"},
    {.room = "main1", .clip = "bucket1", .show = S::HideChild, .when = "hook_taken1", .name = "oc"},
    {.room = "main1", .clip = "cap1", .show = S::LastFrame, .when = "hook_hit1"},
    {.room = "main1", .clip = "cap1", .show = S::HideChild, .when = "tire_taken3", .name = "oc"},
    {.room = "main1", .clip = "tire3", .show = S::LastFrame, .when = "hook_hit2"},
    {.room = "main1", .clip = "tire3", .show = S::Mark, .when = "hook_hit2", .name = "zoom12"},
    {.room = "main1", .clip = "tire3", .show = S::HideChild, .when = "tire_taken4", .name = "oc"},
    // the tyre socket last: a tyre in each hole whose flag is set, the last frame once all four are
    {.room = "main1", .clip = "steps", .show = S::HideChild, .when = "tire_hit1", .whileUnset = true, .name = "i1"},
    {.room = "main1", .clip = "steps", .show = S::HideChild, .when = "tire_hit2", .whileUnset = true, .name = "i2"},
    {.room = "main1", .clip = "steps", .show = S::HideChild, .when = "tire_hit3", .whileUnset = true, .name = "i3"},
    {.room = "main1", .clip = "steps", .show = S::HideChild, .when = "tire_hit4", .whileUnset = true, .name = "i4"},
    {.room = "main1", .clip = "steps", .show = S::LastFrame, .when = "tire_solved"},
    // main3, the garage
    {.room = "main3", .clip = "toolbox", .show = S::Frame, .when = "open_play5", .frame = 2},
    {.room = "main3", .clip = "num_clip2", .show = S::LastFrame, .when = "num2_Corrected"},
    {.room = "main3", .clip = "num_clip2", .show = S::HideChild, .when = "plier_taken2", .name = "oc"},
    {.room = "main3", .clip = "box1", .show = S::LastFrame, .when = "plier_hit3"},
    {.room = "main3", .clip = "box1", .show = S::HideChild, .when = "carjack_taken1", .name = "oc"},
    {.room = "main3", .clip = "car1", .show = S::Label, .when = "carjack_hit1", .name = "s2"},
    {.room = "main3", .clip = "car1", .show = S::LastFrame, .when = "open_play6"},
    {.room = "main3", .clip = "car1", .show = S::HideChild, .when = "box_taken1", .name = "oc"},
    {.room = "main3", .clip = "carjackhandle", .show = S::Stop},
    {.room = "main3", .clip = "carjackhandle", .show = S::Hidden, .when = "carjackhandle_taken1"},
    {.room = "main3", .clip = "num_clip3", .show = S::LastFrame, .when = "puzzlesolved2"},
    {.room = "main3", .clip = "num_clip3", .show = S::HideChild, .when = "obj19_taken", .name = "obj19"},
    {.room = "main3", .clip = "box2", .show = S::Label, .when = "i22_hit", .name = "a2"},
    {.room = "main3", .clip = "box2", .show = S::LastFrame, .when = "puzzlesolved39"},
    {.room = "main3", .clip = "box2", .show = S::HideChild, .when = "obj23_taken", .name = "obj23"},
    {.room = "main3", .clip = "boxsymbol1", .show = S::Stop},
    {.room = "main3", .clip = "boxsymbol1", .show = S::Hidden, .when = "obj20_taken"},
    {.room = "main3", .clip = "boxsymbol2", .show = S::Hidden, .when = "obj60_taken"},
    {.room = "main3", .clip = "car", .show = S::SetsFlag, .when = "i66_hit", .name = "puzzlesolved31"},
    {.room = "main3", .clip = "car", .show = S::LastFrame, .when = "i66_hit"},
    {.room = "main3", .clip = "car", .show = S::Mark, .when = "i66_hit", .name = "zoom22"},
    {.room = "main3", .clip = "keyhole1", .show = S::Mark, .when = "i19_hit", .whileUnset = true, .name = "zoom25"},
    {.room = "main3", .clip = "keyhole1", .show = S::SetsFlag, .when = "i19_hit", .name = "puzzlesolved3"},
    {.room = "main3", .clip = "keyhole1", .show = S::LastFrame, .when = "puzzlesolved3"},
    {.room = "main3", .clip = "keyhole1", .show = S::Mark, .when = "puzzlesolved3", .name = "main4"},
    // main4, the workshop; the pump is a staged clip of its own
    {.room = "main4", .clip = "petrolcan1", .show = S::Hidden, .when = "obj42_taken"},
    {.room = "main4", .clip = "tube1", .show = S::LastFrame, .when = "tube1_hit"},
    {.room = "main4", .clip = "glouse1", .show = S::Hidden, .when = "obj24_taken"},
    {.room = "main4", .clip = "cup/bucket2", .show = S::LastFrame, .when = "i24_hit"},
    {.room = "main4", .clip = "cup/bucket2", .show = S::HideChild, .when = "obj25_taken", .name = "obj25"},
    {.room = "main4", .clip = "num_clip4", .show = S::LastFrame, .when = "puzzlesolved4"},
    {.room = "main4", .clip = "num_clip4", .show = S::HideChild, .when = "obj21_taken", .name = "obj21"},
    {.room = "main4", .clip = "numberboard", .show = S::Hidden, .when = "obj55_taken"},
    {.room = "main4", .clip = "boxsymbol3", .show = S::Hidden, .when = "obj26_taken"},
    {.room = "main4", .clip = "cupboard1", .show = S::LastFrame, .when = "glass_hit"},
    {.room = "main4", .clip = "cupboard1", .show = S::HideChild, .when = "obj27_taken", .name = "obj27"},
    {.room = "main4", .clip = "box3/i1", .show = S::LastFrame, .when = "circle_hit1"},
    {.room = "main4", .clip = "box3/i2", .show = S::LastFrame, .when = "circle_hit2"},
    {.room = "main4", .clip = "box3", .show = S::LastFrame, .when = "puzzlesolved22"},
    {.room = "main4", .clip = "box3", .show = S::HideChild, .when = "obj28_taken", .name = "obj28"},
    {.room = "main4", .clip = "puzzle_clip1", .show = S::LastFrame, .when = "puzzlesolved42_2"},
    {.room = "main4", .clip = "puzzle_clip1", .show = S::HideChild, .when = "obj22_taken", .name = "obj22"},
    // main5, the office
    {.room = "main5", .clip = "glassbox1", .show = S::Hidden, .when = "obj_taken1"},
    {.room = "main5", .clip = "glassbox2", .show = S::Hidden, .when = "obj_taken2"},
    {.room = "main5", .clip = "glassbox3", .show = S::Hidden, .when = "obj_taken3"},
    {.room = "main5", .clip = "glassbox4", .show = S::Hidden, .when = "obj_taken4"},
    {.room = "main5", .clip = "obj68", .show = S::Hidden, .when = "obj68_taken"},
    {.room = "main5", .clip = "num_clip5", .show = S::LastFrame, .when = "puzzlesolved5"},
    {.room = "main5", .clip = "num_clip5", .show = S::HideChild, .when = "obj33_taken", .name = "obj33"},
    {.room = "main5", .clip = "num_clip6", .show = S::LastFrame, .when = "puzzlesolved7"},
    {.room = "main5", .clip = "num_clip6", .show = S::HideChild, .when = "obj34_taken", .name = "obj34"},
    {.room = "main5", .clip = "computer", .show = S::LastFrame, .when = "puzzlesolved40"},
    // box4 shows the stage of the last of its flags that holds
    {.room = "main5", .clip = "box4", .show = S::Label, .when = "i33_hit", .name = "a2"},
    {.room = "main5", .clip = "box4", .show = S::Label, .when = "i34_hit", .name = "a3"},
    {.room = "main5", .clip = "box4", .show = S::HideChild, .when = "obj35_taken", .name = "obj35"},
    {.room = "main5", .clip = "box4", .show = S::Label, .when = "puzzlesolved9", .name = "a4"},
    {.room = "main5", .clip = "box4", .show = S::Label, .when = "puzzlesolved10", .name = "a5"},
    {.room = "main5", .clip = "box4", .show = S::LastFrame, .when = "i35_hit"},
    {.room = "main5", .clip = "num_clip7", .show = S::LastFrame, .when = "puzzlesolved12"},
    {.room = "main5", .clip = "num_clip7", .show = S::HideChild, .when = "obj36_taken", .name = "obj36"},
    {.room = "main5", .clip = "box5", .show = S::LastFrame, .when = "i37_hit"},
    {.room = "main5", .clip = "box5", .show = S::HideChild, .when = "obj38_taken", .name = "obj38"},
    {.room = "main5", .clip = "box5", .show = S::HideChild, .when = "obj39_taken", .name = "obj39"},
    {.room = "main5", .clip = "wire", .show = S::Hidden, .when = "obj40_taken"},
    {.room = "main5", .clip = "boxsymbol4", .show = S::Hidden, .when = "obj41_taken"},
    {.room = "main5", .clip = "puzzle_sclip2", .show = S::Frame, .when = "i28_hit", .frame = 2},
    {.room = "main5", .clip = "puzzle_sclip2", .show = S::LastFrame, .when = "puzzlesolved20"},
    {.room = "main5", .clip = "puzzle_sclip2", .show = S::HideChild, .when = "obj64_taken", .name = "obj64"},
    {.room = "main5", .clip = "keyhole3", .show = S::Mark, .when = "i58_hit", .whileUnset = true, .name = "zoom60"},
    {.room = "main5", .clip = "keyhole3", .show = S::Frame, .when = "i58_hit", .frame = 3},
    {.room = "main5", .clip = "keyhole3", .show = S::SetsFlag, .when = "i58_hit", .name = "puzzlesolved35"},
    {.room = "main5", .clip = "keyhole3", .show = S::Mark, .when = "i58_hit", .name = "main6"},
    // the wheel is taken here: the solved puzzle closes its close view (main5Handler offers it)
    {.room = "main5", .clip = "puzzle_clip2", .show = S::Frame, .when = "i36_hit", .frame = 2},
    {.room = "main5", .clip = "puzzle_clip2", .show = S::LastFrame, .when = "puzzlesolved46"},
    // main6, the store; its copies of zoom62's box7 and zoom67's puzzle4 play (main6Handler)
    {.room = "main6", .clip = "cylinder1", .show = S::Hidden, .when = "obj45_taken"},
    {.room = "main6", .clip = "puzzle_clip3", .show = S::LastFrame, .when = "puzzlesolved21"},
    {.room = "main6", .clip = "puzzle_clip3", .show = S::HideChild, .when = "obj47_taken", .name = "obj47"},
    {.room = "main6", .clip = "keyholes3", .show = S::LastFrame, .when = "i47_hit"},
    {.room = "main6", .clip = "keyholes3/c1", .show = S::HideChild, .when = "obj48_taken", .name = "obj48"},
    {.room = "main6", .clip = "num_clip8", .show = S::LastFrame, .when = "puzzlesolved13"},
    {.room = "main6", .clip = "num_clip8", .show = S::HideChild, .when = "obj67_taken", .name = "obj67"},
    {.room = "main6", .clip = "box8", .show = S::LastFrame, .when = "puzzlesolved15"},
    {.room = "main6", .clip = "box8", .show = S::HideChild, .when = "obj50_taken", .name = "obj50"},
    {.room = "main6", .clip = "doorweelpart1", .show = S::Hidden, .when = "obj51_taken"},
    {.room = "main6", .clip = "petrolcan2", .show = S::Hidden, .when = "obj52_taken"},
    {.room = "main6", .clip = "glass1", .show = S::Hidden, .when = "obj53_taken"},
    {.room = "main6", .clip = "screwdriver1", .show = S::Hidden, .when = "obj54_taken"},
    {.room = "main6", .clip = "keyhole2", .show = S::LastFrame, .when = "i27_hit"},
    {.room = "main6", .clip = "keyhole2", .show = S::HideChild, .when = "obj43_taken", .name = "obj43"},
    // main7, the truck: its fuel filler opened, then filled (the package's filler would play on in a
    // loop unstopped)
    {.room = "main7", .clip = "truck/hole", .show = S::Label, .when = "puzzlesolved16", .name = "a2"},
    {.room = "main7", .clip = "truck/hole", .show = S::LastFrame, .when = "i56_hit"},
};
// clang-format on

// The chain of main3 takes the rope pulley (a drop rule) and then holds the box.
constexpr kit::StatefulClip kStateful[] = {
    {.view = "main3", .clip = "chain", .doneFlag = "i49_hit", .rewards = {{{"obj62", 62, "obj62_taken"}}}},
};

// The lid of main2: tapped open to "s2", where it waits for the rope; hung, it plays on to its last
// frame, which shows the way into the garage. The pump of main4: a tap, the air gun, a second tap,
// then the smashed paper to take.
constexpr kit::StagedClip kStaged[] = {
    {.view = "main2", .clip = "cap2",
     .stages = {{{.frame = 1, .doneFlag = "open_play4", .opens = kit::Opens::ByClick, .openLabel = "s11"},
                 {.label = "s2", .doneFlag = "rope_hit1"},
                 {.frame = kit::kLastFrameStage,
                  .ownStep = [](kit::GameMc&, const rt::ClipPtr& c) { kit::markButton(c->child("main3")); }}}}},
    {.view = "main4", .clip = "pump",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved25", .opens = kit::Opens::ByClick, .openLabel = "a1"},
                 {.label = "a2", .doneFlag = "i21_hit"},
                 {.label = "a3", .doneFlag = "puzzlesolved26", .opens = kit::Opens::ByClick, .openLabel = "a3"},
                 {.label = "a4", .rewards = {{{"obj63", 63, "obj63_taken"}}}}}}},
};

// Seen until their button is pressed once.
constexpr kit::TextBox kPopups[] = {
    {.scene = "main1", .clip = "pop2", .closedFlag = "puzzlesolved48", .closeButton = "btn", .closedFrame = 2},
    {.scene = "main3", .clip = "pop1", .closedFlag = "puzzlesolved47", .closeButton = "btn", .closedFrame = 2},
};

// The chain's doneFlag is the hitFlag of drop rule 39, and that shared name is the only link
// between the two tables. Item 49 let go over the chain at frame 1 sets i49_hit and plays from
// frame 2; the needs give the chain three frames, with obj62 on the last. Taking obj62 yields item
// 62 and sets obj62_taken. If either flag were renamed on one side only, the drop would still
// play, but this table would no longer see the chain as done.
constexpr kit::StatefulClips kStatefulSet{.rows = kStateful};
// A staged clip moves on one stage at a time, each stage's doneFlag leading to the next. For cap2,
// the lid waits at frame 1, and a click sets open_play4 and plays from "s11", frame 2. It then
// waits at "s2", frame 11, which is the stageFrame of drop rule 11; item 8 sets rope_hit1 and
// plays from 12 to the last frame, 14. Only there does the needs list place the child main3, hence
// the marking in the last stage. If "s2" moves in the clip, rule 11's numbers must move with it.
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

}  // namespace

// Where several rows name one clip, their order decides the result, so keep later states below
// earlier ones. With i33_hit and i34_hit set, box4 goes to "a2" and then "a3", which is frame 5,
// where the child obj35 exists and can be hidden; puzzlesolved9 then moves it to "a4", frame 7. A
// SetsFlag row likewise stands above the rows that test its flag: for keyhole1, i19_hit sets
// puzzlesolved3, which the next two rows need to show the last frame and mark the way to main4.
std::span<const kit::RoomRow> roomRows() {
    // Built on the first call and kept for the rest of the run. This matters because hotspotNeeds
    // calls roomRows again for each back arrow, so without the static the list would be rebuilt
    // dozens of times. It is also the list callers must use instead of kRows: kRows alone lacks
    // the step that keeps a clip still until its flag is set. Being const, it can be shared by the
    // room engine and the needs without one changing it for the other.
    static const std::vector<kit::RoomRow> rows = kit::stoppedFirst(kRows);
    // The span owns nothing; it stays valid because the vector behind it is static and is not
    // changed after it is built. With a local vector the caller would be left with a dangling
    // view.
    return rows;
}
// Hands out a reference to the one constant set, which lives as long as the program, so a caller
// may keep it and has nothing to free. Further clips of this kind are added as rows of kStateful,
// and the accessor stays as it is.
const kit::StatefulClips& roomStatefulClips() { return kStatefulSet; }
// The pump shows how its stages mesh with the drop rules. Its labels "a1" to "a4" lie on frames 1,
// 3, 5 and 7. A click at "a1" sets puzzlesolved25 and brings it to "a2", where drop rule 36
// accepts item 21 and sets i21_hit. A second click at "a3" sets puzzlesolved26, and at "a4" obj63,
// present on frames 7 and 8, can be taken. Item 21 dropped before the first click finds the pump
// at "a1" and does not fit.
const kit::StagedClips& roomStagedClips() { return kStagedSet; }
// Each pop-up is tied to one flag, so once closed it stays closed for as long as that flag is
// kept. Pressing btn sets the flag and leaves the clip on closedFrame 2; the needs list btn on
// frame 1 alone, so a closed pop-up offers no button to press again. For pop2 in main1 the flag is
// puzzlesolved48, for pop1 in main3 puzzlesolved47. The two flags must differ, or closing one
// would close the other as well.
std::span<const kit::TextBox> roomPopups() { return kPopups; }

}  // namespace wm::levels::level11
