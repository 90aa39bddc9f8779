// The garage "main1": its pictures of what zoom1 to zoom8 hold, and its chain of clips. Once the
// fire stick is in the car (and so the snow bomb taken) the stone takes a click; the stone sets
// the car driving out, the car's end opens the door to its stop at "a2" (frame 96), and the snow
// bomb dropped there (a drop rule) plays the door on and, 300 ms later, the jack.
#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/rooms/room_handlers.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kStoneKey = "stonez1fun";

void startcar(GameMc6& g, const rt::ClipPtr& car) {
    car->stop();
    if (g.flag("puzzlesolved5")) showLastFrame(car);
}

void stopcar(GameMc6& g, const rt::ClipPtr& car) {
    car->stop();
    if (!g.flag("puzzlesolved4"))
        if (rt::ClipPtr door = g.child("doorz1")) door->gotoAndPlay(2);
    g.setFlag("puzzlesolved5");
}

void stonez1fun(GameMc6& g, const rt::WeakClip& weak) {
    rt::ClipPtr stone = weak.lock();
    if (!stone) return;
    g.playsound("kesfoclick");
    disarm(stone, kStoneKey);
    g.setFlag("puzzlesolved3");
    // dropped when the garage is left meanwhile: the next entry replays the chain from the flag
    g.later(200, [&g, weak] {
        rt::ClipPtr s = weak.lock();
        if (!s) return;
        g.enablefalse();
        s->play();
    });
}

void startstonez1(GameMc6& g, const rt::ClipPtr& stone) {
    stone->stop();
    if (g.flag("puzzlesolved3")) return showLastFrame(stone);
    if (!g.flag("firestick_hit") || !g.flag("bomb")) return;
    rt::WeakClip weak = stone;
    armClick(stone, kStoneKey, [&g, weak] { stonez1fun(g, weak); });
}

void stopstonez1(GameMc6& g, const rt::ClipPtr& stone) {
    stone->stop();
    if (!g.flag("puzzlesolved5"))
        if (rt::ClipPtr car = g.child("car")) car->gotoAndPlay(2);
}

void startdoorz1car(GameMc6& g, const rt::ClipPtr& door) {
    door->stop();
    if (g.flag("puzzlesolved4")) toLabel(door, "a2");
}

void middoorz1car(GameMc6& g, const rt::ClipPtr& door) {
    stopAndUnlock(g, door);
    g.setFlag("puzzlesolved4");
    if (g.flag("bomb_hit")) showLastFrame(door);
}

void startjack(GameMc6& g, const rt::ClipPtr& jack) {
    jack->stop();
    if (g.flag("bomb_hit")) showLastFrame(jack);
}

// The pictures of the garage's close views, restored without callbacks.
void restorePictures(GameMc6& g, const rt::ClipPtr& car) {
    hideOnce(g, g.child("puzz8"), "yellowkey");
    rt::ClipPtr puzz7 = car ? car->child("puzz7") : nullptr;
    if (puzz7) {
        if (g.flag("firestick_hit"))
            toLabel(puzz7, "a4");
        else if (g.flag("rope_hit"))
            toLabel(puzz7, "a3");
        else if (g.flag("carkey_hit"))
            toLabel(puzz7, "a2");
    }
    rt::ClipPtr puzz5 = car ? car->child("puzz5") : nullptr;
    if (puzz5 && g.flag("puzzlesolved1") && !g.flag("puzzlesolved3")) {
        showLastFrame(puzz5);
        hideOnce(g, puzz5, "carkey");
    }
    hideOnce(g, g.child("puzz1"), "matchbox");
    hideOnce(g, g.child("puzz2"), "knife");
    if (rt::ClipPtr puzz3 = g.child("puzz3")) {
        puzz3->stop();
        if (g.flag("knife_hit")) {
            showLastFrame(puzz3);
            hideOnce(g, puzz3->child("mc"), "rope");
        }
    }
    hideOnce(g, g.child("puzz4"), "bomb");
    hideOnce(g, g.child("puzz6"), "violetpendrive");
}

}  // namespace

void main1Handler(GameMc6& g) {
    for (int k = 1; k <= 8; ++k) markButton(g.child("zoom" + std::to_string(k)));
    rt::ClipPtr car = g.child("car");
    if (rt::ClipPtr stone = g.child("stonez1")) {
        stone->stop();
        bindEnds(
            stone, [&g](const rt::ClipPtr& c) { startstonez1(g, c); },
            [&g](const rt::ClipPtr& c) { stopstonez1(g, c); });
    }
    if (car) {
        bindEnds(
            car, [&g](const rt::ClipPtr& c) { startcar(g, c); }, [&g](const rt::ClipPtr& c) { stopcar(g, c); });
        if (rt::ClipPtr p = car->child("puzz5")) p->stop();
        if (rt::ClipPtr p = car->child("puzz7")) p->stop();
    }
    if (rt::ClipPtr door = g.child("doorz1")) {
        bindEnds(
            door, [&g](const rt::ClipPtr& c) { startdoorz1car(g, c); },
            [](const rt::ClipPtr& c) {  // stopdoorz1car: the way out to "main2" stands in the open door
                c->stop();
                markButton(c->child("main2"));
            });
        // the stop the whole chain waits at; restoring to it runs this step too
        bindFrame(door, 96, [&g](const rt::ClipPtr& c) { middoorz1car(g, c); });
    }
    if (rt::ClipPtr jack = g.child("jack"))
        bindEnds(
            jack, [&g](const rt::ClipPtr& c) { startjack(g, c); }, [&g](const rt::ClipPtr& c) { stopAndUnlock(g, c); });
    restorePictures(g, car);
}

}  // namespace wm::levels::level06
