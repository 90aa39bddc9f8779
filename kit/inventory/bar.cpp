/*
 * Keeps the bar's items as numbered slots, counted from 1, with 0 as the answer for "none". Hiding
 * or showing a picture finds its slot, changes its marks and then runs the rearranging pass, which
 * moves later items down into a gap. The caller's lastobj is passed through so that it can follow
 * a hidden item that moves.
 */
#include "kit/inventory/bar.h"

#include <cstdio>
#include <cstdlib>

namespace wm::kit {

// A bad number ends the program, since there is no slot to return a reference to.
Slot& InventoryBar::slot(int k) {
    if (!valid(k)) {
        std::fprintf(stderr, "kit: inventory slot %d does not exist\n", k);
        std::abort();
    }
    return slots_[k];
}

const Slot& InventoryBar::slot(int k) const { return const_cast<InventoryBar*>(this)->slot(k); }

void InventoryBar::clear() {
    for (auto& s : slots_) s = Slot{};
}

int InventoryBar::checkEmpyplace() const {
    for (int k = 1; k <= kSlots; ++k)
        if (!slots_[k].placed) return k;
    return 0;
}

int InventoryBar::findPicture(int picture) const {
    for (int k = 1; k <= kSlots; ++k)
        if (slots_[k].frame == picture) return k;
    return 0;
}

void InventoryBar::rearrange(std::string& lastobj) {
    for (int k = 1; k < kSlots; ++k) {
        Slot& here = slots_[k];
        Slot& next = slots_[k + 1];
        if (here.placed) continue;
        // Two empty slots in a row end the pass.
        if (!next.placed) return;
        here.frame = next.frame;
        here.strName = next.strName;
        here.visible = next.visible;
        // A hidden item keeps its state in the new slot, so lastobj must name that one.
        if (!next.visible) lastobj = slotName(k);
        next.visible = false;
        // Frees the source, which the next round fills: with slot 2 of 3 emptied, item 3 moves to
        // 2 and slot 3 ends empty.
        next.placed = false;
        here.placed = true;
    }
}

bool InventoryBar::visiblefalse(int picture, std::string& lastobj) {
    const int k = findPicture(picture);
    if (k == 0) return false;
    slots_[k].visible = false;
    slots_[k].placed = false;
    rearrange(lastobj);
    return true;
}

bool InventoryBar::visibletrue(int picture, std::string& lastobj) {
    const int k = findPicture(picture);
    if (k == 0) return false;
    slots_[k].visible = true;
    slots_[k].placed = true;
    rearrange(lastobj);
    return true;
}

int InventoryBar::slotNumber(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'i') return 0;
    int k = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        // "i12" gives 1, then 1 * 10 + 2 = 12, which still has to lie within kSlots.
        k = k * 10 + (name[i] - '0');
    }
    return (k >= 1 && k <= kSlots) ? k : 0;
}

}  // namespace wm::kit
