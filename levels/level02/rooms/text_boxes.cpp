#include "levels/level02/rooms/text_boxes.h"

#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

struct TextBox {
    const char* room;
    const char* clip;
    const char* closedFlag;
    const char* clickKey;  // the button's handler: btfun, btfun2
};

constexpr TextBox kBoxes[] = {
    {"main2", "main2pop", "puzzlesolved79", "btfun"},
    {"main3", "main3pop", "puzzlesolved80", "btfun2"},
};

// startmain2pop, startmain3pop
void startBox(GameMc2& g, const TextBox& t, const rt::ClipPtr& box) {
    box->stop();
    if (g.flag(t.closedFlag)) {
        box->gotoAndStop(2);
        return;
    }
    rt::ClipPtr btn = box->child("btn");
    markButton(btn);
    rt::WeakClip wbox = box, wbtn = btn;
    armClick(btn, t.clickKey, [&g, &t, wbox, wbtn] {
        if (rt::ClipPtr b = wbtn.lock()) b->removeEventListener(rt::EventType::Click, t.clickKey);
        g.setFlag(t.closedFlag);
        if (rt::ClipPtr bx = wbox.lock()) bx->gotoAndStop(2);
    });
}

// stopmain2pop, stopmain3pop
void stopBox(GameMc2& g, const rt::ClipPtr& box) {
    box->stop();
    g.enabletrue();
}

}  // namespace

void enterTextBox(GameMc2& g, const char* room) {
    for (const TextBox& t : kBoxes) {
        if (std::string(room) != t.room) continue;
        rt::ClipPtr box = g.child(t.clip);
        if (!box) return;
        box->gotoAndStop(1);
        bindEnds(box, [&g, &t](const rt::ClipPtr& b) { startBox(g, t, b); },
                 [&g](const rt::ClipPtr& b) { stopBox(g, b); });
        return;
    }
}

}  // namespace wm::levels::level02
