// "zoom14": the drain of "main2". The crow bar, the lantern and the umbrella go in, in that order,
// each by its drop rule at its own stage; the last stage gives the box. Room "main2" shows it too.
#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

// Each stage waits for its step, or goes on at once when that step was done before.
void goOnIf(GameMc1& g, const rt::ClipPtr& drain, const char* step, const char* next) {
    if (g.flag(step)) drain->gotoAndStop(next);
}

void startfmain2_drain1(GameMc1& g, const rt::ClipPtr& drain) {
    drain->stop();
    goOnIf(g, drain, "i16_Hit", "b");
}

void middlefmain2_drain1(GameMc1& g, const rt::ClipPtr& drain) {
    g.enabletrue();
    drain->stop();
    goOnIf(g, drain, "i6_Hit", "c");
}

void middlefmain2_drain2(GameMc1& g, const rt::ClipPtr& drain) {
    g.enabletrue();
    drain->stop();
    goOnIf(g, drain, "i5_Hit", "d");
}

void lastfmain2_drain(GameMc1& g, const rt::ClipPtr& drain) {
    g.enabletrue();
    drain->stop();
    g.offerReward(drain->child("oc"), 17, "holebox_taken1");
}

}  // namespace

void bindFmain2Drain(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    rt::WeakClip weak = clip;
    g.bindStages(clip, [&g, weak](const std::string& stage) {
        rt::ClipPtr drain = weak.lock();
        if (!drain) return;
        if (stage == "a") return startfmain2_drain1(g, drain);
        if (stage == "b") return middlefmain2_drain1(g, drain);
        if (stage == "c") return middlefmain2_drain2(g, drain);
        if (stage == "d") return lastfmain2_drain(g, drain);
    });
}

void zoom14Handler(GameMc1& g) {
    g.backFrame = "main2";
    bindFmain2Drain(g, g.child("fmain2_drain"));
}

}  // namespace wm::levels::level01
