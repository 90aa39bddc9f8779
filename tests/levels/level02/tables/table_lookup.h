// Look-ups over level 2's tables that the consistency tests share.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "levels/level02/tables/level_tables.h"

namespace wm::levels::level02::lookup {

// Spells out the label ranges: a row whose last is 0 stands for its bare stem, while a stem "a"
// with 1 to 3 gives "a1", "a2" and "a3", both ends included.
inline std::vector<std::string> allLabels() {
    std::vector<std::string> out;
    for (const kit::LabelRange& r : labelTable()) {
        if (r.last == 0) {
            out.emplace_back(r.stem);
            continue;
        }
        for (int n = r.first; n <= r.last; ++n) out.push_back(r.stem + std::to_string(n));
    }
    return out;
}

inline bool isLabel(const std::string& label) {
    // Built at the first call and kept, since the tests ask for many labels.
    static const std::vector<std::string> labels = allLabels();
    for (const std::string& l : labels)
        if (l == label) return true;
    return false;
}

inline bool isFlag(const std::string& name) {
    // Holds std::string copies so that names are compared by their text and not by their pointers.
    static const std::set<std::string> flags(progressFlags().begin(), progressFlags().end());
    return flags.count(name) > 0;
}

// A picture a player can hold: an entry of the item table with a taken flag.
inline bool isItem(int picture) {
    // The range is tested before the index is used, and entry 0 is never an item.
    const auto items = strInventoryObject();
    return picture >= 1 && picture < static_cast<int>(items.size()) && items[picture].takenFlag;
}

inline bool hasCloseUp(int picture) {
    const std::string id = "i" + std::to_string(picture);
    for (const kit::CloseUp& c : closeUps())
        if (id == c.item) return true;
    return false;
}

// Turns "i12" into 12. Anything but an 'i' followed by digits alone, such as "i", "x3" or "i1a",
// gives 0, which isItem() refuses.
inline int pictureOf(const std::string& itemId) {
    if (itemId.size() < 2 || itemId[0] != 'i') return 0;
    for (size_t i = 1; i < itemId.size(); ++i)
        if (itemId[i] < '0' || itemId[i] > '9') return 0;
    return std::stoi(itemId.substr(1));
}

}  // namespace wm::levels::level02::lookup
