// What an item dragged out of the bar does when let go over a scene: the rules in the order the
// release tries them. A target waits at the stage named; its whole box is tested unless a child is
// named. Every rule locks input but the ladder's; the target's own steps give it back.
#include "levels/level09/tables/level_tables.h"

namespace wm::levels::level09 {

namespace {

using kit::DropArea;
using kit::DropRule;
using kit::ItemUse;
using kit::PieceSocket;

constexpr const char* kBoard = "sambric_cboard";
constexpr const char* kSlide = "sambric_slide";
// The frame of the door's "p1", where it starts to open.
constexpr int kDoorOpens = 2;

// Group sockets: the first empty hole in flag order takes whichever item of the set it is. Their
// holes' own last frames move the view on, so none has a solved flag here.
constexpr auto kNoSolve = kit::SocketSolved::Nothing;
constexpr PieceSocket kLadderPieces{
    .target = "iner6mc", .holes = 6, .flagStem = "", .solvedFlag = nullptr, .wholeSocketArea = true,
    .solvedDelayMs = 0, .solved = kNoSolve, .holeStem = "a", .holeLocksInput = true,
    .holeFlags = {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit", "i26_hit"}, .holePlaysFrom = "p1"};
constexpr PieceSocket kWheels{
    .target = "m2zoom8", .holes = 4, .flagStem = "", .solvedFlag = nullptr, .wholeSocketArea = true,
    .solvedDelayMs = 0, .solved = kNoSolve, .holeStem = "a", .holeLocksInput = true,
    .holeFlags = {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}, .holePlaysFrom = "s2"};
constexpr PieceSocket kSymbols{
    .target = "m4zoom41", .holes = 6, .flagStem = "", .solvedFlag = nullptr, .wholeSocketArea = true,
    .solvedDelayMs = 0, .solved = kNoSolve, .holeStem = "a", .holeLocksInput = true,
    .holeFlags = {"i15_hit", "i16_hit", "i17_hit", "i18_hit", "i19_hit", "i20_hit"}};
// Not a group: each statue head has a plinth of its own, filled in any order, so each plinth's end
// counts the heads placed, its own among them.
constexpr PieceSocket kHeads{
    .target = "m4zoom49", .holes = 5, .flagStem = "", .solvedFlag = nullptr, .holeItem = {29, 30, 31, 32, 33},
    .wholeSocketArea = true, .solvedDelayMs = 0, .solved = kNoSolve, .holeStem = "a", .holeLocksInput = true,
    .holeFlags = {"i29_hit", "i30_hit", "i31_hit", "i32_hit", "i33_hit"}, .flagBeforeFill = true};
constexpr PieceSocket kPhotoPieces{
    .target = "m4zoom50", .holes = 2, .flagStem = "", .solvedFlag = nullptr, .solvedDelayMs = 0,
    .solved = kNoSolve, .holeStem = "a", .holeLocksInput = true, .holeFlags = {"i46_hit", "i47_hit"},
    .areaChild = "a"};

// clang-format off
constexpr DropRule kRules[] = {
    {.scene = "zoom4",  .items = {1},  .target = "m2zoom4",  .stage = "s1", .hitFlag = "i1_hit",  .playFrom = "p1"},
    // the hook rope stone pulls the lever; the door follows it
    {.scene = "main3",  .items = {52}, .target = "lever",    .stage = "s1", .hitFlag = "i52_hit", .playFrom = "p1",
     .thenPlays = "door", .thenFrame = kDoorOpens, .thenDelayMs = 100},
    // the ladder stands at once and opens room 4's upper views, with input left free
    {.scene = "main4",  .items = {53}, .target = "leader",   .stageFrame = 1, .hitFlag = "i53_hit", .locksInput = false,
     .showsChild = "l1"},
    {.scene = "iner4",  .items = {8},  .target = "iner4mc",  .stage = "s1", .hitFlag = "i8_hit",  .playFrom = "p1"},
    {.scene = "iner2",  .items = {57}, .target = "iner2mc",  .stage = "s1", .hitFlag = "i57_hit", .playFrom = "p1"},
    {.scene = "iner3",  .items = {56}, .target = "iner3mc",  .stage = "s1", .hitFlag = "i56_hit", .playFrom = "p1"},
    {.scene = "iner7",  .items = {41}, .target = "iner7mc",  .stage = "s1", .hitFlag = "i41_hit", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom7",  .items = {6},  .target = "m2zoom7",  .stage = "s1", .hitFlag = "i6_hit",  .playFrom = "p1"},
    {.scene = "zoom33", .items = {41}, .target = "m3zoom33", .stage = "s1", .hitFlag = "i41_hit1", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom33", .items = {28}, .target = "m3zoom33", .stage = "s3", .hitFlag = "i28_hit", .playFrom = "p3"},
    {.scene = "zoom33", .items = {37}, .target = "m3zoom33", .stage = "s4", .hitFlag = "i37_hit", .playFrom = "p4"},
    {.scene = "zoom33", .items = {58}, .target = "m3zoom33", .stage = "s6", .hitFlag = "i58_hit", .playFrom = "p6"},
    {.scene = "zoom45", .items = {42}, .target = "m4zoom45", .stage = "s1", .hitFlag = "i42_hit", .playFrom = "p1"},
    {.scene = "zoom46", .items = {13}, .target = "m4zoom46", .stage = "s1", .hitFlag = "i13_hit",
     .area = DropArea::Child, .areaChild = "a1", .playFrom = "p1", .sound = kBoard},
    // the drive lever fits only once the four wheels are on
    {.scene = "zoom9",  .items = {7},  .target = "m2zoom9",  .stage = "s1", .hitFlag = "i7_hit",
     .gates = {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}, .playFrom = "p1"},
    {.scene = "zoom10", .items = {35}, .target = "m2zoom10", .stage = "s1", .hitFlag = "i35_hit1", .use = ItemUse::Multi, .playFrom = "p1"},
    // the lantern lights zoom11 as often as it is brought there
    {.scene = "zoom11", .items = {54}, .target = "m2zoom11", .stage = "s1", .use = ItemUse::Tool, .playFrom = "p1", .setsFlag = "i54_hit"},
    {.scene = "zoom28", .items = {35}, .target = "m3zoom28", .stage = "s1", .hitFlag = "i35_hit", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom28", .items = {54}, .target = "m3zoom28", .stage = "s2", .hitFlag = "i54_hit1", .use = ItemUse::Multi, .playFrom = "p2"},
    {.scene = "zoom28", .items = {39}, .target = "m3zoom28", .stage = "s3", .hitFlag = "i39_hit", .playFrom = "p3"},
    {.scene = "zoom14", .items = {12}, .target = "m2zoom14", .stage = "s1", .hitFlag = "i12_hit", .playFrom = "p1", .sound = kBoard},
    {.scene = "zoom25", .items = {36}, .target = "m3zoom25", .stage = "s1", .hitFlag = "i36_hit", .playFrom = "p1", .sound = kSlide},
    {.scene = "zoom27", .items = {14}, .target = "m3zoom27", .stage = "s1", .hitFlag = "i14_hit", .playFrom = "p1"},
    {.scene = "zoom31", .items = {38}, .target = "m3zoom31", .stage = "s1", .hitFlag = "i38_hit1", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom32", .items = {40}, .target = "m3zoom32", .stage = "s1", .hitFlag = "i40_hit", .playFrom = "p1", .sound = kBoard},
    {.scene = "zoom34", .items = {59}, .target = "m3zoom34", .stage = "s1", .hitFlag = "i59_hit", .playFrom = "p1"},
    {.scene = "iner5",  .items = {49}, .target = "iner5mc",  .stage = "s1", .hitFlag = "i49_hit", .playFrom = "p1"},
    {.scene = "iner5",  .items = {43}, .target = "iner5mc",  .stage = "s2", .hitFlag = "i43_hit", .playFrom = "p2"},
    {.scene = "iner6",  .items = {21, 22, 23, 24, 25, 26}, .stage = "s2", .socket = &kLadderPieces},
    {.scene = "zoom24", .items = {10}, .target = "m3zoom24", .stage = "s1", .hitFlag = "i10_hit", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom24", .items = {10}, .target = "m3zoom24", .stage = "s2", .hitFlag = "i10_hit1", .playFrom = "p2"},
    {.scene = "zoom13", .items = {11}, .target = "m2zoom13", .stage = "s1", .hitFlag = "i11_hit", .playFrom = "p1"},
    {.scene = "zoom13", .items = {38}, .target = "m2zoom13", .stage = "s2", .hitFlag = "i38_hit", .use = ItemUse::Multi, .playFrom = "p2"},
    {.scene = "zoom8",  .items = {2, 3, 4, 5}, .stage = "s2", .socket = &kWheels},
    {.scene = "zoom41", .items = {15, 16, 17, 18, 19, 20}, .stage = "s2", .socket = &kSymbols},
    {.scene = "zoom49", .items = {29, 30, 31, 32, 33}, .stage = "s1", .socket = &kHeads},
    {.scene = "zoom50", .items = {46, 47}, .stage = "s1", .socket = &kPhotoPieces},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level09
