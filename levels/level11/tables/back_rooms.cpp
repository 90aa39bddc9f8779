/*
 * Expands runs of view numbers into one view-and-room pair per close view, so a run such as main3,
 * 15 to 17 yields zoom15, zoom16 and zoom17. The list is built once, on first use, and backRoomOf
 * searches it from the front. Numbers that lie in no run, 18 and 73 among them, get nullptr.
 */
#include "levels/level11/tables/back_rooms.h"

#include <deque>
#include <string>
#include <vector>

namespace wm::levels::level11 {

namespace {

// The views zoom<first> to zoom<last> and their room.
struct ViewRun {
    const char* room;
    int first;
    int last;
};

constexpr ViewRun kRuns[] = {
    {"main1", 1, 14},  {"main3", 15, 17}, {"main3", 19, 29}, {"main5", 30, 30}, {"main4", 31, 39},
    {"main3", 40, 40}, {"main5", 41, 56}, {"main4", 57, 57}, {"main6", 58, 58}, {"main5", 59, 60},
    {"main6", 61, 72}, {"main7", 74, 77},
};

}  // namespace

std::span<const BackArrow> backArrows() {
    static const std::vector<BackArrow> arrows = [] {
        // A deque, because emplace_back leaves its existing strings in place; a growing vector
        // would move them, and the c_str pointers already stored in the arrows would dangle.
        // Static, because those pointers must outlive the lambda.
        static std::deque<std::string> views;
        std::vector<BackArrow> v;
        for (const ViewRun& run : kRuns)
            for (int n = run.first; n <= run.last; ++n)
                v.push_back({views.emplace_back("zoom" + std::to_string(n)).c_str(), run.room});
        return v;
    }();
    return arrows;
}

const char* backRoomOf(std::string_view label) {
    for (const BackArrow& a : backArrows())
        if (label == a.view) return a.room;
    return nullptr;
}

}  // namespace wm::levels::level11
