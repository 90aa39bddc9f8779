// zoom77, the truck's ignition: the key goes in once the front is opened with the screw driver;
// with the fuel in, the silencer done and the file taken, the key hole's last frame is the way out.
// Its two state clips open the truck's other close views (s1, s2).
#include "levels/level11/views/store/escape.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/level_end.h"
#include "levels/level11/game_mc11.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level11 {

namespace {

constexpr int kCongDelayMs = 500;

void setOnce(GameMc11& g, const char* flag) {
    if (!g.flag(flag)) g.setFlag(flag);
}

// The level stops, the shell plays the ending scene, the save file is emptied, and half a second
// later the congratulation screen shows, wherever the player is.
void escape(GameMc11& g) {
    kit::endLevel(g, {.congDelayMs = kCongDelayMs});
}

}  // namespace

bool readyToLeave(const GameMc11& g) {
    return g.flag("i54_hit") && g.flag("i56_hit") && g.flag("obj65_taken") && g.flag("i544_hit");
}

void zoom77Handler(GameMc11& g) {
    if (rt::ClipPtr hole = g.child("truckkeyhole")) {
        hole->stop();
        kit::bindFirstAndLast(
            hole,
            [&g](const rt::ClipPtr& c) {  // startzz77
                c->stop();
                if (g.flag("i59_hit")) kit::showLastFrame(c);
            },
            [&g](const rt::ClipPtr& c) {  // stopzz77
                g.enabletrue();
                c->stop();
                if (rt::ClipPtr i1 = c->child("i1")) i1->setVisible(!g.flag("i56_hit"));
                if (kit::levelShows(g, "zoom77") && readyToLeave(g)) escape(g);
            });
    }
    if (rt::ClipPtr w1 = g.child("w1")) {
        w1->stop();
        kit::bindFirstAndLast(
            w1,
            [&g](const rt::ClipPtr& c) {  // startzw1
                c->stop();
                if (g.flag("i54_hit")) return c->gotoAndStop(2);
                setOnce(g, "s1");
            },
            [](const rt::ClipPtr& c) { c->stop(); });  // stopzw1
    }
    if (rt::ClipPtr w2 = g.child("w2")) {
        w2->stop();
        kit::bindFirstAndLast(
            w2,
            [&g](const rt::ClipPtr& c) {  // startzw2
                c->stop();
                if (g.flag("i56_hit")) c->gotoAndStop(2);
            },
            [&g](const rt::ClipPtr& c) {  // stopzw2
                c->stop();
                setOnce(g, "s2");
                if (rt::ClipPtr i1 = c->child("i1")) i1->setVisible(!g.flag("i544_hit"));
            });
    }
}

}  // namespace wm::levels::level11
