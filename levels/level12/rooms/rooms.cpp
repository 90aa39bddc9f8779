#include "levels/level12/rooms/rooms.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/room_shows.h"
#include "levels/level12/game_mc12.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/views/a/views_a.h"
#include "levels/level12/views/b/views_b.h"

namespace wm::levels::level12 {

namespace {

// A copy bound by the close views' rows; false when none knows it.
bool bindCopy(GameMc12& g, const rt::ClipPtr& copy) {
    return kit::bindBoundCopy(g, boundViewsA(), copy) || kit::bindBoundCopy(g, puzzleViews(), copy) || kit::bindStatefulCopy(g, statefulClipsA(), copy) || kit::bindStatefulCopy(g, statefulClipsB(), copy) ||
           kit::bindStagedCopy(g, stagedClipsA(), copy) || kit::bindStagedCopy(g, stagedClipsB(), copy);
}

struct Room {
    const char* label;
    std::span<const char* const> copies;
};

constexpr const char* kCopies1[] = {"fzoom6_paperanim", "fzoom3_woodanim", "fzoom28_dog", "fzoom40_sand"};
constexpr const char* kCopies2[] = {"fzoom7_draw1",   "fzoom12_rotpuz", "fzoom11_cup1", "fzoom27_movep",
                                    "fzoom36_player", "fzoom10_bowl",   "fzoom9_photo"};
constexpr const char* kCopies3[] = {"fzoom37_slidecup", "fzoom22_swap",     "fzoom35_draw1", "fzoom19_icecube",
                                    "fzoom23_symbolhit", "fzoom16_fishtank", "fzoom20_dust",  "fzoom25_cup"};
constexpr const char* kCopies4[] = {"fzoom30_hanger", "fzoom38_bricks", "fzoom32_keycup", "fzoom26_draw1", "twopuz"};

constexpr Room kRooms[] = {{"main1", kCopies1}, {"main2", kCopies2}, {"main3", kCopies3}, {"main4", kCopies4}};

using kit::RoomShow;

// clang-format off
constexpr kit::RoomRow kShows[] = {
    // items taken in their close views no longer show in the room; no pick-up is armed here
    {.room = "main1", .clip = "fzoom1_head",    .show = RoomShow::HideChild, .when = "hammerhead_taken1", .name = "oc"},
    {.room = "main1", .clip = "fzoom2_wood",    .show = RoomShow::HideChild, .when = "hammerwood_taken1", .name = "oc"},
    {.room = "main1", .clip = "fzoom4_sawhead", .show = RoomShow::HideChild, .when = "sawhead_taken1",    .name = "oc"},
    {.room = "main2", .clip = "fzoom13_table",  .show = RoomShow::HideChild, .when = "table_taken1",      .name = "oc"},
    {.room = "main2", .clip = "fzoom29_cutter", .show = RoomShow::HideChild, .when = "cut_taken1",        .name = "oc"},
    {.room = "main2", .clip = "fzoom18_bowl",   .show = RoomShow::HideChild, .when = "bowlfire_taken1",   .name = "oc"},
    {.room = "main3", .clip = "fzoom17_cloth",  .show = RoomShow::HideChild, .when = "towel_taken1",      .name = "oc"},
    {.room = "main3", .clip = "fzoom31_candle", .show = RoomShow::HideChild, .when = "candlelight_taken1", .name = "oc"},
    // the house door, open once the saw has cut the way at "zoom5"
    {.room = "main1", .clip = "House1/Door1", .show = RoomShow::Stop},
    {.room = "main1", .clip = "House1/Door1", .show = RoomShow::Frame, .when = "i3_Hit", .frame = 2},
    // the grill's copy stands in the group mn and binds nothing
    {.room = "main1", .clip = "mn/fzoom8_grill", .show = RoomShow::Stop},
    {.room = "main1", .clip = "mn/fzoom8_grill", .show = RoomShow::LastFrame, .when = "i5_Hit"},
    {.room = "main1", .clip = "mn/fzoom8_grill", .show = RoomShow::HideChild, .when = "chis_taken1", .name = "oc"},
    {.room = "main3", .clip = "fzoom24_taperecord", .show = RoomShow::Stop},  // only stopped in the room
    // the door of "main3", open once the key is in the keyhole of "zoom15"
    {.room = "main3", .clip = "main3_door", .show = RoomShow::Stop},
    {.room = "main3", .clip = "main3_door", .show = RoomShow::Label, .when = "i12_Hit", .name = "b"},
};
// clang-format on

// The ventilator above the door of "main2": hammered, then hooked with the fishing rod.
void ventilator(GameMc12& g, const rt::ClipPtr& door) {
    rt::ClipPtr v = door->child("ventilator");
    if (!v) return;
    v->stop();
    if (g.flag("i36_Hit1") && v->hasLabel("b")) v->gotoAndStop("b");
    if (g.flag("i10_Hit") && v->hasLabel("c")) v->gotoAndStop("c");
    if (rt::ClipPtr oc = v->child("oc"); oc && g.flag("key_taken2")) oc->setVisible(false);
}

void main2Door(GameMc12& g) {
    kit::bindStageSteps(g, g.child("main2_door"), [&g](const rt::ClipPtr& d, const std::string& stage) {
        if (stage != "a") g.enabletrue();
        d->stop();
        if (stage == "a") {
            if (g.flag("i11_Hit")) d->gotoAndStop("b");  // the stool stands there (drop rule 37)
            return;
        }
        if (stage == "b" && g.flag("i12_Hit")) return d->gotoAndStop("c");
        ventilator(g, d);
    });
}

void enterRoom(GameMc12& g, const char* label) {
    kit::showRoom(g, kShows, label);
    // a copy the package lacks binds nothing: the package checker proves the names
    for (const Room& room : kRooms)
        if (std::string(label) == room.label)
            for (const char* copy : room.copies)
                if (rt::ClipPtr c = g.child(copy); c && !bindCopy(g, c))
                    g.warn(std::string(label) + " has no binding for its copy " + copy);
    if (std::string(label) == "main2") main2Door(g);
}

constexpr SceneEntry kScenes[] = {
    {"main1", nullptr, enterRoom}, {"main2", nullptr, enterRoom},
    {"main3", nullptr, enterRoom}, {"main4", nullptr, enterRoom},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level12
