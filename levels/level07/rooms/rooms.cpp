// The four room views. Each gives its hotspots the hand cursor and shows, from the flags, the
// state of the room-scale copies of the clips its close views open; it arms nothing (the door of
// main3 opens in front of the player once its key is in). main5 to main12 only record the resume
// point, which the kit has done.
#include <array>

#include "kit/scene/clip_steps.h"
#include "levels/level07/game_mc7.h"
#include "levels/level07/scenes/scene_table.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

// A room's copy of a close view's clip.
struct RoomCopy {
    const char* clip;
    const char* stoppedStem = nullptr;  // children stem + 1 ... stem + count stopped on frame 1
    int stopped = 0;
    std::array<const char*, 5> holes{};  // child i<k> on its last frame while flag k holds
    std::array<const char*, 2> lastWhen{};  // the clip on its last frame once all are set; none: never
    std::array<const char*, 2> rewards{};   // children hidden once <child>_taken holds
};

constexpr RoomCopy kMain1[] = {
    {.clip = "z2puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved2"}, .rewards = {"obj1"}},
    {.clip = "z3puz", .stoppedStem = "N", .stopped = 7, .lastWhen = {"puzzlesolved3"}, .rewards = {"obj3"}},
    {.clip = "z4puz", .lastWhen = {"i1_hit"}},
    {.clip = "z5puz", .stoppedStem = "s", .stopped = 3, .lastWhen = {"puzzlesolved4"}, .rewards = {"obj4"}},
    {.clip = "z7puz", .lastWhen = {"i23_hit"}, .rewards = {"obj13"}},
    {.clip = "z9puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved8"}, .rewards = {"obj5"}},
    {.clip = "z10puz", .lastWhen = {"puzzlesolved55"}, .rewards = {"obj6"}},
};
constexpr RoomCopy kMain2[] = {
    {.clip = "z12puz", .holes = {"i2_hit", "i3_hit", "i4_hit"}, .lastWhen = {"puzzlesolved10"}, .rewards = {"obj7"}},
    {.clip = "z13puz", .lastWhen = {"puzzlesolved45"}, .rewards = {"obj8"}},
    {.clip = "z15puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved12"}, .rewards = {"obj9"}},
    {.clip = "z16puz", .lastWhen = {"i5_hit"}, .rewards = {"obj10"}},
    {.clip = "z17puz", .holes = {"i6_hit", "i7_hit"}, .lastWhen = {"puzzlesolved13"}, .rewards = {"obj11"}},
    {.clip = "z20puz", .stoppedStem = "s", .stopped = 3, .lastWhen = {"puzzlesolved16"}, .rewards = {"obj12"}},
};
constexpr RoomCopy kMain3[] = {
    {.clip = "z21puz", .lastWhen = {"i8_hit"}, .rewards = {"obj14"}},
    {.clip = "z22puz", .lastWhen = {"puzzlesolved40"}, .rewards = {"obj15"}},
    {.clip = "z23puz", .lastWhen = {"puzzlesolved43"}, .rewards = {"obj16"}},
    {.clip = "z27puz", .lastWhen = {"i27_hit", "i28_hit"}, .rewards = {"obj18"}},
    {.clip = "z28puz", .stoppedStem = "c", .stopped = 4, .lastWhen = {"puzzlesolved38"}},
    {.clip = "z29puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved19"}, .rewards = {"obj19"}},
    {.clip = "z30puz", .holes = {"i9_hit", "i10_hit", "i11_hit", "i12_hit"}},
    {.clip = "z31puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved21"}, .rewards = {"obj20"}},
    {.clip = "z32puz", .holes = {"i13_hit", "i14_hit"}, .lastWhen = {"puzzlesolved22"}, .rewards = {"obj21"}},
};
constexpr RoomCopy kMain4[] = {
    {.clip = "z34puz", .stoppedStem = "s", .stopped = 1},
    {.clip = "z35puz", .stoppedStem = "s", .stopped = 5, .lastWhen = {"puzzlesolved24"}, .rewards = {"obj22"}},
    {.clip = "z36puz", .lastWhen = {"puzzlesolved44"}, .rewards = {"obj23"}},
    {.clip = "z37puz", .lastWhen = {"puzzlesolved47"}, .rewards = {"obj24"}},
    {.clip = "z39puz", .lastWhen = {"puzzle_solved50"}, .rewards = {"obj27", "obj26"}},
    {.clip = "z41puz", .stoppedStem = "s", .stopped = 5, .lastWhen = {"puzzlesolved26"}, .rewards = {"obj28"}},
    {.clip = "z42puz", .holes = {"i16_hit", "i17_hit", "i18_hit", "i19_hit", "i20_hit"}, .lastWhen = {"puzzlesolved27"},
     .rewards = {"obj29"}},
    {.clip = "z44puz", .stoppedStem = "s", .stopped = 4},
    {.clip = "z45puz", .stoppedStem = "s", .stopped = 4, .lastWhen = {"puzzlesolved30"}, .rewards = {"obj30"}},
    {.clip = "z46puz", .lastWhen = {"puzzlesolved42"}, .rewards = {"obj31"}},
    {.clip = "z47puz", .holes = {"i21_hit", "i22_hit"}, .lastWhen = {"puzzlesolved31"}, .rewards = {"obj32"}},
    {.clip = "z48puz", .lastWhen = {"puzzlesolved48"}, .rewards = {"obj33"}},
};

void restore(GameMc7& g, const RoomCopy& row) {
    rt::ClipPtr clip = g.child(row.clip);
    if (!clip) return;
    clip->gotoAndStop(1);
    for (int k = 1; k <= row.stopped; ++k)
        if (rt::ClipPtr c = clip->child(row.stoppedStem + std::to_string(k))) c->gotoAndStop(1);
    for (size_t k = 0; k < row.holes.size(); ++k) {
        if (!row.holes[k]) continue;
        rt::ClipPtr hole = clip->child("i" + std::to_string(k + 1));
        if (!hole) continue;
        hole->gotoAndStop(1);
        if (g.flag(row.holes[k])) kit::showLastFrame(hole);
    }
    bool last = row.lastWhen[0] != nullptr;
    for (const char* f : row.lastWhen)
        if (f && !g.flag(f)) last = false;
    if (last) kit::showLastFrame(clip);
    for (const char* r : row.rewards)
        if (r)
            if (rt::ClipPtr c = clip->child(r)) c->setVisible(!g.flag(std::string(r) + "_taken"));
}

void restoreAll(GameMc7& g, std::span<const RoomCopy> rows) {
    for (const RoomCopy& row : rows) restore(g, row);
}

void hotspots(GameMc7& g, std::initializer_list<const char*> names) {
    for (const char* n : names) kit::markButton(g.child(n));
}

void hotspotRange(GameMc7& g, int first, int last) {
    for (int k = first; k <= last; ++k) kit::markButton(g.child("zoom" + std::to_string(k)));
}

void main1Handler(GameMc7& g) {
    hotspotRange(g, 1, 10);
    hotspots(g, {"zoom38", "zoom50"});
    restoreAll(g, kMain1);
    if (rt::ClipPtr book = g.child("obj2")) book->setVisible(!g.flag("obj2_taken"));
}

void main2Handler(GameMc7& g) {
    hotspotRange(g, 11, 20);
    hotspots(g, {"zoom49"});
    restoreAll(g, kMain2);
}

// The room's copy of the two-ball socket shows its balls in z27, the child the socket's own view
// names, exactly while their hit flags hold.
void ballsOfMain3(GameMc7& g) {
    rt::ClipPtr balls = g.child("z27puz/z27");
    if (!balls) return;
    if (rt::ClipPtr b = balls->child("i1")) b->setVisible(g.flag("i27_hit"));
    if (rt::ClipPtr b = balls->child("i2")) b->setVisible(g.flag("i28_hit"));
}

// The door z33puz: the first entry after its key was used sounds the door once and shows it
// open; later entries show it open without a sound.
void doorOfMain3(GameMc7& g) {
    rt::ClipPtr door = g.child("z33puz");
    if (!door) return;
    door->gotoAndStop(1);
    if (!g.flag("i15_hit")) kit::markButton(door->child("zoom33"));
    if (g.flag("i15_hit") && !g.flag("puzzlesolved23")) {
        g.playsound(kDoor);
        g.setFlag("puzzlesolved23");
    }
    if (g.flag("puzzlesolved23")) {
        kit::showLastFrame(door);
        kit::markButton(door->child("main4"));
    }
}

void main3Handler(GameMc7& g) {
    hotspotRange(g, 21, 32);
    restoreAll(g, kMain3);
    if (rt::ClipPtr dial = g.child("z28puz/N1")) dial->gotoAndStop(1);
    ballsOfMain3(g);
    if (rt::ClipPtr ball = g.child("obj17")) ball->setVisible(!g.flag("obj17_taken"));
    doorOfMain3(g);
}

// The window shows the furthest stage its ropes reached; the last test that holds decides.
void windowOfMain4(GameMc7& g) {
    rt::ClipPtr window = g.child("window1");
    if (!window) return;
    window->gotoAndStop(1);
    if (g.flag("i29_hit") && window->hasLabel("a2")) window->gotoAndStop("a2");
    if (g.flag("i30_hit") && window->hasLabel("a3")) window->gotoAndStop("a3");
    if (g.flag("i31_hit") && window->hasLabel("a4")) window->gotoAndStop("a4");
}

void main4Handler(GameMc7& g) {
    hotspotRange(g, 34, 37);
    hotspotRange(g, 39, 48);
    hotspots(g, {"zoom51"});
    restoreAll(g, kMain4);
    windowOfMain4(g);
}

void resumeOnly(GameMc7&) {}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler},  {"main4", main4Handler},
    {"main5", resumeOnly},   {"main6", resumeOnly},   {"main7", resumeOnly},    {"main8", resumeOnly},
    {"main9", resumeOnly},   {"main10", resumeOnly},  {"main11", resumeOnly},   {"main12", resumeOnly},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level07
