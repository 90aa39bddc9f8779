/*
 * Records clues as views are entered, and runs text boxes from opening to closing. enterTextBox
 * binds openBox to a box's first frame; openBox either shows the box as already closed or has
 * armClose arm the button, whose click ends in closeBox. Scripts and listeners keep pointers to
 * the rows, so the row tables must outlive them.
 */
#include "kit/scene/clue_views.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {

constexpr const char* kCloseKey = "close";

void closeBox(GameMc& g, const TextBox& row, const rt::ClipPtr& box, const rt::ClipPtr& button) {
    if (row.closedFrame) {
        // The box stays visible after closing, so its button is disarmed first; a further click
        // must not close it again.
        disarm(button, kCloseKey);
        if (row.closedFlag) g.setFlag(row.closedFlag);
        box->gotoAndStop(row.closedFrame);
        return;
    }
    if (row.closeUnlocks) {
        box->stop();
        g.enabletrue();
    }
    if (row.closedFlag) g.setFlag(row.closedFlag);
    box->setVisible(false);
}

void armClose(GameMc& g, const TextBox& row, const rt::ClipPtr& box) {
    rt::ClipPtr button = box->child(row.closeButton);
    if (!button) return g.warn(std::string(row.clip) + " has no close button " + row.closeButton);
    if (row.closedFrame) markButton(button);
    rt::WeakClip weakBox = box, weakButton = button;
    const TextBox* r = &row;
    // The box and the button are held weakly, as the listener sits on the button, a child of the
    // box, and would otherwise keep both alive.
    armClick(button, kCloseKey, [&g, r, weakBox, weakButton] {
        if (rt::ClipPtr b = weakBox.lock()) closeBox(g, *r, b, weakButton.lock());
    });
}

// The box's first frame.
void openBox(GameMc& g, const TextBox& row, const rt::ClipPtr& box) {
    if (row.closedFrame) box->stop();
    // A box without a closedFlag never takes this branch and opens on every visit.
    if (row.closedFlag && g.flag(row.closedFlag)) {
        if (row.closedFrame)
            box->gotoAndStop(row.closedFrame);
        else
            box->setVisible(false);
        return;
    }
    // The move comes before armClose, so the button is looked up with the box on the frame where
    // the message stands.
    if (row.closedFrame && row.shownFrame) box->gotoAndStop(row.shownFrame);
    armClose(g, row, box);
}

}  // namespace

bool enterClueView(GameMc& g, std::span<const ClueView> rows, const std::string& view) {
    for (const ClueView& row : rows) {
        if (view != row.view) continue;
        // The back target is set even when the clue is not yet earned.
        if (row.back) g.backFrame = row.back;
        // Null entries are unused places. With needs "a" and "b" and only "a" set, the loop
        // returns at "b": the view counts as handled, but no clue is recorded.
        for (const char* f : row.needs)
            if (f && !g.flag(f)) return true;
        g.setFlag(row.clue);
        return true;
    }
    return false;
}

bool enterTextBox(GameMc& g, std::span<const TextBox> rows, const std::string& scene) {
    bool found = false;
    for (const TextBox& row : rows) {
        if (scene != row.scene) continue;
        // Set before the clip is looked up, so a scene whose box is absent still counts as
        // handled.
        found = true;
        rt::ClipPtr box = g.child(row.clip);
        if (!box) continue;
        const TextBox* r = &row;
        ClipStep open = [&g, r](const rt::ClipPtr& b) { openBox(g, *r, b); };
        if (!row.closedFrame) {
            bindFrame(box, 1, std::move(open));  // the box plays on
            continue;
        }
        // A box left on its closed frame by an earlier visit starts again from frame 1.
        box->gotoAndStop(1);
        bindEnds(box, std::move(open), [&g](const rt::ClipPtr& b) {
            b->stop();
            g.enabletrue();
        });
    }
    return found;
}

// closedFlag is not consulted, so a box closed for good earlier is shown again.
void showTextBox(GameMc& g, const rt::ClipPtr& box, const TextBox& row) {
    if (!box) return;
    box->setVisible(true);
    armClose(g, row, box);
}

}  // namespace wm::kit
