#include "levels/level10/tables/back_frames.h"

#include <cstdlib>
#include <cstring>

namespace wm::levels::level10 {

namespace {

// Runs of close views by the room they are spots of; zoom44 is a closer look inside zoom43, and
// zoom62 to zoom67 belong to room 2.
struct BackRun {
    int first, last;
    const char* back;
};

constexpr BackRun kRuns[] = {
    {1, 7, "main1"},   {8, 24, "main2"},  {25, 25, "main3"}, {26, 39, "main4"}, {40, 43, "main5"},
    {44, 44, "zoom43"}, {45, 60, "main5"}, {61, 61, "main6"}, {62, 67, "main2"},
};

}  // namespace

const char* backFrameOf(const char* view) {
    if (!view || std::strncmp(view, "zoom", 4) != 0) return nullptr;
    const int n = std::atoi(view + 4);
    for (const BackRun& r : kRuns)
        if (n >= r.first && n <= r.last) return r.back;
    return nullptr;
}

}  // namespace wm::levels::level10
