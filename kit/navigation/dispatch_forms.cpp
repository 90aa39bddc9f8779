/*
 * Holds the constant tables that tell the click dispatcher how each level differs. Small arrays of
 * names, gates and first passages come first, and the rows of kForms point into them, so several
 * levels can share one array. dispatchForm picks a row by level number, and resolveClick then
 * reads it: gates before anything else, then the common names, the row's own names and last the
 * "zoom" rule. Nothing here changes at run time.
 */
#include "kit/navigation/dispatch_form.h"

#include <cstdio>
#include <cstdlib>

namespace wm::kit {

namespace {

// "dzoom63" contains "zoom" and does not start with 'f', so the "zoom" rule would take it as a
// label of its own. Listed here, it is caught earlier and moves to "zoom63".
constexpr NavName kNames1[] = {{"main11", "main11"}, {"main12", "main12"}, {"bmain7", "main7"},
                               {"dzoom63", "zoom63"}, {"dzoom66", "zoom66"}, {"dzoom20", "zoom20"}};
// The three flag entries left out are nullptr, which the gate test skips.
constexpr NavGate kGates1[] = {{"bmain7", GateKind::WhenAll, {"bookcardclick_card"}}};
// Looked up only after the name is found in the level's names, so "bmain7" must stand in kNames1
// as well.
constexpr FirstPass kFirst1[] = {{"bmain7", "flat_clk", 27}};

constexpr NavName kNames2[] = {{"main11", "main11"}, {"main12", "main12"}, {"dmain3", "main3"}};
constexpr NavName kNames4[] = {{"dmain3", "main3"}};
constexpr NavName kNames5[] = {{"main11", "main11"}, {"main12", "main12"}, {"dmain3", "main3"},
                               {"dmain4", "main4"},   {"bmain5", "main5"},   {"dzoom16", "zoom16"}};
// Common names are compared whole, so "main1A" does not count as "main1" and needs its own entry.
constexpr NavName kNames8[] = {{"main1A", "main1"}};
constexpr NavName kNames11[] = {{"main11", "main11"}, {"main12", "main12"}, {"bmain7", "main7"}};
constexpr NavName kNames12[] = {{"main11", "main11"}, {"main12", "main12"}, {"dzoom63", "zoom63"},
                                {"dzoom66", "zoom66"}, {"dzoom20", "zoom20"}, {"bmain7", nullptr}};

// The WhenAll names stay shut until i53_hit is set. "zoom8" works the other way: with three of its
// four flags set it still opens, and with the fourth it shuts.
constexpr NavGate kGates9[] = {
    {"zoom44", GateKind::WhenAll, {"i53_hit"}},
    {"zoom45", GateKind::WhenAll, {"i53_hit"}},
    {"zoom46", GateKind::WhenAll, {"i53_hit"}},
    {"zoom51", GateKind::WhenAll, {"i53_hit"}},
    {"zoom8", GateKind::UnlessAll, {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}},
};
// Gates are tested before the common names, so even "main2" can be held back here until
// tire_solved is set.
constexpr NavGate kGates11[] = {
    {"main2", GateKind::WhenAll, {"tire_solved"}},
    {"zoom52", GateKind::UnlessAll, {"puzzlesolved46"}},
    {"zoom6", GateKind::UnlessAll, {"plier_hit1"}},
    {"zoom75", GateKind::WhenAll, {"i59_hit"}},
    {"zoom74", GateKind::WhenAll, {"s1"}},
    {"zoom76", GateKind::WhenAll, {"s2"}},
};

constexpr const char* kNotMain11[] = {"main11"};

// clang-format off
constexpr DispatchForm kForms[] = {
//   lvl nav sound              names     gates     first     zoom  excluded    back hook                    back item       fade   fadeZ  water
    {1,  "Level1_Arrow_click",  kNames1,  kGates1,  kFirst1,  'f',  {},         BackHook::None,              nullptr,    0,  false, false, false},
    {2,  "bankarrowsnd",        kNames2,  {},       {},       'f',  {},         BackHook::None,              nullptr,    0,  false, false, false},
    {3,  "episode1_arrow",      {},       {},       {},       'm',  kNotMain11, BackHook::None,              nullptr,    0,  true,  false, false},
    {4,  "epi1arrowsnd",        kNames4,  {},       {},       'f',  kNotMain11, BackHook::ClearTapSequence,  nullptr,    0,  false, false, false},
    {5,  "Level5_Arrow_click",  kNames5,  {},       {},       'f',  {},         BackHook::None,              nullptr,    0,  false, false, true},
    {6,  "kesfoarrowsnd",       kNames2,  {},       {},       'f',  {},         BackHook::None,              nullptr,    0,  false, false, false},
    {7,  "epi1arrowsnd",        kNames2,  {},       {},       'f',  {},         BackHook::ResetFun2,         nullptr,    0,  false, false, false},
    {8,  "episode1_arrow",      kNames8,  {},       {},       'm',  kNotMain11, BackHook::None,              nullptr,    0,  true,  false, false},
    {9,  "arrowsnd",            {},       kGates9,  {},       'm',  kNotMain11, BackHook::ResetFun1,         nullptr,    0,  true,  true,  false},
    {10, "tvarrowsnd",          kNames2,  {},       {},       'f',  {},         BackHook::None,              nullptr,    0,  false, false, false},
    {11, "epi1arrowsnd",        kNames11, kGates11, {},       'f',  {},         BackHook::None,              "obj67_taken", 48, false, false, false},
    {12, "Level1_Arrow_click",  kNames12, {},       {},       'f',  {},         BackHook::None,              nullptr,    0,  false, false, false},
};
// clang-format on

}  // namespace

// Ends the program for a level outside 1 to 12, so callers get a valid row and need no check.
const DispatchForm& dispatchForm(int level) {
    if (level < 1 || level > 12) {
        std::fprintf(stderr, "kit: no dispatcher for level %d\n", level);
        std::abort();
    }
    // Level 12 reads index 11; a row out of level order would give a level another one's rules.
    return kForms[level - 1];
}

std::span<const DispatchForm> allDispatchForms() { return kForms; }

}  // namespace wm::kit
