/*
 * Holds one fixed row of traits per level and answers lookups on it, by level or by family. The
 * rows are filled by position, so their values must keep the order of LevelForm's fields, and
 * fields left off at the end take their defaults there. Stage and transition labels sit in
 * separate arrays, since they depend on the family, and in family D on the level too. In families
 * A and C a stage and the transition that leaves it share an index, which links the arrays handed
 * out by stageLabels to the answers of transitionFrom. Nothing here changes at run time, so the
 * references and spans returned stay valid for the whole run.
 */
#include "kit/family/level_form.h"

#include <cstdio>
#include <cstdlib>

namespace wm::kit {

namespace {

// One spelling of the sound name that several rows share; a row with its own pick-up sound writes
// it out instead.
constexpr const char* kItem = "itemcollect";

// clang-format off
constexpr LevelForm kForms[] = {
//  lvl fam         dial click      pick-up sounds 1..4                                                           drag clip class      fade   fadeGo boy    cong order          pauseLate lock form             confirm frame 2        click-to-open                 4clue  cong-feed drops          frame1 hit f  home saves
    {1,  Family::A, "Level1_Click", {kItem, kItem, kItem, kItem},                                                  "tweenMc1",          true,  false, true,  CongOrder::Level1, false, LockForm::Nine,        ConfirmFrame2::Never,    ClickOpenForm::Five,          true,  false, DropEnd::Every, false, true},
    {2,  Family::B, "bankclick",    {"bankitemcollect", "bankitemcollect", "bankitemcollect", "bankitemcollect"},   "banktweenMc1",      false, false, false, CongOrder::Others, true,  LockForm::NineStopped, ConfirmFrame2::Always,   ClickOpenForm::Five,          false, true,  DropEnd::Some,  true,  false, true},
    {3,  Family::C, nullptr,        {"episode1_itemcollect", "episode1_itemcollect", kItem, kItem},                "jewel_tweenMc1",    true,  true,  false, CongOrder::Others, true,  LockForm::OpenLock1,   ConfirmFrame2::Always,   ClickOpenForm::Four,          false, true,  DropEnd::Every, false, false},
    {4,  Family::D, nullptr,        {"epi1itemcollect", "epi1itemcollect", nullptr, nullptr},                       "epi1tweenMc1",      false, false, false, CongOrder::Others, true,  LockForm::Ten,         ConfirmFrame2::WithClue, ClickOpenForm::Four,          false, true,  DropEnd::Every, true,  false},
    {5,  Family::A, "Level5_Click", {kItem, kItem, kItem, kItem},                                                  "Level5_tweenMc1",   true,  false, false, CongOrder::Others, true,  LockForm::Nine,        ConfirmFrame2::Never,    ClickOpenForm::Five,          true,  false, DropEnd::Every, false, true},
    {6,  Family::B, "kesfoclick",   {"kesfoitemcollect", "kesfoitemcollect", "kesfoitemcollect", "kesfoitemcollect"}, "kesfotweenMc1",   true,  false, false, CongOrder::Others, true,  LockForm::NineStopped, ConfirmFrame2::Always,   ClickOpenForm::Five,          false, true,  DropEnd::None,  true,  false},
    {7,  Family::D, nullptr,        {"epi1itemcollect", kItem, kItem, kItem},                                       "statuetweenMc1",    false, false, false, CongOrder::Others, true,  LockForm::Ten,         ConfirmFrame2::WithClue, ClickOpenForm::Four,          false, true,  DropEnd::Some,  true,  false},
    {8,  Family::C, nullptr,        {"episode1_itemcollect", "episode1_itemcollect", "episode1_itemcollect", "episode1_itemcollect"}, "pavlottweenMc1", true, true, false, CongOrder::Others, true, LockForm::OpenLock1, ConfirmFrame2::Always, ClickOpenForm::Four, false, true, DropEnd::Every, false, false},
    {9,  Family::C, nullptr,        {kItem, kItem, kItem, kItem},                                                  "sambric_tweenMc1",  true,  true,  false, CongOrder::Others, true,  LockForm::OpenLock1,   ConfirmFrame2::Always,   ClickOpenForm::Four,          false, true,  DropEnd::Every, false, false},
    {10, Family::B, "tvclick",      {"tvitemcollect", "tvitemcollect", "tvitemcollect", "tvitemcollect"},           "tvtweenMc1",        false, false, false, CongOrder::Others, true,  LockForm::NineStopped, ConfirmFrame2::Always,   ClickOpenForm::Five,          false, true,  DropEnd::None,  true,  false},
    {11, Family::D, nullptr,        {"epi1itemcollect", "epi1itemcollect", "epi1itemcollect", "epi1itemcollect"},   "Truck_tweenMc1",    false, false, false, CongOrder::Others, true,  LockForm::Ten,         ConfirmFrame2::Never,    ClickOpenForm::FiveOnClicked, true,  true,  DropEnd::Some,  true,  false, false, true},
    {12, Family::A, "Level1_Click", {kItem, kItem, kItem, kItem},                                                  "Level12_tweenMc1",  true,  false, false, CongOrder::Others, true,  LockForm::Nine,        ConfirmFrame2::Never,    ClickOpenForm::Five,          true,  false, DropEnd::Every, false, true},
};
// clang-format on

constexpr const char* kStagesA[] = {"a", "b", "c", "d", "e"};
// Paired by index with kStagesA: entry i leaves stage i, so a stage added to one array needs its
// partner here and a higher loop bound in transitionFrom.
constexpr const char* kTransitionsA[] = {"a1", "b1", "c1", "d1", "e1"};
// Families B and D have no transition array: their clips play on from the stage label itself.
constexpr const char* kStagesBD[] = {"a1", "a2", "a3", "a4", "a5", "a6"};
// The six labels of kStagesBD in the same order, then three more, so an index below 6 means the
// same stage in both arrays.
constexpr const char* kStagesD2[] = {"a1", "a2", "a3", "a4", "a5", "a6", "s1", "s2", "s3"};
// One entry longer than kTransitionsC, because s7 is where the clip ends up and no transition
// leads out of it.
constexpr const char* kStagesC[] = {"s1", "s2", "s3", "s4", "s5", "s6", "s7"};
constexpr const char* kTransitionsC[] = {"p1", "p2", "p3", "p4", "p5", "p6"};

}  // namespace

// A row is found by its place, not by its level field: level 7 reads kForms[6]. The rows must
// therefore stay in level order without gaps.
const LevelForm& levelForm(int level) {
    // The upper bound equals the number of rows and has to grow with the table. A level outside it
    // ends the program here rather than reading past the array.
    if (level < 1 || level > 12) {
        std::fprintf(stderr, "kit: no level %d\n", level);
        std::abort();
    }
    return kForms[level - 1];
}

std::span<const LevelForm> allLevelForms() { return kForms; }

// The level matters only in family D; the other families give the same labels whatever level is
// passed.
StageLabels stageLabels(Family family, int level) {
    switch (family) {
        case Family::A: return {kStagesA, kTransitionsA};
        case Family::B: return {kStagesBD, {}};
        case Family::C: return {kStagesC, kTransitionsC};
        case Family::D:
            // Of the family D rows, 7 and 11 get the longer list with s1 to s3, which leaves level
            // 4 with the plain six.
            if (level == 7 || level == 11) return {kStagesD2, {}};
            return {kStagesBD, {}};
    }
    // Reached only by a value that is none of the four enumerators, and then both spans are empty.
    return {};
}

std::string transitionFrom(Family family, const std::string& stage) {
    switch (family) {
        case Family::A:
            // The bound is the length of both family A arrays. Stage "c" matches at index 2 and
            // gives "c1"; a label that matches nothing falls through to the empty string.
            for (int i = 0; i < 5; ++i)
                if (stage == kStagesA[i]) return kTransitionsA[i];
            return {};
        case Family::C:
            // the last stage has nothing to leave to
            for (int i = 0; i < 6; ++i)
                if (stage == kStagesC[i]) return kTransitionsC[i];
            // "s7" ends here as well as unknown labels, so a caller must take an empty result as
            // no transition to play.
            return {};
        case Family::B:
        case Family::D:
            // The stage label doubles as the label to play from, so it comes back unchanged.
            return stage;
    }
    return {};
}

}  // namespace wm::kit
