#include "levels/level12/rooms/rooms.h"

#include "kit/scene/clip_steps.h"
#include "levels/level12/game_mc12.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/views/a/views_a.h"
#include "levels/level12/views/b/views_b.h"

namespace wm::levels::level12 {

namespace {

// A copy bound by the close views' rows, or by their own steps; false when none knows it.
bool bindCopy(GameMc12& g, const rt::ClipPtr& copy) {
    if (!copy) return false;
    const std::string name = copy->name();
    if (name == "fzoom6_paperanim") return bindPaper(g, copy), true;
    if (name == "fzoom23_symbolhit") return bindSocket(g, copy), true;
    return kit::bindBoundCopy(g, puzzleViews(), copy) || kit::bindStatefulCopy(g, statefulClipsA(), copy) || kit::bindStatefulCopy(g, statefulClipsB(), copy) ||
           kit::bindStagedCopy(g, stagedClipsA(), copy) || kit::bindStagedCopy(g, stagedClipsB(), copy);
}

// Items taken in their close views no longer show in the room; no pick-up is armed here.
struct TakenPicture {
    const char* clip;
    const char* takenFlag;
};

struct Room {
    const char* label;
    std::span<const char* const> copies;
    std::span<const TakenPicture> pictures;
};

constexpr const char* kCopies1[] = {"fzoom6_paperanim", "fzoom3_woodanim", "fzoom28_dog", "fzoom40_sand"};
constexpr TakenPicture kPictures1[] = {
    {"fzoom1_head", "hammerhead_taken1"}, {"fzoom2_wood", "hammerwood_taken1"}, {"fzoom4_sawhead", "sawhead_taken1"}};
constexpr const char* kCopies2[] = {"fzoom7_draw1",   "fzoom12_rotpuz", "fzoom11_cup1", "fzoom27_movep",
                                    "fzoom36_player", "fzoom10_bowl",   "fzoom9_photo"};
constexpr TakenPicture kPictures2[] = {
    {"fzoom13_table", "table_taken1"}, {"fzoom29_cutter", "cut_taken1"}, {"fzoom18_bowl", "bowlfire_taken1"}};
constexpr const char* kCopies3[] = {"fzoom37_slidecup", "fzoom22_swap",     "fzoom35_draw1", "fzoom19_icecube",
                                    "fzoom23_symbolhit", "fzoom16_fishtank", "fzoom20_dust",  "fzoom25_cup"};
constexpr TakenPicture kPictures3[] = {{"fzoom17_cloth", "towel_taken1"}, {"fzoom31_candle", "candlelight_taken1"}};
constexpr const char* kCopies4[] = {"fzoom30_hanger", "fzoom38_bricks", "fzoom32_keycup", "fzoom26_draw1", "twopuz"};

constexpr Room kRooms[] = {
    {"main1", kCopies1, kPictures1},
    {"main2", kCopies2, kPictures2},
    {"main3", kCopies3, kPictures3},
    {"main4", kCopies4, {}},
};

// The house door: open once the saw has cut the way at "zoom5".
void houseDoor(GameMc12& g) {
    rt::ClipPtr house = g.child("House1");
    rt::ClipPtr door = house ? house->child("Door1") : nullptr;
    kit::bindFirstAndLast(
        door,
        [&g](const rt::ClipPtr& d) {
            d->stop();
            if (g.flag("i3_Hit")) d->gotoAndStop(2);
        },
        [](const rt::ClipPtr& d) { d->stop(); });
}

// The grill's copy stands in the group mn and binds nothing.
void grillCopy(GameMc12& g) {
    rt::ClipPtr mn = g.child("mn");
    rt::ClipPtr grill = mn ? mn->child("fzoom8_grill") : nullptr;
    if (!grill) return;
    grill->stop();
    if (g.flag("i5_Hit")) grill->gotoAndStop(grill->totalFrames());
    if (rt::ClipPtr oc = grill->child("oc"); oc && g.flag("chis_taken1")) oc->setVisible(false);
}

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

void main3Door(GameMc12& g) {
    kit::bindStageSteps(g, g.child("main3_door"), [&g](const rt::ClipPtr& d, const std::string& stage) {
        d->stop();
        if (stage == "a" && g.flag("i12_Hit")) d->gotoAndStop("b");
    });
}

void enterRoom(GameMc12& g, const char* label) {
    for (const Room& room : kRooms) {
        if (std::string(label) != room.label) continue;
        for (const TakenPicture& p : room.pictures) {
            rt::ClipPtr clip = g.child(p.clip);
            rt::ClipPtr oc = clip ? clip->child("oc") : nullptr;
            if (oc && g.flag(p.takenFlag)) oc->setVisible(false);
        }
        // a copy the package lacks binds nothing: the package checker proves the names
        for (const char* copy : room.copies)
            if (rt::ClipPtr c = g.child(copy); c && !bindCopy(g, c))
                g.warn(std::string(label) + " has no binding for its copy " + copy);
    }
    const std::string room = label;
    if (room == "main1") {
        grillCopy(g);
        houseDoor(g);
    }
    if (room == "main2") main2Door(g);
    if (room == "main3") {
        if (rt::ClipPtr rec = g.child("fzoom24_taperecord")) rec->stop();  // only stopped in the room
        main3Door(g);
    }
}

constexpr SceneEntry kScenes[] = {
    {"main1", nullptr, enterRoom}, {"main2", nullptr, enterRoom},
    {"main3", nullptr, enterRoom}, {"main4", nullptr, enterRoom},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level12
