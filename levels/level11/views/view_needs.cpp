// What the close views of the yard, garage, office and store need of the package, beyond what
// their rows say (need_parts.cpp).
#include "kit/manifest/table_needs.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/level11_needs.h"
#include "levels/level11/tables/keypad.h"

namespace wm::levels::level11 {

namespace {

using kit::ClipNeed;
using namespace need_parts;

// clang-format off
// --- the yard, zoom1 to zoom14
// opened by a tap from "s11" to the last frame, where their items lie
constexpr ClipNeed kZoom1[] = {{.path = "letterbox1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
// the cover lifts from "s1" onto the dials of frame 2; solved, it plays from "s22" to the cutter
constexpr ClipNeed kZoom5[] = {
    {.path = "num_clip1", .frames = 5, .labels = {"s1", "s22"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip1/oc", .on = kEnd},
};
// cut from "a1"
constexpr ClipNeed kZoom6[] = {{.path = "wall1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "wall1/zoom9", .on = kEnd}};
constexpr ClipNeed kZoom7[] = {{.path = "tire1", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom9[] = {{.path = "carback1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom10[] = {{.path = "bucket1", .frames = 4, .labels = {"s11"}, .labelFrames = {2}}};
constexpr ClipNeed kZoom13[] = {{.path = "steps", .frames = 2, .w = 200, .h = 80}, {.path = "steps/i", .count = 4, .on = kFirst, .w = 16, .h = 16}};

constexpr kit::SceneNeeds kYard[] = {
    {"zoom1", kZoom1}, {"zoom5", kZoom5}, {"zoom6", kZoom6}, {"zoom7", kZoom7}, {"zoom9", kZoom9}, {"zoom10", kZoom10},
    {"zoom13", kZoom13},
};

// --- the garage, zoom15 to zoom33
// opened from "s11" onto frame 4 ("s2"), where k1 waits; its tap plays "s3" on to the last frame
constexpr ClipNeed kZoom15[] = {
    {.path = "toolbox", .frames = 6, .labels = {"s11", "s2", "s3"}, .labelFrames = {2, 4, 5}},
    {.path = "toolbox/k1", .on = {4, 4}},
};
// the cover lifts onto the dials of frame 2 ("s2"); solved, it plays on to the plier
constexpr ClipNeed kZoom16[] = {
    {.path = "num_clip2", .frames = 4, .labels = {"s2"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip2/oc", .on = kEnd},
};
// lifted to frame 11 ("s2"), opened from "s22" to its last frame ("s4")
constexpr ClipNeed kZoom19[] = {
    {.path = "car1", .frames = 14, .labels = {"s2", "s22", "s4"}, .labelFrames = {11, 12, 14}},
    {.path = "car1/oc", .on = kEnd},
};
constexpr ClipNeed kZoom21[] = {
    {.path = "door", .frames = 3, .labels = {"a1"}, .labelFrames = {2}}, {.path = "door/obj66", .on = kEnd},
    {.path = "carfront", .frames = 3},
};
constexpr ClipNeed kZoom23[] = {
    {.path = "num_clip3", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip3/obj19", .on = kEnd},
};
constexpr ClipNeed kZoom24[] = {
    {.path = "box2", .frames = 4, .labels = {"a2"}, .labelFrames = {2}}, {.path = "box2/obj23", .on = kEnd},
};
constexpr ClipNeed kZoom32[] = {
    {.path = "num_clip4", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 220, .h = 120},
    {.path = "num_clip4/obj21", .on = kEnd},
};

constexpr kit::SceneNeeds kGarage[] = {
    {"zoom15", kZoom15}, {"zoom16", kZoom16}, {"zoom19", kZoom19}, {"zoom21", kZoom21}, {"zoom23", kZoom23},
    {"zoom24", kZoom24}, {"zoom32", kZoom32},
};

// --- the office, zoom35 to zoom58
constexpr ClipNeed kZoom39[] = {
    {.path = "box3", .frames = 3, .w = 200, .h = 100},
    {.path = "box3/i", .count = 2, .frames = 3, .on = kFirst, .w = 30, .h = 30},
    {.path = "box3/obj28", .on = kEnd},
};
// the cover lifts from "a1" onto the dials of frame 2; solved, they play from "a2" to the item
constexpr ClipNeed kZoom45[] = {
    {.path = "num_clip5", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip5/obj33", .on = kEnd},
};
constexpr ClipNeed kZoom47[] = {
    {.path = "num_clip6", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {1, 3}, .w = 220, .h = 120},
    {.path = "num_clip6/obj34", .on = kEnd},
};
// six stages; "a33" leads from the knob to the dials
constexpr ClipNeed kZoom48[] = {
    {.path = "box4", .frames = 12, .labels = {"a1", "a2", "a3", "a33", "a4", "a5", "a6"}, .labelFrames = {1, 3, 5, 6, 7, 9, 12}, .w = 220, .h = 120},
    {.path = "box4/obj35", .on = {5, 5}},
    {.path = "box4/k1", .on = {5, 5}},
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
    {.path = "num_clip7/obj36", .on = kEnd},
};

constexpr kit::SceneNeeds kOffice[] = {
    {"zoom39", kZoom39}, {"zoom45", kZoom45}, {"zoom47", kZoom47}, {"zoom48", kZoom48}, {"zoom49", kZoom49},
    {"zoom50", kZoom50}, {"zoom51", kZoom51},
};

// --- the store, zoom60 to zoom77
// the box opens on the rod; the key hole i1 inside it, on its last frame, gives the file (the
// store's copy is the same box)
constexpr ClipNeed kZoom62[] = {
    {.path = "box7", .frames = 3, .w = 200, .h = 120},
    {.path = "box7/i1", .frames = 3, .on = kEnd},
    {.path = "box7/i1/obj65", .on = kEnd},
};
constexpr ClipNeed kZoom64[] = {{.path = "keyholes3", .frames = 3}, {.path = "keyholes3/c1", .on = kEnd}, {.path = "keyholes3/c1/obj48"}};
constexpr ClipNeed kZoom65[] = {
    {.path = "num_clip8", .frames = 3, .labels = {"a1"}, .labelFrames = {2}, .w = 200, .h = 120},
    {.path = "num_clip8/zoom66", .on = kEnd},
    {.path = "num_clip8/obj67", .on = kEnd},
};
// the number plate plays it to frame 15 ("a2"), the screw driver on to "a3", its last frame
constexpr ClipNeed kZoom74[] = {{.path = "truckfront", .frames = 20, .labels = {"a2", "a3"}, .labelFrames = {15, 20}, .w = 200, .h = 120}};
// a tap opens the cap from "a1" to frame 7 ("a2"); the Jerry Can plays on to the end
constexpr ClipNeed kZoom75[] = {{.path = "cap3", .frames = 10, .labels = {"a1", "a2"}, .labelFrames = {2, 7}}};
constexpr ClipNeed kZoom76[] = {{.path = "silencer1", .frames = 4}};

// the key hole plays from frame 2 to its last; w1 and w2 have two frames each
constexpr ClipNeed kZoom77[] = {
    {.path = "truckkeyhole", .frames = 3}, {.path = "truckkeyhole/i1"},
    {.path = "w1", .frames = 2}, {.path = "w2", .frames = 2}, {.path = "w2/i1"},
};

constexpr kit::SceneNeeds kStore[] = {
    {"zoom62", kZoom62}, {"zoom64", kZoom64}, {"zoom65", kZoom65}, {"zoom74", kZoom74}, {"zoom75", kZoom75},
    {"zoom76", kZoom76}, {"zoom77", kZoom77},
};
// clang-format on

}  // namespace

std::span<const kit::SceneNeeds> closeViewNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        std::vector<kit::SceneNeeds> v = groupNeeds(yardRows(), kYard);
        kit::addScenes(v, groupNeeds(garageRows(), kGarage));
        kit::addScenes(v, groupNeeds(officeRows(), kOffice));
        kit::addScenes(v, groupNeeds(storeRows(), kStore));
        return v;
    }();
    return scenes;
}

std::span<const kit::ClipNeed> gasRodBoxNeeds() { return kZoom62; }

}  // namespace wm::levels::level11
