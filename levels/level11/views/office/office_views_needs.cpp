#include "levels/level11/views/office/office_views_needs.h"

#include "levels/level11/common/need_parts.h"
#include "levels/level11/tables/keypad.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
constexpr ClipNeed kZoom35[] = {{.path = "glouse1"}};
constexpr ClipNeed kZoom36[] = {{.path = "bucket2", .frames = 3}, {.path = "bucket2/obj25", .on = kEnd}};
constexpr ClipNeed kZoom37[] = {{.path = "boxsymbol3"}};
constexpr ClipNeed kZoom38[] = {{.path = "cupboard1", .frames = 3}, {.path = "cupboard1/obj27", .on = kEnd}};
constexpr ClipNeed kZoom39[] = {
    {.path = "box3", .frames = 3, .w = 200, .h = 100},
    {.path = "box3/i", .count = 2, .frames = 3, .on = kFirst, .w = 30, .h = 30},
    {.path = "box3/obj28", .on = kEnd},
};
constexpr ClipNeed kZoom41[] = {{.path = "glassbox1"}};
constexpr ClipNeed kZoom42[] = {{.path = "glassbox2"}};
constexpr ClipNeed kZoom43[] = {{.path = "glassbox3"}};
constexpr ClipNeed kZoom44[] = {{.path = "glassbox4"}};
// the cover lifts from "a1" onto the dials of frame 2; solved, they play from "a2" to the item
constexpr ClipNeed kZoom45[] = {
    {.path = "num_clip5", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip5/q", .count = 4, .frames = 10, .on = {2, 2}},
    {.path = "num_clip5/lock3", .frames = 2, .on = {2, 2}},
    {.path = "num_clip5/obj33", .on = kEnd},
};
constexpr ClipNeed kZoom47[] = {
    {.path = "num_clip6", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip6/q", .count = 4, .frames = 10, .on = {2, 2}},
    {.path = "num_clip6/lock4", .frames = 2, .on = {2, 2}},
    {.path = "num_clip6/obj34", .on = kEnd},
};
// six stages; "a33" leads from the knob to the dials
constexpr ClipNeed kZoom48[] = {
    {.path = "box4", .frames = 12, .labels = {"a1", "a2", "a3", "a33", "a4", "a5", "a6"}, .labelFrames = {1, 3, 5, 6, 7, 9, 12}, .w = 220, .h = 120},
    {.path = "box4/obj35", .on = {5, 5}},
    {.path = "box4/k1", .on = {5, 5}},
    {.path = "box4/q", .count = 4, .frames = 4, .on = {7, 7}},
};
// lit, the dark box shows the keypad's code (the setting's default)
constexpr ClipNeed kZoom49[] = {
    {.path = "darkbox", .frames = 2, .w = 200, .h = 80},
    {.path = "darkbox/code", .on = {2, 2}, .w = 160, .h = 30, .role = kit::ClipRole::Plain, .words = kKeypadCodeDefault},
};
// off with its switch; the keypad on frame 2; solved from frame 3 on
constexpr ClipNeed kZoom50[] = {
    {.path = "computer", .frames = 5, .w = 300, .h = 160},
    {.path = "computer/k1", .on = kFirst},
    {.path = "computer/q", .count = 10, .on = {2, 2}, .w = 24, .h = 24},
    {.path = "computer/reset1", .on = {2, 2}},
    {.path = "computer/entr", .on = {2, 2}},
    {.path = "computer/txt1", .text = true, .on = {2, 2}},
};
constexpr ClipNeed kZoom51[] = {
    {.path = "num_clip7", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 360, .h = 120},
    {.path = "num_clip7/q", .count = 9, .frames = 10, .on = kFirst, .w = 30, .h = 30},
    {.path = "num_clip7/lock5", .frames = 2, .on = kFirst},
    {.path = "num_clip7/obj36", .on = kEnd},
};
constexpr ClipNeed kZoom53[] = {{.path = "box5", .frames = 3}, {.path = "box5/obj38", .on = kEnd}, {.path = "box5/obj39", .on = kEnd}};
constexpr ClipNeed kZoom54[] = {{.path = "wire"}};
constexpr ClipNeed kZoom56[] = {{.path = "boxsymbol4"}};
constexpr ClipNeed kZoom57[] = {{.path = "petrolcan1"}};
constexpr ClipNeed kZoom58[] = {{.path = "keyhole2", .frames = 3}, {.path = "keyhole2/obj43", .on = kEnd}};

constexpr kit::SceneNeeds kScenes[] = {
    {"zoom35", kBack}, {"zoom35", kZoom35}, {"zoom36", kBack}, {"zoom36", kZoom36}, {"zoom37", kBack}, {"zoom37", kZoom37},
    {"zoom38", kBack}, {"zoom38", kZoom38}, {"zoom39", kBack}, {"zoom39", kZoom39}, {"zoom40", kBack},
    {"zoom41", kBack}, {"zoom41", kZoom41}, {"zoom42", kBack}, {"zoom42", kZoom42}, {"zoom43", kBack}, {"zoom43", kZoom43},
    {"zoom44", kBack}, {"zoom44", kZoom44}, {"zoom45", kBack}, {"zoom45", kZoom45}, {"zoom46", kBack}, {"zoom46", kClue},
    {"zoom47", kBack}, {"zoom47", kZoom47}, {"zoom48", kBack}, {"zoom48", kZoom48}, {"zoom49", kBack}, {"zoom49", kZoom49},
    {"zoom50", kBack}, {"zoom50", kZoom50}, {"zoom51", kBack}, {"zoom51", kZoom51}, {"zoom53", kBack}, {"zoom53", kZoom53},
    {"zoom54", kBack}, {"zoom54", kZoom54}, {"zoom55", kBack}, {"zoom56", kBack}, {"zoom56", kZoom56},
    {"zoom57", kBack}, {"zoom57", kZoom57}, {"zoom58", kBack}, {"zoom58", kZoom58},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> officeViewNeeds() { return kScenes; }

}  // namespace wm::levels::level11
