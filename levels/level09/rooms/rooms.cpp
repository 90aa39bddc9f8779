// The five room views: the wire-box room, the trolley station, the second station with the lever,
// door and trolley, the passage, and "main5", the escape step. Each shows small copies of its close
// views bound to the same steps, so a room shows each corner as it stands.
#include <string>

#include "kit/scene/clip_steps.h"
#include "kit/scene/level_end.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/rooms/room_copies.h"
#include "levels/level09/scenes/scene_table.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level09 {

namespace {

void hotspots(GameMc9& g, std::initializer_list<int> first_last_pairs) {
    auto it = first_last_pairs.begin();
    while (it != first_last_pairs.end()) {
        const int first = *it++;
        const int last = *it++;
        for (int k = first; k <= last; ++k) kit::markButton(g.child("zoom" + std::to_string(k)));
    }
}

bool wheelsOn(const GameMc9& g) { return all(g, {"i2_hit", "i3_hit", "i4_hit", "i5_hit"}); }

// A click on button rides the trolley out: it plays from "p1" under the input lock.
void armRide(GameMc9& g, const rt::ClipPtr& trolley, const rt::ClipPtr& button) {
    rt::WeakClip wt = trolley, wb = button;
    kit::armClick(button, "ride", [&g, wt, wb] {
        rt::ClipPtr tr = wt.lock();
        if (!tr) return;
        tr->stop();
        kit::disarm(wb.lock(), "ride");
        tr->gotoAndPlay("p1");
        g.enablefalse();
    });
}

// At the ride's end the input lock lifts and the next room shows.
kit::ClipStep arrives(GameMc9& g, const char* room) {
    return [&g, room](const rt::ClipPtr& t) {
        t->stop();
        g.enabletrue();
        kit::goToRoom(g, room);
    };
}

// The trolley of "main2": once its wheels and lever are on, a click rides it to "main3". Nothing
// of the ride is saved: the next visit finds it at its first frame again.
void bindTrolley2(GameMc9& g, const rt::ClipPtr& trolley) {
    kit::bindFirstAndLast(
        trolley,
        [&g](const rt::ClipPtr& t) {
            t->stop();
            rt::ClipPtr a1 = t->child("a1");
            if (!a1) return;
            a1->setVisible(wheelsOn(g));
            if (wheelsOn(g) && g.flag("i7_hit")) armRide(g, t, a1);
        },
        arrives(g, "main3"));
}

void main1Handler(GameMc9& g) {
    kit::markButton(g.child("zoom1"));
    bindRoomCopies(g, "main1");
}

void main2Handler(GameMc9& g) {
    hotspots(g, {2, 7, 10, 21});
    bindRoomCopies(g, "main2");
    if (rt::ClipPtr wheels = g.child("m2zoom8")) wheels->setVisible(!wheelsOn(g));
    if (rt::ClipPtr lever = g.child("m2zoom9")) {
        lever->stop();
        if (g.flag("i7_hit"))
            kit::showLastFrame(lever);
        else
            kit::markButton(lever->child("zoom9"));
    }
    if (rt::ClipPtr holder = g.child("wheel3")) offer(g, holder, "obj1", 4, "wheel3_taken", 1);
    if (rt::ClipPtr loose = g.child("m2wheel4")) offer(g, loose, nullptr, 5, "wheel4_taken", 2);
    bindTrolley2(g, g.child("m2trally"));
}

// The trolley of "main3" rides out once the lever is down.
void armTrolley3(GameMc9& g, const rt::ClipPtr& t) {
    t->stop();
    t->setButtonMode(true);
    if (g.flag("i52_hit")) armRide(g, t, t);
}

void main3Handler(GameMc9& g) {
    hotspots(g, {22, 27, 29, 37});
    bindRoomCopies(g, "main3");
    if (rt::ClipPtr rock = g.child("m3zoom28")) {
        rock->stop();
        if (g.flag("i39_hit")) {
            goStage(rock, "s4");
            kit::markButton(rock->child("main4"));
        } else {
            kit::markButton(rock->child("zoom28"));
            if (g.flag("i54_hit1"))
                goStage(rock, "s3");
            else if (g.flag("i35_hit"))
                goStage(rock, "s2");
        }
    }
    rt::ClipPtr trolley = g.child("m3trally");
    kit::bindFirstAndLast(trolley, [&g](const rt::ClipPtr& t) { armTrolley3(g, t); }, arrives(g, "main5"));
    // the lever and the door stand open once the hook rope stone has pulled the lever
    auto pulled = [&g](const rt::ClipPtr& c) {
        c->stop();
        if (g.flag("i52_hit")) kit::showLastFrame(c);
    };
    rt::WeakClip wt = trolley;
    kit::bindFirstAndLast(g.child("lever"), pulled, [&g, wt](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
        if (rt::ClipPtr t = wt.lock()) armTrolley3(g, t);
    });
    kit::bindFirstAndLast(g.child("door"), pulled, [&g](const rt::ClipPtr& c) {
        c->stop();
        g.enabletrue();
    });
}

void main4Handler(GameMc9& g) {
    hotspots(g, {39, 51});
    kit::markButton(g.child("main3"));
    if (rt::ClipPtr ladder = g.child("leader"))
        if (rt::ClipPtr l1 = ladder->child("l1")) l1->setVisible(g.flag("i53_hit"));
    bindRoomCopies(g, "main4");
}

// The escape: a second after arriving, the ending scene is asked for, play ends and the
// congratulation screen follows, wherever the player is by then (a close-up opened from the bar).
// Home within that second takes the step with the level, like every late step; the resume point
// is "main5" still, so Continue brings the escape again.
void main5Handler(GameMc9& g) {
    g.enabletrue();
    g.later(1000, [&g] { kit::endLevel(g, {.emptiesSave = false}); }, kit::StepScope::Game);
}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler},
    {"main4", main4Handler}, {"main5", main5Handler},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level09
