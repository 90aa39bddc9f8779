/*
 * Decides what an item dragged from the bar does when released on a clip. A rule ties a scene, the
 * items it accepts and a target to an outcome: a flag with a label to play, a stage to go to, or a
 * piece socket that takes the item into one of its holes. The sockets are separate constants that
 * rules point to, so two rules can work on the same clip and differ only in how the drop is
 * tested. The order of the rules matters where two of them accept the same items in the same
 * scene, as in "zoom58".
 */
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

using kit::DropArea;
using kit::DropRule;
using kit::ItemUse;
using kit::PieceSocket;
using kit::SocketSolved;

// "zoom58": six interchangeable pieces, the first free hole under the piece takes it.
constexpr PieceSocket kSquareSocket{
    .target = "fmain11_squrehit",
    .holes = 6,
    .flagStem = "dinkhit",
    .solvedFlag = "dinksolved1",
    .solvedDelayMs = 1000,
    .solved = SocketSolved::PlayFromFrame2,
    .solvedSound = kSlide,
    .solvedLocksInput = true,
};

// The same holes for a piece dropped on the socket itself (its words ask for the pieces there)
// but over no free hole: the first free hole takes it.
constexpr PieceSocket kSquareSocketAnywhere = [] {
    // Starting from a copy keeps both sockets on the same six holes, flags and solved step. A
    // change to kSquareSocket reaches this one too, so the two cannot drift apart and record the
    // same hole under different flags.
    PieceSocket s = kSquareSocket;
    // The one difference between the two sockets. Their rules have the same scene, items and
    // target, so the rule for kSquareSocket must stay first in kRules: it gives a piece to the
    // free hole beneath it, and this one catches what is left. In the other order, a piece held
    // over hole 5 would go to the first free hole instead.
    s.wholeSocketArea = true;
    // The lambda runs at compile time, and its result is a constant with static storage, which
    // lets kRules hold its address.
    return s;
}();

// "zoom37": each piece has its own hole; the whole socket is the test area.
constexpr PieceSocket kCircleSocket{
    .target = "fmain7_circle",
    .holes = 4,
    .flagStem = "winkhit",
    .solvedFlag = "winksolved1",
    .holeItem = {39, 45, 37, 40},
    .wholeSocketArea = true,
    .solvedDelayMs = 1000,
    .solved = SocketSolved::StopAtFrame2,
};

// Tried in this order on every release; each ends the release when it fires.
constexpr DropRule kRules[] = {
    {.scene = "zoom14", .items = {16}, .target = "fmain2_drain", .stage = "a", .hitFlag = "i16_Hit", .playFrom = "a1"},
    {.scene = "zoom14", .items = {6}, .target = "fmain2_drain", .stage = "b", .hitFlag = "i6_Hit", .playFrom = "b1"},
    {.scene = "zoom14", .items = {5}, .target = "fmain2_drain", .stage = "c", .hitFlag = "i5_Hit", .playFrom = "c1"},
    {.scene = "zoom16", .items = {18}, .target = "fmain2_key", .stage = "a", .hitFlag = "i18_Hit", .playFrom = "a1"},
    {.scene = "zoom21", .items = {2}, .target = "fmain2_dog", .stage = "a", .hitFlag = "i2_Hit", .playFrom = "a1"},
    {.scene = "main2", .items = {7}, .target = "fmain2_streetlamp", .stage = "a", .hitFlag = "i7_Hit",
     .playFrom = "a1", .locksInput = false},
    {.scene = "zoom33", .items = {26}, .target = "fmain6_key2", .stage = "a", .hitFlag = "i26_Hit", .playFrom = "a1"},
    {.scene = "zoom5", .items = {24}, .target = "fmain1_power", .stage = "a", .hitFlag = "i24_Hit",
     .playFrom = "a1", .sound = kCupboardDoor, .soundDelayMs = 1000},
    {.scene = "zoom31", .items = {22}, .target = "fmain6_key1", .stage = "a", .hitFlag = "i22_Hit", .playFrom = "a1"},
    {.scene = "zoom36", .items = {33}, .target = "fmain7_dust1", .stage = "a", .hitFlag = "i33_Hit",
     .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "iner13", .items = {13}, .target = "fmain9_box", .stage = "a", .hitFlag = "i13_Hit",
     .gotoStage = "b", .locksInput = false},
    {.scene = "zoom45", .items = {36}, .target = "fmain9_chisel", .stage = "a", .hitFlag = "i36_Hit", .playFrom = "a1"},
    {.scene = "zoom50", .items = {32}, .target = "fmain10_box", .stage = "a", .hitFlag = "i32_Hit", .playFrom = "a1"},
    {.scene = "zoom51", .items = {34}, .target = "fmain10_lock1", .stage = "a", .hitFlag = "i34_Hit", .playFrom = "a1"},
    {.scene = "zoom52", .items = {33}, .target = "fmain10_door1", .stage = "a", .hitFlag = "i33_Hit2",
     .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom56", .items = {8}, .target = "fmain11_key1", .stage = "a", .hitFlag = "i8_Hit",
     .playFrom = "a1", .sound = kSlide},
    {.scene = "zoom60", .items = {30}, .target = "fmain12_handle", .stage = "a", .hitFlag = "i30_Hit", .playFrom = "a1"},
    {.scene = "zoom61", .items = {3}, .target = "fmain12_hole", .stage = "b", .hitFlag = "i3_Hit", .playFrom = "b1"},
    {.scene = "zoom48", .items = {46}, .target = "fmain9_petti", .stage = "a", .hitFlag = "i46_Hit", .playFrom = "a1"},
    {.scene = "iner9", .items = {35}, .target = "finer9_weight", .stage = "a", .hitFlag = "i35_Hit", .playFrom = "a1"},
    {.scene = "zoom65", .items = {31}, .target = "fmain12_key1", .stage = "a", .hitFlag = "i31_Hit",
     .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom67", .items = {31}, .target = "fmain12_key2", .stage = "a", .hitFlag = "i31_Hit2",
     .use = ItemUse::Multi, .playFrom = "a1"},
    {.scene = "zoom58", .items = {9, 10, 11, 12, 25, 38}, .target = "fmain11_squrehit", .stageFrame = 1,
     .socket = &kSquareSocket},
    {.scene = "zoom58", .items = {9, 10, 11, 12, 25, 38}, .target = "fmain11_squrehit", .stageFrame = 1,
     .socket = &kSquareSocketAnywhere},
    {.scene = "zoom37", .items = {39, 45, 37, 40}, .target = "fmain7_circle", .stageFrame = 1,
     .socket = &kCircleSocket},
    {.scene = "iner2", .items = {15}, .target = "finer2_book", .stage = "a", .use = ItemUse::Tool, .playFrom = "a1"},
    {.scene = "main12", .items = {43}, .target = "fmain12_finaldoor", .stage = "a", .hitFlag = "i43_Hit",
     .gates = {"num20_Corrected"}, .playFrom = "a1"},
    {.scene = "zoom64", .items = {47}, .target = "fzoom64_gate", .stage = "a", .hitFlag = "i47_Hit", .playFrom = "a1"},
};

}  // namespace

// Items 31 and 33 are each used in two places, so their rules are marked Multi and set separate
// flags, such as i33_Hit in "zoom36" and i33_Hit2 in "zoom52"; the consumption rules name both
// flags of the pair. Item 15 is a Tool in "iner2" and its rule sets no flag. The flags of the
// three "zoom14" rules are also the done flags of that clip's stages in the staged views, so a
// renamed flag has to change in both tables and in the list of progress flags.
std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level01
