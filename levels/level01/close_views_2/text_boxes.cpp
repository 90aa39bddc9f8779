// The text boxes of "zoom63" and "zoom66": nothing remembers them, so each visit shows them again.
#include "levels/level01/close_views_2/view_clips.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

// The callbacks keep the row's address, not a copy, so row must outlive the clip, as the constant
// rows of textBoxes() do.
void bindTextBox(GameMc1& game, const CloseViewTextBox& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    GameMc1* g = &game;
    const CloseViewTextBox* r = &row;
    // firsttextbox4_starffun / firsttextbox6_starffun
    bindFrame(clip, 1, [g, r](const rt::ClipPtr& box) {
        rt::ClipPtr close = box->child("clsbn");
        if (!close) {
            g->warn(std::string(r->starffun) + ": " + std::string(r->clip) + " has no close button clsbn");
            return;
        }
        close->setButtonMode(true);
        // The listener sits on the box's own child; holding the box strongly there would form a
        // cycle that keeps both alive.
        rt::WeakClip weak = box;
        close->addEventListener(rt::EventType::Click, r->fun, [g, r, weak](rt::Event&) {
            rt::ClipPtr b = weak.lock();
            if (!b) return;
            // True for "zoom63"; the box of "zoom66" is only hidden, its timeline and the input
            // lock left alone.
            if (r->stopsAndUnlocks) {
                b->stop();
                g->enabletrue();
            }
            b->setVisible(false);
        });
    });
}

}  // namespace wm::levels::level01
