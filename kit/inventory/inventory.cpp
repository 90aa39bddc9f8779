// The inventory bar on its slot clips and in the save object: rebuilding, packing, taking out.
#include "kit/game/game_mc.h"
#include "runtime/display/stage.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

namespace amf = rt::amf;
using rt::EventType;

// Null for a k outside 1 to 34, and also for a slot whose clip hideinventary did not find.
rt::ClipPtr GameMc::slotClip(int k) const { return bar_.valid(k) ? slots_[k] : nullptr; }

// Expects k from 1 to 34. State goes one way, from bar_ to the clip; a slot without a clip lives
// on in bar_ and the save only.
void GameMc::syncSlot(int k) {
    const rt::ClipPtr& c = slots_[k];
    if (!c) return;
    const Slot& s = bar_.slot(k);
    c->gotoAndStop(s.frame);  // slots never play
    c->setVisible(s.visible);
}

void GameMc::syncBar() {
    for (int k = 1; k <= InventoryBar::kSlots; ++k) syncSlot(k);
}

void GameMc::writeSlot(int k) {
    const Slot& s = bar_.slot(k);
    amf::Value list = amf::Value::array();
    // A free slot is saved as an empty array. hideinventary loads only arrays of four or more
    // entries, so such a slot comes back cleared, without its last picture.
    if (s.placed) {
        list.push(true);
        list.push(true);  // a hidden slot is still written as shown
        list.push(s.frame);
        list.push(s.strName);
    }
    sharedobj_.set("inven" + std::to_string(k), list);
}

void GameMc::restore() {
    for (int k = 1; k <= InventoryBar::kSlots; ++k) writeSlot(k);
}

// bar_ is packed first, because the clips and the save are both written from it. Packing can shift
// many slots, so all are rewritten.
void GameMc::rearrange() {
    bar_.rearrange(lastobj);
    syncBar();
    restore();
}

void GameMc::visiblefalse(int picture) {
    if (bar_.visiblefalse(picture, lastobj)) {
        syncBar();
        restore();
    }
}

void GameMc::visibletrue(int picture) {
    if (bar_.visibletrue(picture, lastobj)) {
        syncBar();
        restore();
    }
}

void GameMc::multiUseStep(int picture, std::initializer_list<const char*> useFlags) {
    // Stays false when the list is empty or holds only nulls, so the item is then shown, not
    // removed. One unset flag among several also shows it.
    bool all = false;
    for (const char* f : useFlags) {
        if (!f) continue;  // a row's unused entry
        if (!flag(f)) return visibletrue(picture);
        all = true;
    }
    if (all)
        visiblefalse(picture);
    else
        visibletrue(picture);
}

void GameMc::hideinventary() {
    mcContainer_ = mcContent ? mcContent->child("mcContainer") : nullptr;
    if (!mcContainer_) warn("the play screen has no mcContent/mcContainer: the bar is not shown");
    // land() sets this key once an item is in the bar; while it is absent, the loop below writes
    // empty arrays for the slots.
    const bool fresh = !sharedobj_.has("saved");
    // Index 0 is filler, so that slot k's position stands at index k; a missing clip adds 0 for
    // the same reason.
    posXarray.assign(1, 0);
    posYarray.assign(1, 0);
    bar_.clear();
    for (int k = 1; k <= InventoryBar::kSlots; ++k) {
        Slot& s = bar_.slot(k);
        const std::string key = "inven" + std::to_string(k);
        const amf::Value saved = sharedobj_.get(key);
        if (fresh) {
            sharedobj_.set(key, amf::Value::array());
        } else if (saved.isArray() && saved.size() >= 4) {
            s.placed = saved.at(0).boolOr(false);
            s.visible = saved.at(1).boolOr(false);
            s.frame = static_cast<int>(saved.at(2).numberOr(1));
            s.strName = saved.at(3).stringOr("");
        }
        rt::ClipPtr c = mcContainer_ ? mcContainer_->child(InventoryBar::slotName(k)) : nullptr;
        slots_[k] = c;
        posXarray.push_back(c ? c->x() : 0);
        posYarray.push_back(c ? c->y() : 0);
        if (!c) continue;
        syncSlot(k);
        c->setMouseChildren(false);
        c->setButtonMode(true);
        c->addEventListener(EventType::MouseDown, this, "downFun", [this](rt::Event& e) { downFun(e); });
    }
    // a bar saved with holes in it would break the packed order every removal relies on
    bar_.rearrange(lastobj);
    // The loop synced each slot before packing, so the clips are set again.
    syncBar();
    if (!fresh) restore();

    const rt::ClipPtr& root = platform().stage.root();
    // the stage's listeners are this level's own: another level's of the same names are others
    root->addEventListener(EventType::PointerLeave, this, "upFun1", [this](rt::Event& e) { upFun1(e); });
    root->addEventListener(EventType::MouseUp, this, "upFun", [this](rt::Event& e) { upFun(e); });
    if (thisAccess)
        thisAccess->addEventListener(EventType::MouseUp, this, "upFun", [this](rt::Event& e) { upFun(e); });
}

}  // namespace wm::kit
