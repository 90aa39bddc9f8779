#include "levels/level02/views_b/pair_matching.h"

#include <algorithm>

namespace wm::levels::level02 {

namespace {

constexpr PairGroup kGroups[] = {
    {{"n6", "n4"}, "s1", "k1"},
    {{"n1", "n7"}, "s2", "k2"},
    {{"n3", "n10"}, "s3", "k3"},
    {{"n8", "n9", "n11"}, "s4", "k4"},
    {{"n5", "n2"}, "s5", "k5"},
};

constexpr int kMostPresses = 3;

int sizeOf(const PairGroup& g) {
    int n = 0;
    while (n < 3 && g.buttons[n]) ++n;
    return n;
}

// The text is the group's names joined in some order. Names all begin with "n", so the joined
// text splits back into its presses one way only.
bool spells(const PairGroup& g, const std::string& text) {
    std::array<std::string, 3> names;
    const int n = sizeOf(g);
    for (int i = 0; i < n; ++i) names[i] = g.buttons[i];
    std::sort(names.begin(), names.begin() + n);
    do {
        std::string joined;
        for (int i = 0; i < n; ++i) joined += names[i];
        if (joined == text) return true;
    } while (std::next_permutation(names.begin(), names.begin() + n));
    return false;
}

}  // namespace

std::span<const PairGroup> puzz32Groups() { return kGroups; }

PairPress pressPair(int& count, std::string& text, std::string_view button) {
    text += button;
    ++count;
    for (int i = 0; i < static_cast<int>(std::size(kGroups)); ++i) {
        if (sizeOf(kGroups[i]) != count || !spells(kGroups[i], text)) continue;
        count = 0;
        text.clear();
        return {PairPress::Matched, i};
    }
    if (count < kMostPresses) return {};
    count = 0;
    text.clear();
    return {PairPress::Missed};
}

}  // namespace wm::levels::level02
