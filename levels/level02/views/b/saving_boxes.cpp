// zoom38: four boxes p1 to p4 that take the four saving boxes. A drop plays the box of that item
// (the drop rules); its last frame gives the item back to the bar. The boxes keep nothing: they
// stand on frame 1 at every entry, and the same item can be put in again.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr int kBoxItem[] = {0, 24, 26, 22, 27};  // the saving box each of p1 to p4 takes

// stoppuzz38p1 ... stoppuzz38p4
void stopBox(GameMc2& g, int k, const rt::ClipPtr& box) {
    box->stop();
    g.enabletrue();
    g.visibletrue(kBoxItem[k]);
}

void startpuzz38(GameMc2& g, const rt::ClipPtr& boxes) {
    boxes->stop();
    for (int k = 1; k <= 4; ++k) {
        bindFirstAndLast(boxes->child("p" + std::to_string(k)), [](const rt::ClipPtr& c) { c->stop(); },
                         [&g, k](const rt::ClipPtr& c) { stopBox(g, k, c); });
    }
}

}  // namespace

void zoom38Handler(GameMc2& g) {
    g.backFrame = "main3";
    rt::ClipPtr boxes = g.child("puzz38");
    if (!boxes) return;
    boxes->stop();
    bindFrame(boxes, 1, [&g](const rt::ClipPtr& c) { startpuzz38(g, c); });
}

}  // namespace wm::levels::level02
