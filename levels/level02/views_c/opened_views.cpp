// Clips that wait on their first frame until a drop (zoom48, zoom50, zoom51, zoom53) or a click
// (zoom57, zoom58) opens them; their last frame gives input back and hands out what lay inside.
// The drops themselves are the level's drop rules.
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_c/handlers.h"
#include "levels/level02/views_c/view_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kClickSound = "bankclick";

struct OpenedView {
    const char* view;
    const char* back;
    const char* clip;
    const char* doneFlag;   // the drop's hit flag, or the click's solved flag
    bool byClick;           // armed as a click-to-open clip playing "a1"
    int picture = 0;        // what lies in its child mc; 0: nothing
    const char* taken = nullptr;
    int reg = 1;
};

constexpr OpenedView kViews[] = {
    {"zoom48", "main4", "puzz48", "greenkey_hit", false, 33, "moneyclue", 2},
    {"zoom50", "main4", "puzz50", "pendrive_hit", false},
    {"zoom51", "main4", "puzz51", "money_hit", false},
    {"zoom53", "main5", "puzz53", "blackkey_hit1", false, 37, "money", 1},
    {"zoom57", "main5", "puzz57", "puzzlesolved42", true},
    {"zoom58", "main5", "puzz58", "puzzlesolved43", true, 43, "salotape", 1},
};

// startpuzz48, startpuzz50, startpuzz51, startpuzz53, startpuzz57, startpuzz58
void startOpened(GameMc2& g, const OpenedView& v, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag(v.doneFlag)) return showLastFrame(clip);
    if (v.byClick) g.Click_Movefun(clip, clip, v.doneFlag, "a1", kClickSound);
}

// stoppuzz48, stoppuzz50, stoppuzz51, stoppuzz53, stoppuzz57, stoppuzz58
void stopOpened(GameMc2& g, const OpenedView& v, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    if (v.picture) g.offerReward(clip->child("mc"), v.picture, v.taken, v.reg);
}

void enterOpenedView(GameMc2& g, const char* view) {
    for (const OpenedView& v : kViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        bindEnds(
            g.child(v.clip), [&g, &v](const rt::ClipPtr& c) { startOpened(g, v, c); },
            [&g, &v](const rt::ClipPtr& c) { stopOpened(g, v, c); });
        return;
    }
}

}  // namespace

void zoom48Handler(GameMc2& g) { enterOpenedView(g, "zoom48"); }
void zoom50Handler(GameMc2& g) { enterOpenedView(g, "zoom50"); }
void zoom51Handler(GameMc2& g) { enterOpenedView(g, "zoom51"); }
void zoom53Handler(GameMc2& g) { enterOpenedView(g, "zoom53"); }
void zoom57Handler(GameMc2& g) { enterOpenedView(g, "zoom57"); }
void zoom58Handler(GameMc2& g) { enterOpenedView(g, "zoom58"); }

}  // namespace wm::levels::level02
