// The close views zoom35 to zoom58: items lying about, boxes that open on a dropped item, the
// circle socket, the locks behind covers, the nine-dial lock, the six-stage box, the dark box and
// the keypad.
#include "kit/drop/socket_holes.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level11/common/need_parts.h"
#include "levels/level11/common/view_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/views/office/keypad_view.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/tables/dial_locks.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kOffice = "main5";

constexpr kit::PickupView kLoose[] = {
    {.view = "zoom35", .clip = "glouse1", .picture = 24, .takenFlag = "obj24_taken", .child = nullptr},
    {.view = "zoom37", .clip = "boxsymbol3", .picture = 26, .takenFlag = "obj26_taken", .child = nullptr},
    {.view = "zoom41", .clip = "glassbox1", .picture = 29, .takenFlag = "obj_taken1", .child = nullptr},
    {.view = "zoom42", .clip = "glassbox2", .picture = 30, .takenFlag = "obj_taken2", .child = nullptr},
    {.view = "zoom43", .clip = "glassbox3", .picture = 31, .takenFlag = "obj_taken3", .child = nullptr},
    {.view = "zoom44", .clip = "glassbox4", .picture = 32, .takenFlag = "obj_taken4", .child = nullptr},
    {.view = "zoom54", .clip = "wire", .picture = 40, .takenFlag = "obj40_taken", .child = nullptr},
    {.view = "zoom56", .clip = "boxsymbol4", .picture = 41, .takenFlag = "obj41_taken", .child = nullptr},
    {.view = "zoom57", .clip = "petrolcan1", .picture = 42, .takenFlag = "obj42_taken", .child = nullptr},
};

// Boxes opened by a dropped item, whose last frame holds what they kept.
constexpr kit::StatefulClip kDroppedOpen[] = {
    {.view = "zoom36", .clip = "bucket2", .doneFlag = "i24_hit", .rewards = {{{"obj25", 25, "obj25_taken"}}}},
    {.view = "zoom38", .clip = "cupboard1", .doneFlag = "glass_hit", .rewards = {{{"obj27", 27, "obj27_taken"}}}},
    // nothing plays the dark box: lit once the second lightgear is in, it is the keypad's clue
    {.view = "zoom49", .clip = "darkbox", .doneFlag = "i35_hit", .setsFlag = "puzzlesolved11"},
    {.view = "zoom53", .clip = "box5", .doneFlag = "i37_hit",
     .rewards = {{{"obj38", 38, "obj38_taken"}, {"obj39", 39, "obj39_taken", 2}}}},
    {.view = "zoom58", .clip = "keyhole2", .doneFlag = "i27_hit", .rewards = {{{"obj43", 43, "obj43_taken"}}}},
};
constexpr kit::StatefulClips kDroppedOpenSet{.rows = kDroppedOpen};

constexpr kit::ClueView kClues[] = {{.view = "zoom46", .clue = "puzzlesolved32"}};

void rowView(GameMc11& g, const char* view) {
    if (kit::enterStatefulView(g, kDroppedOpenSet, view) || kit::enterPickupView(g, kLoose, view)) return;
    kit::enterClueView(g, kClues, view);
}

// The circle socket: the drops fill its holes; full, the box opens on the button.
void zoom39Handler(GameMc11& g) {
    rt::ClipPtr box = g.child("box3");
    if (!box) return;
    box->stop();
    kit::bindFirstAndLast(
        box,
        [&g](const rt::ClipPtr& c) {  // startz39
            c->stop();
            if (g.flag("puzzlesolved22")) return kit::showLastFrame(c);
            kit::bindSocketHoles(g, c, kit::socketHoles(g.tables().dropRules, "box3"));
        },
        [&g](const rt::ClipPtr& c) {  // stopz39
            g.enabletrue();
            c->stop();
            kit::offerReward(g, c, {"obj28", 28, "obj28_taken"});
        });
}

void zoom45Handler(GameMc11& g) {
    coverLock(g, "zoom45", "puzzlesolved6", "a1", {29, 30, 31, 32}, {"obj33", 33, "obj33_taken"});
}
void zoom47Handler(GameMc11& g) { coverLock(g, "zoom47", "puzzlesolved8", "a1", {}, {"obj34", 34, "obj34_taken"}); }

// The nine-dial lock: its clue is the keypad's solve.
void zoom51Handler(GameMc11& g) { lockView(g, "zoom51", {"obj36", 36, "obj36_taken"}); }

// The six-stage box: the screwdriver, the first lightgear, the knob once the second lightgear is
// taken, four dials at 2, the second lightgear; its last stage sends the player back to the office
// until the dark box was seen lit.
void onStage(GameMc11& g, const rt::ClipPtr& box, const std::string& stage) {
    if (stage != "a1") g.enabletrue();
    box->stop();
    auto goOn = [&box](const char* next) {
        if (box->hasLabel(next)) box->gotoAndStop(next);
    };
    if (stage == "a1") {
        if (g.flag("i33_hit")) goOn("a2");
    } else if (stage == "a2") {
        if (g.flag("i34_hit")) goOn("a3");
    } else if (stage == "a3") {
        if (g.flag("puzzlesolved9")) goOn("a4");
        // only what stands on the frame the box is on now: gone on, a3's items are not there
        if (rt::ClipPtr item = box->child("obj35")) kit::offerReward(g, box, {"obj35", 35, "obj35_taken"});
        if (rt::ClipPtr knob = box->child("k1")) {
            rt::WeakClip wb = box, wk = knob;
            knob->setButtonMode(true);
            knob->removeEventListener(rt::EventType::MouseDown, "clickfuns");
            knob->addEventListener(rt::EventType::MouseDown, "clickfuns", [&g, wb, wk](rt::Event&) {
                if (!g.flag("obj35_taken")) return;
                if (rt::ClipPtr k = wk.lock()) k->removeEventListener(rt::EventType::MouseDown, "clickfuns");
                g.setFlag("puzzlesolved9");
                if (rt::ClipPtr b = wb.lock(); b && b->hasLabel("a33")) b->gotoAndPlay("a33");
            });
        }
    } else if (stage == "a4") {
        if (g.flag("puzzlesolved10")) return goOn("a5");
        if (const DialLockRow* row = dialLockOf("zoom48")) armDialLock(g, *row, box);
    } else if (stage == "a5") {
        if (g.flag("i35_hit")) goOn("a6");
    } else if (stage == "a6") {
        if (!g.flag("puzzlesolved11") && kit::levelShows(g, "zoom48")) kit::goToRoom(g, kOffice);
    }
}

void zoom48Handler(GameMc11& g) {
    if (rt::ClipPtr box = g.child("box4"))
        kit::bindStageSteps(g, box, [&g](const rt::ClipPtr& c, const std::string& stage) { onStage(g, c, stage); });
}

constexpr SceneEntry kScenes[] = {
    {"zoom39", zoom39Handler}, {"zoom45", zoom45Handler}, {"zoom47", zoom47Handler},
    {"zoom48", zoom48Handler}, {"zoom50", zoom50Handler}, {"zoom51", zoom51Handler},
};

}  // namespace

std::span<const SceneEntry> officeViewScenes() {
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc11>(kScenes, rowView, kLoose, kDroppedOpen, kClues);
    return scenes;
}
need_parts::ViewRows need_parts::officeRows() { return {.clips = kDroppedOpen, .pickups = kLoose, .clues = kClues}; }

}  // namespace wm::levels::level11
