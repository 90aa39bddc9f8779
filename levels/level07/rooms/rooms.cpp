// The four room views. Each gives its hotspots the hand cursor and shows, from the flags, the
// state of the room-scale copies of the clips its close views open; it arms nothing (the door of
// main3 opens in front of the player once its key is in). main5 to main12 only record the resume
// point, which the kit has done.
#include "kit/scene/clip_steps.h"
#include "kit/scene/room_copies.h"
#include "levels/level07/game_mc7.h"
#include "levels/level07/rooms/room_rows.h"
#include "levels/level07/scenes/scene_table.h"
#include "levels/level07/tables/level_tables.h"
#include "levels/level07/views/view_rows.h"

namespace wm::levels::level07 {

namespace {

// The children of a copy's puzzle are held still on its first frame; its holes show their last
// frame while their flags hold.
constexpr kit::CopyPlaces kStill = kit::CopyPlaces::FrameWhenFilled;
// The same value as kStill; the rows make the difference. Those marked kFilled also name the flags
// of their holes and the frame a filled hole shows, while those marked kStill give only a stem and
// a count.
constexpr kit::CopyPlaces kFilled = kit::CopyPlaces::FrameWhenFilled;

// clang-format off
constexpr kit::RoomCopy kMain1[] = {
    {.clip = "z2puz", .steps = {kit::copyAtLast("puzzlesolved2")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj1", "obj1_taken"}}}},
    {.clip = "z3puz", .steps = {kit::copyAtLast("puzzlesolved3")}, .places = kStill, .placeStem = "N", .placeCount = 7, .takenChildren = {{{"obj3", "obj3_taken"}}}},
    {.clip = "z4puz", .steps = {kit::copyAtLast("i1_hit")}},
    {.clip = "z5puz", .steps = {kit::copyAtLast("puzzlesolved4")}, .places = kStill, .placeStem = "s", .placeCount = 3, .takenChildren = {{{"obj4", "obj4_taken"}}}},
    {.clip = "z7puz", .steps = {kit::copyAtLast("i23_hit")}, .takenChildren = {{{"obj13", "obj13_taken"}}}},
    {.clip = "z9puz", .steps = {kit::copyAtLast("puzzlesolved8")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj5", "obj5_taken"}}}},
    {.clip = "z10puz", .steps = {kit::copyAtLast("puzzlesolved55")}, .takenChildren = {{{"obj6", "obj6_taken"}}}},    {.clip = "obj2", .goneWhenTaken = "obj2_taken"},  // the book, an item of the room itself
};
// The hole flags are spelled from stem, first number and end: z12puz, from 2 with a count of 3,
// reads i2_hit to i4_hit, and z17puz, from 6 with a count of 2, reads i6_hit and i7_hit. The
// hole's own number and its flag's number therefore differ, and a changed count must not run into
// the next puzzle's flags.
constexpr kit::RoomCopy kMain2[] = {
    {.clip = "z12puz", .steps = {kit::copyAtLast("puzzlesolved10")}, .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 2, .placeCount = 3, .placeFrame = 2, .placeFlagEnd = "_hit", .takenChildren = {{{"obj7", "obj7_taken"}}}},
    {.clip = "z13puz", .steps = {kit::copyAtLast("puzzlesolved45")}, .takenChildren = {{{"obj8", "obj8_taken"}}}},
    {.clip = "z15puz", .steps = {kit::copyAtLast("puzzlesolved12")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj9", "obj9_taken"}}}},
    {.clip = "z16puz", .steps = {kit::copyAtLast("i5_hit")}, .takenChildren = {{{"obj10", "obj10_taken"}}}},
    {.clip = "z17puz", .steps = {kit::copyAtLast("puzzlesolved13")}, .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 6, .placeCount = 2, .placeFrame = 2, .placeFlagEnd = "_hit", .takenChildren = {{{"obj11", "obj11_taken"}}}},
    {.clip = "z20puz", .steps = {kit::copyAtLast("puzzlesolved16")}, .places = kStill, .placeStem = "s", .placeCount = 3, .takenChildren = {{{"obj12", "obj12_taken"}}}},
};
// z27puz is the one row here with two steps, one for each of its flags. z30puz has no step, so
// only its four holes, on i9_hit to i12_hit, change. The flag of z28puz is the one its dial puzzle
// sets when all four lights are on.
constexpr kit::RoomCopy kMain3[] = {
    {.clip = "z21puz", .steps = {kit::copyAtLast("i8_hit")}, .takenChildren = {{{"obj14", "obj14_taken"}}}},
    {.clip = "z22puz", .steps = {kit::copyAtLast("puzzlesolved40")}, .takenChildren = {{{"obj15", "obj15_taken"}}}},
    {.clip = "z23puz", .steps = {kit::copyAtLast("puzzlesolved43")}, .takenChildren = {{{"obj16", "obj16_taken"}}}},
    {.clip = "z27puz", .steps = {kit::copyAtFrame("i27_hit", 1), kit::copyAtLast("i28_hit")}, .takenChildren = {{{"obj18", "obj18_taken"}}}},
    {.clip = "z28puz", .steps = {kit::copyAtLast("puzzlesolved38")}, .places = kStill, .placeStem = "c", .placeCount = 4},
    {.clip = "z29puz", .steps = {kit::copyAtLast("puzzlesolved19")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj19", "obj19_taken"}}}},
    {.clip = "z30puz", .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 9, .placeCount = 4, .placeFrame = 2, .placeFlagEnd = "_hit"},
    {.clip = "z31puz", .steps = {kit::copyAtLast("puzzlesolved21")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj20", "obj20_taken"}}}},
    {.clip = "z32puz", .steps = {kit::copyAtLast("puzzlesolved22")}, .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 13, .placeCount = 2, .placeFrame = 2, .placeFlagEnd = "_hit", .takenChildren = {{{"obj21", "obj21_taken"}}}},
    {.clip = "obj17", .goneWhenTaken = "obj17_taken"},
};
// z34puz and z44puz have no step because solving them only sets a flag and never moves the clip
// itself to a solved frame. z39puz gives up two items, each with its own taken flag.
constexpr kit::RoomCopy kMain4[] = {
    {.clip = "z34puz", .places = kStill, .placeStem = "s", .placeCount = 1},
    {.clip = "z35puz", .steps = {kit::copyAtLast("puzzlesolved24")}, .places = kStill, .placeStem = "s", .placeCount = 5, .takenChildren = {{{"obj22", "obj22_taken"}}}},
    {.clip = "z36puz", .steps = {kit::copyAtLast("puzzlesolved44")}, .takenChildren = {{{"obj23", "obj23_taken"}}}},
    {.clip = "z37puz", .steps = {kit::copyAtLast("puzzlesolved47")}, .takenChildren = {{{"obj24", "obj24_taken"}}}},
    {.clip = "z39puz", .steps = {kit::copyAtLast("puzzle_solved50")}, .takenChildren = {{{"obj27", "obj27_taken"}, {"obj26", "obj26_taken"}}}},
    {.clip = "z41puz", .steps = {kit::copyAtLast("puzzlesolved26")}, .places = kStill, .placeStem = "s", .placeCount = 5, .takenChildren = {{{"obj28", "obj28_taken"}}}},
    {.clip = "z42puz", .steps = {kit::copyAtLast("puzzlesolved27")}, .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 16, .placeCount = 5, .placeFrame = 2, .placeFlagEnd = "_hit", .takenChildren = {{{"obj29", "obj29_taken"}}}},
    {.clip = "z44puz", .places = kStill, .placeStem = "s", .placeCount = 4},
    {.clip = "z45puz", .steps = {kit::copyAtLast("puzzlesolved30")}, .places = kStill, .placeStem = "s", .placeCount = 4, .takenChildren = {{{"obj30", "obj30_taken"}}}},
    {.clip = "z46puz", .steps = {kit::copyAtLast("puzzlesolved42")}, .takenChildren = {{{"obj31", "obj31_taken"}}}},
    {.clip = "z47puz", .steps = {kit::copyAtLast("puzzlesolved31")}, .places = kFilled, .placeStem = "i", .placeFlagStem = "i", .placeFlagFrom = 21, .placeCount = 2, .placeFrame = 2, .placeFlagEnd = "_hit", .takenChildren = {{{"obj32", "obj32_taken"}}}},
    {.clip = "z48puz", .steps = {kit::copyAtLast("puzzlesolved48")}, .takenChildren = {{{"obj33", "obj33_taken"}}}},
};
// clang-format on

void hotspots(GameMc7& g, std::initializer_list<const char*> names) {
    for (const char* n : names) kit::markButton(g.child(n));
}

// Both ends are included: 1 and 10 give zoom1 to zoom10. A last below first marks nothing.
void hotspotRange(GameMc7& g, int first, int last) {
    for (int k = first; k <= last; ++k) kit::markButton(g.child("zoom" + std::to_string(k)));
}

void main1Handler(GameMc7& g) {
    hotspotRange(g, 1, 10);
    // These two lie outside the run of numbers, so they are named one by one; main4 leaves 38 out
    // of its own ranges for the same reason.
    hotspots(g, {"zoom38", "zoom50"});
    kit::showRoomCopies(g, kMain1);
}

void main2Handler(GameMc7& g) {
    hotspotRange(g, 11, 20);
    hotspots(g, {"zoom49"});
    kit::showRoomCopies(g, kMain2);
}

// The door z33puz: the first entry after its key was used sounds the door once and shows it
// open; later entries show it open without a sound.
void doorOfMain3(GameMc7& g) {
    rt::ClipPtr door = g.child("z33puz");
    if (!door) return;
    // Starts from the closed frame at every entry, so what follows depends on the flags alone and
    // not on where the door was left.
    door->gotoAndStop(1);
    // zoom33 is a child of the door, not of the room, which is why the range in main3Handler stops
    // at 32. It gets the hand cursor only until the key is used.
    if (!g.flag("i15_hit")) kit::markButton(door->child("zoom33"));
    // puzzlesolved23 doubles as the record that the door has sounded. With i15_hit set and
    // puzzlesolved23 not, the door sounds and the flag is set; on the next entry this test fails
    // and only the open door is shown.
    if (g.flag("i15_hit") && !g.flag("puzzlesolved23")) {
        g.playsound(kDoor);
        g.setFlag("puzzlesolved23");
    }
    // Must come after the block above: the flag set there already holds here, so the door opens in
    // the same entry that sounds it.
    if (g.flag("puzzlesolved23")) {
        kit::showLastFrame(door);
        kit::markButton(door->child("main4"));
    }
}

void main3Handler(GameMc7& g) {
    hotspotRange(g, 21, 32);
    kit::showRoomCopies(g, kMain3);
    // The dial is not among the places of z28puz, whose stem covers only c1 to c4, so it is put on
    // its first frame separately.
    if (rt::ClipPtr dial = g.child("z28puz/N1")) dial->gotoAndStop(1);
    showBalls27(g, g.child("z27puz"));
    doorOfMain3(g);
}

// The window shows the furthest stage its ropes reached; the last test that holds decides.
void windowOfMain4(GameMc7& g) {
    rt::ClipPtr window = g.child("window1");
    if (!window) return;
    // The base stage, kept when no rope flag holds or the window lacks the labels.
    window->gotoAndStop(1);
    // The three tests are independent, not a chain: with i29_hit and i31_hit but not i30_hit, the
    // window ends at a4. Their order matters, since a later jump overrides an earlier one. A label
    // that is missing leaves the window at the stage found so far.
    if (g.flag("i29_hit") && window->hasLabel("a2")) window->gotoAndStop("a2");
    if (g.flag("i30_hit") && window->hasLabel("a3")) window->gotoAndStop("a3");
    if (g.flag("i31_hit") && window->hasLabel("a4")) window->gotoAndStop("a4");
}

void main4Handler(GameMc7& g) {
    // Two ranges, so that zoom38, a hotspot of main1, is left out.
    hotspotRange(g, 34, 37);
    hotspotRange(g, 39, 48);
    hotspots(g, {"zoom51"});
    kit::showRoomCopies(g, kMain4);
    windowOfMain4(g);
}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler}, {"main4", main4Handler},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

// Hands out the same arrays the room handlers draw from, so a row changed above reaches both uses.
// Each room name here must match its entry in kScenes, as nothing ties the two lists together.
std::span<const RoomCopies> roomCopyRows() {
    // Static, because the returned span only points at the rows and would dangle if they ended
    // with the call.
    static constexpr RoomCopies kRows[] = {{"main1", kMain1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4}};
    return kRows;
}

}  // namespace wm::levels::level07
