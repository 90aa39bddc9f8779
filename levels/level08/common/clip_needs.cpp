// Stateful clips wait at "s1" on frame 1 and open by "p1" on frame 2 to their last frame, where
// what they held lies; staged clips stop at "s1", "s2", "s3" and move on by "p1" and "p2". The
// buttons of zoom4, zoom17 and zoom19 carry their numbers, by which their clues name them.
#include "levels/level08/common/clip_needs.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level08/common/need_parts.h"

namespace wm::levels::level08 {

namespace {

using namespace need_parts;
using kit::ClipRole;

#define OPENS(name) {.path = name, .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = ClipRole::DropTarget}
#define ITEM(name) {.path = name, .on = kEnd, .role = ClipRole::Pickup}

constexpr ClipNeed kM1zoom1[] = {OPENS("m1zoom1"), ITEM("m1zoom1/obj1"), ITEM("m1zoom1/a1"),
                                 ITEM("m1zoom1/a2")};
constexpr ClipNeed kM1zoom2[] = {{.path = "m1zoom2", .role = ClipRole::Pickup}};
constexpr ClipNeed kM1zoom3[] = {OPENS("m1zoom3"), ITEM("m1zoom3/obj1")};
constexpr ClipNeed kM1zoom4[] = {OPENS("m1zoom4"),
                                 {.path = "m1zoom4/n", .count = 7, .on = kFirst, .role = ClipRole::Button, .numberWords = true},
                                 ITEM("m1zoom4/obj1")};
constexpr ClipNeed kM1zoom5[] = {OPENS("m1zoom5"), ITEM("m1zoom5/obj1")};
constexpr ClipNeed kM1zoom6[] = {OPENS("m1zoom6"), ITEM("m1zoom6/obj1")};
constexpr ClipNeed kM1zoom8[] = {OPENS("m1zoom8")};
constexpr ClipNeed kM1zoom9[] = {OPENS("m1zoom9"), ITEM("m1zoom9/obj1")};
// the lamp: dark at "s1", its switch at "s2", lit at "s3"
constexpr ClipNeed kM1zoom10[] = {
    {.path = "m1zoom10", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5}, .role = ClipRole::DropTarget},
    {.path = "m1zoom10/oc", .on = {3, 3}, .role = ClipRole::Button},
};
constexpr ClipNeed kM1zoom11[] = {
    {.path = "m1zoom11", .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}},
    {.path = "m1zoom11/n", .count = 9, .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "m1zoom11/n0", .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "m1zoom11/k", .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button, .words = "OK"},
    {.path = "m1zoom11/c", .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button, .words = "C"},
    {.path = "m1zoom11/txtbox", .text = true, .on = kFirst},
};
constexpr ClipNeed kM2zoom12[] = {OPENS("m2zoom12"), ITEM("m2zoom12/obj1")};
constexpr ClipNeed kM2zoom14[] = {
    OPENS("m2zoom14"),
    {.path = "m2zoom14/a", .count = 13, .on = kFirst, .w = 24, .h = 24},
    ITEM("m2zoom14/obj1"),
};
// the tiles at "s2", the nutcracker and two pieces at "s3"
constexpr ClipNeed kM2zoom15[] = {
    {.path = "m2zoom15", .frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 4, 5},
     .role = ClipRole::DropTarget},
    {.path = "m2zoom15/N", .count = 25, .frames = 20, .on = {3, 3}, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "m2zoom15/obj1", .on = {5, 5}, .role = ClipRole::Pickup},
    {.path = "m2zoom15/a10", .on = {5, 5}, .role = ClipRole::Pickup},
    {.path = "m2zoom15/a11", .on = {5, 5}, .role = ClipRole::Pickup},
};
constexpr ClipNeed kM2zoom16[] = {OPENS("m2zoom16"), ITEM("m2zoom16/obj1")};
constexpr ClipNeed kM2zoom17[] = {
    OPENS("m2zoom17"),
    {.path = "m2zoom17/n", .count = 12, .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button, .numberWords = true},
    ITEM("m2zoom17/obj1"),
};
constexpr ClipNeed kM2zoom18[] = {OPENS("m2zoom18"), ITEM("m2zoom18/obj1"),
                                  ITEM("m2zoom18/a6"), ITEM("m2zoom18/a7")};
constexpr ClipNeed kM2zoom19[] = {OPENS("m2zoom19"),
                                  {.path = "m2zoom19/n", .count = 2, .on = kFirst, .role = ClipRole::Button, .numberWords = true},
                                  ITEM("m2zoom19/obj1")};
constexpr ClipNeed kM2zoom20[] = {OPENS("m2zoom20"), ITEM("m2zoom20/obj1")};
constexpr ClipNeed kM3zoom23[] = {OPENS("m3zoom23"), ITEM("m3zoom23/a3"), ITEM("m3zoom23/a4")};
constexpr ClipNeed kM3zoom24[] = {{.path = "m3zoom24", .role = ClipRole::Pickup}};
constexpr ClipNeed kM3zoom25[] = {OPENS("m3zoom25")};
constexpr ClipNeed kM3zoom26[] = {OPENS("m3zoom26"), ITEM("m3zoom26/obj1"), ITEM("m3zoom26/a8"), ITEM("m3zoom26/a9")};
constexpr ClipNeed kM3zoom27[] = {{.path = "m3zoom27", .role = ClipRole::Pickup}};
constexpr ClipNeed kM3zoom28[] = {OPENS("m3zoom28"), ITEM("m3zoom28/obj1")};
constexpr ClipNeed kM3zoom29[] = {OPENS("m3zoom29"), ITEM("m3zoom29/obj1")};
constexpr ClipNeed kM3zoom30[] = {OPENS("m3zoom30"), ITEM("m3zoom30/obj1")};
// three sockets at "s1" (each filled by "p1"), three switches at "s2", the puzzle box at "s3"
constexpr ClipNeed kM3zoom31[] = {
    {.path = "m3zoom31", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4},
     .role = ClipRole::DropTarget},
    {.path = "m3zoom31/a", .count = 3, .frames = 3, .labels = {"p1"}, .labelFrames = {2}, .on = kFirst, .w = 30, .h = 30},
    {.path = "m3zoom31/n", .count = 3, .frames = 2, .on = {2, 2}, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "m3zoom31/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
constexpr ClipNeed kM3zoom32[] = {OPENS("m3zoom32")};
// the wire in by "p1", the switch at "s2", the light on by "p2" to the last frame
constexpr ClipNeed kM3zoom33[] = {
    {.path = "m3zoom33", .frames = 5, .labels = {"s1", "p1", "s2", "p2"}, .labelFrames = {1, 2, 3, 4}, .role = ClipRole::DropTarget},
    {.path = "m3zoom33/oc", .on = {3, 3}, .role = ClipRole::Button},
};
constexpr ClipNeed kM3zoom34[] = {
    {.path = "m3zoom34", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "m3zoom34/oc", .on = kFirst, .role = ClipRole::Button},
    {.path = "m3zoom34/N", .count = 14, .frames = 7, .on = {2, 2}, .w = 36, .h = 36, .role = ClipRole::Button},
    // each card's cover: its face hidden on frame 1, shown on frame 2
    {.path = "m3zoom34/N1/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N2/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N3/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N4/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N5/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N6/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N7/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N8/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N9/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N10/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N11/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N12/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N13/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/N14/mc", .frames = 2, .w = 30, .h = 30},
    {.path = "m3zoom34/skip_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Skip"},
    {.path = "m3zoom34/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
constexpr ClipNeed kM4zoom38[] = {OPENS("m4zoom38"), ITEM("m4zoom38/obj1")};
constexpr ClipNeed kM4zoom39[] = {
    {.path = "m4zoom39", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "m4zoom39/N", .count = 15, .frames = 5, .on = {2, 2}, .w = 36, .h = 36, .role = ClipRole::Button},
    {.path = "m4zoom39/skip_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Skip"},
    {.path = "m4zoom39/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
constexpr ClipNeed kM4zoom40[] = {OPENS("m4zoom40"), ITEM("m4zoom40/obj1")};

struct Named {
    const char* clip;
    std::span<const ClipNeed> needs;
};

constexpr Named kNeeds[] = {
    {"m1zoom1", kM1zoom1},   {"m1zoom2", kM1zoom2},   {"m1zoom3", kM1zoom3},   {"m1zoom4", kM1zoom4},
    {"m1zoom5", kM1zoom5},   {"m1zoom6", kM1zoom6},   {"m1zoom8", kM1zoom8},   {"m1zoom9", kM1zoom9},
    {"m1zoom10", kM1zoom10}, {"m1zoom11", kM1zoom11}, {"m2zoom12", kM2zoom12}, {"m2zoom14", kM2zoom14},
    {"m2zoom15", kM2zoom15}, {"m2zoom16", kM2zoom16}, {"m2zoom17", kM2zoom17}, {"m2zoom18", kM2zoom18},
    {"m2zoom19", kM2zoom19}, {"m2zoom20", kM2zoom20}, {"m3zoom23", kM3zoom23}, {"m3zoom24", kM3zoom24},
    {"m3zoom25", kM3zoom25}, {"m3zoom26", kM3zoom26}, {"m3zoom27", kM3zoom27}, {"m3zoom28", kM3zoom28},
    {"m3zoom29", kM3zoom29}, {"m3zoom30", kM3zoom30}, {"m3zoom31", kM3zoom31}, {"m3zoom32", kM3zoom32},
    {"m3zoom33", kM3zoom33}, {"m3zoom34", kM3zoom34}, {"m4zoom38", kM4zoom38}, {"m4zoom39", kM4zoom39},
    {"m4zoom40", kM4zoom40},
};

}  // namespace

std::span<const kit::ClipNeed> clipNeeds(const char* clip) {
    for (const Named& n : kNeeds)
        if (std::string_view(n.clip) == clip) return n.needs;
    return {};
}

std::span<const kit::ClipNeed> thumbNeeds(const char* clip) {
    static std::map<std::string, std::vector<kit::ClipNeed>> made;
    auto [at, fresh] = made.try_emplace(clip);
    if (fresh) {
        for (const kit::ClipNeed& n : clipNeeds(clip)) {
            const bool top = std::string_view(n.path) == clip;
            if (!top && n.role != ClipRole::Pickup) continue;
            kit::ClipNeed small = n;
            if (!top) small.w = small.h = 14;
            at->second.push_back(small);
        }
    }
    return at->second;
}

}  // namespace wm::levels::level08
