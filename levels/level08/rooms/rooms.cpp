// The five room views: each binds its thumbnails (its copies of the close views' clips) to those
// views' steps, so every corner shows its present state; "main4" holds the bow and "main5" the
// flight that ends the level. The kit has recorded the resume point before these run.
#include "kit/scene/clip_steps.h"
#include "kit/scene/level_end.h"
#include "levels/level08/common/steps.h"
#include "levels/level08/common/view_clips.h"
#include "levels/level08/scenes/scene_table.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level08 {

namespace {

// A room's thumbnails are its copies of the clips of the close views its hotspots lead to.
void thumbs(GameMc8& g, const char* room) {
    for (const ViewClip& v : viewClips())
        if (v.back && v.clip && std::string_view(v.back) == room) bindCopy(g, v.clip);
}

void main1Handler(GameMc8& g) { thumbs(g, "main1"); }
void main2Handler(GameMc8& g) { thumbs(g, "main2"); }
void main3Handler(GameMc8& g) { thumbs(g, "main3"); }

// The bow: "s1" until the bow and arrow are set on it ("s2"), a click shoots (p1), and "s3"
// leaves for the flight.
void bowSteps(GameMc8& g, const rt::ClipPtr& bow, const std::string& stage) {
    bow->stop();
    if (stage == "s1") {
        if (g.flag("i25_hit")) toStage(g, bow, "s2");
        return;
    }
    if (stage == "s2") {
        if (g.flag("bow_clicked")) return bow->gotoAndStop(bow->totalFrames());
        armClick(bow, "bowclk", [&g, weak = rt::WeakClip(bow)] {
            rt::ClipPtr b = weak.lock();
            g.setFlag("bow_clicked");
            disarm(b, "bowclk");
            playLabel(g, b, "p1");
            g.enablefalse();
        });
        return;
    }
    if (stage == "s3") kit::goToRoom(g, "main5");
}

void main4Handler(GameMc8& g) {
    thumbs(g, "main4");
    if (rt::ClipPtr bow = g.child("bow"))
        bindStageSteps(g, bow, [&g](const rt::ClipPtr& b, const std::string& stage) { bowSteps(g, b, stage); });
}

// The escape: the flight plays from frame 2 on every arrival; at its end the level stops, the
// ending scene is asked for and the congratulation screen shows. The save file keeps "main5".
void main5Handler(GameMc8& g) {
    rt::ClipPtr flight = g.child("flight");
    if (!flight) return g.warn("main5 has no flight");
    kit::bindFrame(flight, 1, [](const rt::ClipPtr& f) { f->gotoAndPlay(2); });
    kit::bindFrame(flight, 0, [&g](const rt::ClipPtr& f) {
        f->stop();
        kit::endLevel(g, {.emptiesSave = false, .input = kit::LevelEnd::Input::GivenBack});
    });
}

constexpr SceneEntry kScenes[] = {
    {"main1", main1Handler}, {"main2", main2Handler}, {"main3", main3Handler},
    {"main4", main4Handler}, {"main5", main5Handler},
};

}  // namespace

std::span<const SceneEntry> roomScenes() { return kScenes; }

}  // namespace wm::levels::level08
