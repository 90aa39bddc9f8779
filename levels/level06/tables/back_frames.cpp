/*
 * Turns a close view's label into the room it returns to, by reading the number after "zoom" and
 * finding its inclusive range: "zoom60" gives "main5", "zoom68" nullptr.
 */
#include "levels/level06/tables/back_frames.h"

#include <charconv>

namespace wm::levels::level06 {

namespace {

struct BackRange {
    int first, last;
    const char* room;
};

constexpr BackRange kBacks[] = {
    {1, 8, "main1"},   {9, 20, "main2"},  {21, 37, "main3"}, {38, 53, "main4"}, {54, 56, "main5"},
    {57, 58, "main6"}, {59, 60, "main5"}, {61, 61, "main6"}, {62, 67, "main2"},
};

}  // namespace

const char* backFrameOf(std::string_view label) {
    if (!label.starts_with("zoom")) return nullptr;
    int n = 0;
    const char* first = label.data() + 4;
    const char* last = label.data() + label.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // The end test rejects trailing text: "zoom12b" would otherwise read as 12.
    if (ec != std::errc{} || end != last) return nullptr;
    for (const BackRange& r : kBacks)
        if (n >= r.first && n <= r.last) return r.room;
    return nullptr;
}

}  // namespace wm::levels::level06
