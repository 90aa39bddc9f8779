// Level 8's 34 drop rules, in the order the release tries them. Every target waits at "s1"; the
// whole target is the area the drag clip must touch.
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

using kit::DropRule;
using kit::ItemUse;

// used up: the target plays its "p1" under the input lock, which its own step lifts
constexpr DropRule use(const char* scene, int item, const char* hit, const char* target) {
    return {.scene = scene, .items = {item}, .target = target, .stage = "s1", .hitFlag = hit, .playFrom = "p1"};
}
// set: the target goes to "s2" and waits there; no lock
constexpr DropRule set(const char* scene, int item, const char* hit, const char* target) {
    return {.scene = scene, .items = {item}, .target = target, .stage = "s1", .hitFlag = hit, .gotoStage = "s2",
            .locksInput = false};
}
// the screwdriver: one of its two uses; its slot is kept, hidden
constexpr DropRule sharedUse(const char* scene, int item, const char* hit, const char* target) {
    DropRule r = use(scene, item, hit, target);
    r.use = ItemUse::Multi;
    return r;
}

// The thirteen pieces of the board in "zoom14": each shows its own socket child at once; 10 ms
// after a piece, with all thirteen in, the board plays on.
constexpr const char* kBoardFlags[] = {"i31_hit", "i32_hit", "i33_hit", "i34_hit", "i35_hit", "i36_hit", "i37_hit",
                                       "i38_hit", "i39_hit", "i40_hit", "i41_hit", "i42_hit", "i43_hit"};
constexpr kit::DropGroup kBoard{.flags = kBoardFlags, .delayMs = 10, .playFrom = "p1"};
constexpr const char* kBoardSockets[] = {"a1", "a2", "a3", "a4", "a5", "a6", "a7",
                                         "a8", "a9", "a10", "a11", "a12", "a13"};
constexpr DropRule piece(int k) {
    return {.scene = "zoom14", .items = {30 + k}, .target = "m2zoom14", .stage = "s1", .hitFlag = kBoardFlags[k - 1],
            .locksInput = false, .showsChild = kBoardSockets[k - 1], .group = &kBoard};
}

// "zoom31" takes its three pieces (items 4, 5, 6) in its socket order, whatever piece comes first.
constexpr DropRule socket31(const char* hit, const char* child) {
    return {.scene = "zoom31", .items = {4, 5, 6}, .target = "m3zoom31", .stage = "s1", .hitFlag = hit,
            .playFrom = "p1", .playedChild = child};
}

constexpr DropRule kRules[] = {
    use("zoom3", 7, "i7_hit", "m1zoom3"),
    use("zoom5", 20, "i20_hit", "m1zoom5"),
    set("main4", 25, "i25_hit", "bow"),
    set("zoom9", 30, "i30_hit", "m1zoom10"),
    use("zoom7", 19, "i19_hit", "m1zoom8"),
    use("zoom12", 1, "i1_hit", "m2zoom12"),
    use("iner8", 2, "i2_hit", "iner8mc"),
    sharedUse("iner10", 18, "i18_hit", "iner10mc"),
    sharedUse("zoom15", 18, "i18_hit1", "m2zoom15"),
    use("zoom20", 10, "i10_hit", "m2zoom20"),
    use("zoom25", 17, "i17_hit", "m3zoom25"),
    piece(1), piece(2), piece(3), piece(4), piece(5), piece(6), piece(7),
    piece(8), piece(9), piece(10), piece(11), piece(12), piece(13),
    use("zoom28", 21, "i21_hit", "m3zoom28"),
    use("zoom30", 28, "i28_hit", "m3zoom30"),
    use("zoom33", 11, "i11_hit", "m3zoom33"),
    use("zoom32", 23, "i23_hit", "m3zoom32"),
    socket31("i4_hit", "a1"),
    socket31("i5_hit", "a2"),
    socket31("i6_hit", "a3"),
    use("zoom26", 12, "i12_hit", "m3zoom26"),
    use("zoom16", 9, "i9_hit", "m2zoom16"),
    use("zoom8", 3, "i3_hit", "m1zoom9"),
};

}  // namespace

std::span<const kit::DropRule> dropRules() { return kRules; }
std::span<const char* const> boardFlags14() { return kBoardFlags; }

}  // namespace wm::levels::level08
