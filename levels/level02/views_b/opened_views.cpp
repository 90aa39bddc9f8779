// Close views whose clip waits on its first frame until a click or a drop opens it, and whose
// last frame hands out the item inside (child mc). Opened once, they show the last frame at once.
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

enum class Opens {
    ByClick,  // click-to-open on the clip itself, playing "a1" with the dial click sound
    ByDrop,   // a drop rule plays it from frame 2
};

struct OpenedView {
    const char* view;
    const char* back;
    const char* clip;
    Opens opens;
    const char* doneFlag;  // the click's flag, or the drop rule's hit flag
    int picture;
    const char* taken;
    int reg;  // pick-up register
};

constexpr OpenedView kViews[] = {
    {"zoom24", "main3", "puzz24", Opens::ByClick, "puzzlesolved20", 15, "locksymbol", 1},
    {"zoom25", "main3", "puzz25", Opens::ByClick, "puzzlesolved21", 16, "reddiamond", 1},
    {"zoom26", "main3", "puzz26", Opens::ByClick, "puzzlesolved22", 17, "coinsymbol", 1},
    {"zoom35", "main3", "puzz35", Opens::ByDrop, "hammer_hit", 26, "greenpig", 2},
    {"zoom44", "main4", "puzz44", Opens::ByDrop, "screwdriver_hit", 30, "redbook", 2},
};

// startpuzz24 ... startpuzz26, startpuzz35, startpuzz44
void startOpened(GameMc2& g, const OpenedView& v, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag(v.doneFlag)) return showLastFrame(clip);
    if (v.opens == Opens::ByClick) g.Click_Movefun(clip, clip, v.doneFlag, "a1", "bankclick");
}

// stoppuzz24 ... stoppuzz26, stoppuzz35, stoppuzz44
void stopOpened(GameMc2& g, const OpenedView& v, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    g.offerReward(clip->child("mc"), v.picture, v.taken, v.reg);
}

void enterOpenedView(GameMc2& g, const char* view) {
    for (const OpenedView& v : kViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        bindFirstAndLast(
            g.child(v.clip), [&g, &v](const rt::ClipPtr& c) { startOpened(g, v, c); },
            [&g, &v](const rt::ClipPtr& c) { stopOpened(g, v, c); });
        return;
    }
}

}  // namespace

void zoom24Handler(GameMc2& g) { enterOpenedView(g, "zoom24"); }
void zoom25Handler(GameMc2& g) { enterOpenedView(g, "zoom25"); }
void zoom26Handler(GameMc2& g) { enterOpenedView(g, "zoom26"); }
void zoom35Handler(GameMc2& g) { enterOpenedView(g, "zoom35"); }
void zoom44Handler(GameMc2& g) { enterOpenedView(g, "zoom44"); }

}  // namespace wm::levels::level02
