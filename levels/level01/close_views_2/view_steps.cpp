/*
 * Wraps callbacks so that they lock a weak clip pointer on each run and do nothing once the clip
 * is gone. A null clip or empty function binds nothing.
 */
#include "levels/level01/close_views_2/view_steps.h"

#include <cstdio>

#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

void bindFrame(const rt::ClipPtr& clip, int frame, std::function<void(const rt::ClipPtr&)> fn) {
    if (!clip || !fn) return;
    // The count is read now, at binding, so 0 becomes a fixed frame number.
    if (frame == 0) frame = clip->totalFrames();
    rt::WeakClip weak = clip;
    clip->addFrameScript(frame, [weak, fn = std::move(fn)] {
        if (rt::ClipPtr c = weak.lock()) fn(c);
    });
}

void bindStageCallbacks(GameMc1& game, const rt::ClipPtr& clip,
              std::function<void(const rt::ClipPtr&, const std::string&)> fn) {
    if (!clip || !fn) return;
    rt::WeakClip weak = clip;
    game.bindStages(clip, [weak, fn = std::move(fn)](const std::string& stage) {
        if (rt::ClipPtr c = weak.lock()) fn(c, stage);
    });
}

// Falls back to stderr when the game has no log function set, so the warning still appears.
void viewWarn(const GameMc1& game, const char* callback, const std::string& what) {
    const std::string line = "GameMc1: " + std::string(callback) + ": " + what;
    if (game.log)
        game.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace wm::levels::level01
