// The inventory bar's state: 34 slots, each holding an item (placed) or free, shown or hidden, at
// the frame of its picture. The level class mirrors it onto the slot clips and the save object.
#pragma once

#include <array>
#include <string>

namespace wm::kit {

struct Slot {
    bool placed = false;
    bool visible = false;
    int frame = 1;        // the picture shown; a free slot keeps its last until the next game start
    std::string strName;  // the item id "i" + picture; empty on a slot that never held one
};

class InventoryBar {
public:
    static constexpr int kSlots = 34;

    int count() const { return kSlots; }
    bool valid(int k) const { return k >= 1 && k <= kSlots; }
    // Slot k, 1 to 34. Any other k is a programming error; callers test valid() first.
    Slot& slot(int k);
    const Slot& slot(int k) const;

    void clear();  // every slot free, at frame 1, hidden, no id

    // First free slot, or 0 when all 34 hold an item.
    int checkEmpyplace() const;
    // First slot showing the picture (free slots included), or 0.
    int findPicture(int picture) const;

    // Packs the bar towards slot 1, moving each item after the first free slot down by one, up to
    // the next free slot. A hidden item that moves stays hidden; lastobj then names its new slot.
    void rearrange(std::string& lastobj);

    // Item k leaves the bar (hidden and freed), or is shown again (and placed); then the bar is
    // packed. False when no slot shows the picture.
    bool visiblefalse(int picture, std::string& lastobj);
    bool visibletrue(int picture, std::string& lastobj);

    static std::string slotName(int k) { return "i" + std::to_string(k); }
    // "i12" -> 12; 0 for anything that is not a slot name.
    static int slotNumber(const std::string& name);

private:
    std::array<Slot, kSlots + 1> slots_{};  // [0] unused
};

}  // namespace wm::kit
