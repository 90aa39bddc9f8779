// What an item dragged out of the bar does when let go over a scene: the rules in the order the
// release tries them. A target must stand at the stage named; it is tested on its whole box unless
// a child is named. The first rule that fires ends the release.
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

namespace {

using kit::DropArea;
using kit::DropRule;
using kit::ItemUse;

constexpr const char* kSlide = "episode1_slide";

// clang-format off
constexpr DropRule kRules[] = {
    // the door of "main1": the chisel, then the stone
    {.scene = "zoom4",  .items = {1},  .target = "m1zoom4",  .stage = "s1", .hitFlag = "i1_hit", .playFrom = "p1"},
    {.scene = "zoom4",  .items = {2},  .target = "m1zoom4",  .stage = "s2", .hitFlag = "i2_hit", .playFrom = "p2"},
    // the door of "main2": the oil can, then the lever, on its hinge a1
    {.scene = "zoom8",  .items = {4},  .target = "m2zoom8",  .stage = "s1", .hitFlag = "i4_hit", .area = DropArea::Child, .areaChild = "a1", .playFrom = "p1"},
    {.scene = "zoom8",  .items = {3},  .target = "m2zoom8",  .stage = "s2", .hitFlag = "i3_hit", .area = DropArea::Child, .areaChild = "a1", .playFrom = "p2"},
    // the scissor serves twice: its slot stays taken, and the clip's last frame shows it again
    {.scene = "zoom12", .items = {7},  .target = "m3zoom12", .stage = "s1", .hitFlag = "i7_hit", .use = ItemUse::Multi, .playFrom = "p1"},
    {.scene = "zoom13", .items = {8},  .target = "m3zoom13", .stage = "s1", .hitFlag = "i8_hit", .playFrom = "p1"},
    {.scene = "zoom58", .items = {33}, .target = "m5zoom58", .stage = "s1", .hitFlag = "i33_hit", .playFrom = "p1", .sound = kSlide},
    // the two coins go into the slot in either order: the first sets i36_hit, the second i37_hit
    {.scene = "zoom52", .items = {36, 37}, .target = "m5zoom52", .stage = "s1", .hitFlag = "i36_hit", .playFrom = "p1", .playedChild = "a1"},
    {.scene = "zoom52", .items = {36, 37}, .target = "m5zoom52", .stage = "s1", .hitFlag = "i37_hit", .playFrom = "p1", .playedChild = "a1"},
    {.scene = "zoom14", .items = {9},  .target = "m3zoom14", .stage = "s1", .hitFlag = "i9_hit", .playFrom = "p1"},
    // the symbol turns the inner clip first, the whole clip follows
    {.scene = "zoom15", .items = {44}, .target = "m3zoom15", .stage = "s1", .hitFlag = "i44_hit", .playFrom = "p1", .playedChild = "a1",
     .thenPlayFrom = "p1", .thenDelayMs = 300},
    {.scene = "zoom17", .items = {12}, .target = "m3zoom17", .stage = "s1", .hitFlag = "i12_hit", .playFrom = "p1"},
    {.scene = "zoom18", .items = {6},  .target = "m3zoom18", .stage = "s1", .hitFlag = "i6_hit", .playFrom = "p1"},
    {.scene = "zoom39", .items = {26}, .target = "m4zoom39", .stage = "s1", .hitFlag = "i26_hit", .playFrom = "p1", .sound = kSlide},
    {.scene = "iner10", .items = {5},  .target = "iner10mc", .stage = "s2", .hitFlag = "i5_hit", .playFrom = "p2"},
    {.scene = "zoom19", .items = {14}, .target = "m3zoom19", .stage = "s1", .hitFlag = "i14_hit", .area = DropArea::Child, .areaChild = "a1", .playFrom = "p1"},
    {.scene = "zoom29", .items = {18}, .target = "m4zoom29", .stage = "s1", .hitFlag = "i18_hit", .playFrom = "p1"},
    {.scene = "zoom30", .items = {48}, .target = "m4zoom30", .stage = "s1", .hitFlag = "i48_hit", .playFrom = "p1", .sound = kSlide},
    {.scene = "zoom54", .items = {39}, .target = "m5zoom54", .stage = "s1", .hitFlag = "i39_hit", .playFrom = "p1"},
    {.scene = "iner1",  .items = {7},  .target = "iner1mc",  .stage = "s1", .hitFlag = "sccissor_hit", .playFrom = "p1"},
    {.scene = "zoom37", .items = {20}, .target = "m4zoom37", .stage = "s1", .hitFlag = "i20_hit", .playFrom = "p1"},
    // The powered machine takes each chain and ring as often as the player likes; each plays its
    // own child and comes back to the bar at that child's end.
    {.scene = "zoom37", .items = {21}, .target = "m4zoom37", .stage = "s3", .use = ItemUse::Tool, .playFrom = "p1", .playedChild = "a1", .setsFlag = "i21_hit"},
    {.scene = "zoom37", .items = {22}, .target = "m4zoom37", .stage = "s3", .use = ItemUse::Tool, .playFrom = "p1", .playedChild = "a2", .setsFlag = "i22_hit"},
    {.scene = "zoom37", .items = {23}, .target = "m4zoom37", .stage = "s3", .use = ItemUse::Tool, .playFrom = "p1", .playedChild = "a3", .setsFlag = "i23_hit"},
    {.scene = "zoom37", .items = {24}, .target = "m4zoom37", .stage = "s3", .use = ItemUse::Tool, .playFrom = "p1", .playedChild = "a4", .setsFlag = "i24_hit"},
    {.scene = "zoom37", .items = {25}, .target = "m4zoom37", .stage = "s3", .use = ItemUse::Tool, .playFrom = "p1", .playedChild = "a5", .setsFlag = "i25_hit"},
    // the five gold biscuits fill the scale's pan in any order, one stage each
    {.scene = "iner18", .items = {27, 28, 29, 30, 31}, .target = "m4zoom45", .stage = "s1", .hitFlag = "i27_hit", .area = DropArea::Child, .areaChild = "A", .playFrom = "p1"},
    {.scene = "iner18", .items = {27, 28, 29, 30, 31}, .target = "m4zoom45", .stage = "s2", .hitFlag = "i28_hit", .area = DropArea::Child, .areaChild = "A", .playFrom = "p2"},
    {.scene = "iner18", .items = {27, 28, 29, 30, 31}, .target = "m4zoom45", .stage = "s3", .hitFlag = "i29_hit", .area = DropArea::Child, .areaChild = "A", .playFrom = "p3"},
    {.scene = "iner18", .items = {27, 28, 29, 30, 31}, .target = "m4zoom45", .stage = "s4", .hitFlag = "i30_hit", .area = DropArea::Child, .areaChild = "A", .playFrom = "p4"},
    {.scene = "iner18", .items = {27, 28, 29, 30, 31}, .target = "m4zoom45", .stage = "s5", .hitFlag = "i31_hit", .area = DropArea::Child, .areaChild = "A", .playFrom = "p5"},
    {.scene = "zoom46", .items = {32}, .target = "m4zoom46", .stage = "s1", .hitFlag = "i32_hit", .playFrom = "p1"},
};
// clang-format on

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }

}  // namespace wm::levels::level03
