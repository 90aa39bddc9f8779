/*
 * Holds the needs of a small test level as constant tables, and fakeLevel() bundles them into one
 * LevelNeeds. The scene table ties a label to its clip table, where a slash in a path means a clip
 * inside another.
 */
#include "tests/tools/levelpkg/fake_level.h"

namespace wm::test {

namespace {

using kit::ClipNeed;

// A range spells out numbered labels: "zoom" from 1 to 2 stands for "zoom1" and "zoom2".
constexpr kit::LabelRange kLabels[] = {{"add"},         {"start"},       {"inst"},     {"game"},
                                       {"main", 1, 2}, {"zoom", 1, 2}, {"iner", 1, 1}, {"cong"}};
constexpr const char* kExtra[] = {"main"};

constexpr ClipNeed kMain1[] = {
    {.path = "main2"},
    {.path = "zoom1"},
    {.path = "fmain1_drain", .frames = 12, .labels = {"a", "a1", "b", "b1", "c"}},
    {.path = "fmain1_drain/f"},
    {.path = "fmain1_drain/oc", .on = {kit::kLastFrame, kit::kLastFrame}},
};
// The count of 4 on "fmain1_lock/N" asks for four dials, N1 to N4, of 11 frames each.
constexpr ClipNeed kZoom1[] = {
    {.path = "downbtn"},
    {.path = "fmain1_lock", .frames = 6, .labels = {"shut", "a1"}},
    {.path = "fmain1_lock/N", .count = 4, .frames = 11},
    {.path = "fmain1_lock/Lock1", .frames = 2},
    {.path = "firsttextbox", .w = 200, .h = 100},
    {.path = "firsttextbox/clsbn"},
};
constexpr ClipNeed kZoom2[] = {{.path = "downbtn"}, {.path = "note", .text = true}, {.path = "skip_btn"}};
constexpr ClipNeed kIner1[] = {{.path = "closeBtn", .x = 740, .y = 110}};

constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"zoom1", kZoom1}, {"zoom2", kZoom2}, {"iner1", kIner1}};
constexpr const char* kSounds[] = {"Level1_slide", "Level1_door_open"};
constexpr ClipNeed kClasses[] = {{.path = "hintPanel", .frames = 2}, {.path = "hintPanel/okBtn"}};

}  // namespace

kit::LevelNeeds fakeLevel() { return {1, kLabels, kExtra, 12, kScenes, kSounds, kClasses}; }

}  // namespace wm::test
