// Pressing an item in the bar, dragging it and letting go over a scene.
#include "kit/game/game_mc.h"
#include "runtime/display/class_registry.h"
#include "runtime/display/stage.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

namespace {

// Reads the number out of an item id: "i12" gives 12, while "key" or "i1x" gives 0, meaning no
// picture. The check on n comes before the multiplication, so the int cannot overflow on a long
// run of digits.
int pictureOf(const std::string& itemId) {
    if (itemId.size() < 2 || itemId[0] != 'i') return 0;
    int n = 0;
    for (size_t i = 1; i < itemId.size(); ++i) {
        if (itemId[i] < '0' || itemId[i] > '9' || n > 100000) return 0;
        n = n * 10 + (itemId[i] - '0');
    }
    return n;
}

}  // namespace

// Begins a press on a bar slot. It notes the slot's clip in globalMc and the item's picture in
// pressedPicture_, then either opens the item's close-up or starts dragging a clip made for it.
// clicked blocks a second press until upFun or upFun1 clears it.
void GameMc::downFun(rt::Event& e) {
    // the level whose back arrow clears its drawing clears it on every press too, pressed or not
    if (dispatch_.backHook == BackHook::ResetFun1) resetFun1();
    if (clicked || !thisAccess) return;
    rt::ClipPtr slot = e.currentTarget;
    const int k = slot ? InventoryBar::slotNumber(slot->name()) : 0;
    if (k == 0 || !bar_.slot(k).placed) return;
    const Slot& s = bar_.slot(k);

    if (rt::ClipPtr txt = child("txtObject")) txt->setText(itemName(s.frame));
    godown();
    globalMc = slot;
    pressedPicture_ = s.frame;
    clicked = true;
    // The last child is drawn on top, so the pressed slot is not covered by its neighbours.
    if (mcContainer_ && slot->parent() == mcContainer_.get())
        mcContainer_->setChildIndex(slot, mcContainer_->numChildren() - 1);
    resetFun2();  // level 7: every press forgets the line drawing, before a close-up or a drag

    for (const CloseUp& cu : tables_.closeUps) {
        if (s.strName != cu.item) continue;
        const std::string here = thisAccess->currentLabel();
        // From a label starting with "iner", or when the close-up's label is absent, the press
        // ends here with nothing dragged, and the release only resets it.
        if (here.rfind("iner", 0) == 0 || !thisAccess->hasLabel(cu.label)) return;
        lastFrame = here;
        bar_.slot(k).visible = false;
        syncSlot(k);
        lastobj = slot->name();
        goTo(cu.label);
        if (form_.family == Family::C) fade();  // family C covers every change of view
        return;
    }

    rt::ClipPtr drag = rt::createByName(form_.dragClipClass, thisAccess->package());
    if (!drag) {
        warn(std::string("no drag clip class \"") + form_.dragClipClass + "\" in the package");
        return;
    }
    // The slot is hidden only once the drag clip exists, so a missing class leaves the item
    // visible in the bar.
    bar_.slot(k).visible = false;
    syncSlot(k);
    // An id such as "i12" picks frame 12; an id without a number falls back to the slot's own
    // frame.
    drag->gotoAndStop(pictureOf(s.strName) > 0 ? pictureOf(s.strName) : s.frame);
    rt::Stage& stage = platform().stage;
    // The clip becomes a child of the root, so the pointer is converted to the root's coordinates
    // first.
    const rt::Point at = stage.root()->globalToLocal(stage.pointer());
    drag->setX(at.x);
    drag->setY(at.y);
    stage.root()->addChild(drag);
    stage.startDrag(drag);
    movieMc1 = drag;
}

// Ends a press by offering the item to the drop rules. If none takes it, removeobj2 shows the slot
// again and slotHome puts its clip back. When a rule has acted without ending the drop, the drag
// clip is already gone and removeobj2 does nothing.
void GameMc::upFun(rt::Event&) {
    if (!clicked) return;
    if (rt::ClipPtr txt = child("txtObject")) txt->setText("");
    clicked = false;
    const bool taken = pressedSlot() != 0 && movieMc1 &&
                       runDropRules(tables_.dropRules, form_, pressedPicture_, *this);
    if (!taken) {
        removeobj2();
        slotHome();
    }
}

// The pointer left the stage mid-drag: the item goes back as if dropped on nothing.
void GameMc::upFun1(rt::Event&) {
    if (!clicked) return;
    if (rt::ClipPtr txt = child("txtObject")) txt->setText("");
    clicked = false;
    removeobj2();
    slotHome();
}

// Takes the drag clip away but leaves the slot as it is, which is what a rule that accepted the
// item needs. Clearing movieMc1 makes a second call harmless.
void GameMc::removeobj() {
    if (!movieMc1) return;
    if (shell_) platform().stage.stopDrag();
    movieMc1->removeFromParent();
    movieMc1 = nullptr;
}

void GameMc::removeobj2() {
    if (!movieMc1) return;
    // The slot must be found before anything else changes the bar; it is looked up by picture, not
    // assumed to be the one pressed.
    if (const int k = pressedSlot()) {
        bar_.slot(k).visible = true;
        syncSlot(k);
    }
    removeobj();
}

// The slot that holds the pressed item now: a delayed step may have packed the bar mid-drag.
int GameMc::pressedSlot() const {
    if (pressedPicture_ == 0) return 0;
    const int pressed = globalMc ? InventoryBar::slotNumber(globalMc->name()) : 0;
    // The pressed slot is trusted only while it still holds the same picture. If the item was
    // pressed in slot 4 and packing moved it to slot 3, the search below returns 3.
    if (pressed && bar_.slot(pressed).placed && bar_.slot(pressed).frame == pressedPicture_) return pressed;
    for (int k = 1; k <= InventoryBar::kSlots; ++k)
        if (bar_.slot(k).placed && bar_.slot(k).frame == pressedPicture_) return k;
    return 0;
}

// --- what the drop rules ask and do

std::string GameMc::currentScene() const { return thisAccess ? thisAccess->currentLabel() : std::string(); }

bool GameMc::clipAtLabel(const std::string& path, const std::string& label) const {
    rt::ClipPtr c = child(path);
    return c && c->currentLabel() == label;
}

bool GameMc::clipAtFrame(const std::string& path, int frame) const {
    rt::ClipPtr c = child(path);
    return c && c->currentFrame() == frame;
}

// False once removeobj has cleared movieMc1, so after one rule has used the drag clip no later
// rule can match the same drop.
bool GameMc::dragOverlaps(const std::string& path) const {
    rt::ClipPtr c = child(path);
    return c && movieMc1 && c->hitTestObject(*movieMc1);
}

void GameMc::hideSlot() {
    if (const int k = pressedSlot()) {
        bar_.slot(k).visible = false;
        syncSlot(k);
    }
}

// Once placed is false, pressedSlot no longer finds this slot, so hideSlot has to be called before
// freeSlot.
void GameMc::freeSlot() {
    if (const int k = pressedSlot()) bar_.slot(k).placed = false;
}

// Goes by the clip that was pressed and not by pressedSlot, so it still works after freeSlot. The
// position arrays are indexed by slot number, and posYarray must be as long as posXarray.
void GameMc::slotHome() {
    if (!globalMc) return;
    const int k = InventoryBar::slotNumber(globalMc->name());
    if (k == 0 || k >= static_cast<int>(posXarray.size())) return;
    globalMc->setX(posXarray[k]);
    globalMc->setY(posYarray[k]);
}

// A missing clip or label is passed over, so a rule may name a child that the current scene does
// not have.
void GameMc::playFrom(const std::string& path, const std::string& label) {
    rt::ClipPtr c = child(path);
    if (c && c->hasLabel(label)) c->gotoAndPlay(label);
}

void GameMc::playFromFrame(const std::string& path, int frame) {
    if (rt::ClipPtr c = child(path)) c->gotoAndPlay(frame);
}

void GameMc::stopAt(const std::string& path, const std::string& label) {
    rt::ClipPtr c = child(path);
    if (c && c->hasLabel(label)) c->gotoAndStop(label);
}

void GameMc::stopAtFrame(const std::string& path, int frame) {
    if (rt::ClipPtr c = child(path)) c->gotoAndStop(frame);
}

void GameMc::setAlpha(const std::string& path, double alpha) {
    if (rt::ClipPtr c = child(path)) c->setAlpha(alpha);
}

void GameMc::setVisible(const std::string& path, bool visible) {
    if (rt::ClipPtr c = child(path)) c->setVisible(visible);
}

void GameMc::leaveFor(const std::string& label) { goTo(label); }

}  // namespace wm::kit
