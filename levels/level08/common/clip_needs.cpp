// Stateful clips wait at "s1" on frame 1 and open by "p1" on frame 2 to their last frame, where
// what they held lies: their rows (common/view_clips.cpp) say which; staged clips stop at "s1",
// "s2", "s3" and move on by "p1" and "p2". The buttons of zoom4, zoom17 and zoom19 carry their
// numbers, by which their clues name them.
#include "levels/level08/common/clip_needs.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level08/common/need_parts.h"
#include "levels/level08/common/view_clips.h"
#include "levels/level08/tables/puzzles/puzzle_rows.h"

namespace wm::levels::level08 {

namespace {

using namespace need_parts;
using kit::ClipRole;

#define OPENS(name) {.path = name, .frames = 3, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = ClipRole::DropTarget}
#define ITEM(name) {.path = name, .on = kEnd, .role = ClipRole::Pickup}

constexpr ClipNeed kM1zoom2[] = {{.path = "m1zoom2", .role = ClipRole::Pickup}};
constexpr ClipNeed kM1zoom4[] = {OPENS("m1zoom4"),
                                 {.path = "m1zoom4/n", .count = 7, .on = kFirst, .role = ClipRole::Button, .numberWords = true},
                                 ITEM("m1zoom4/obj1")};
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
constexpr ClipNeed kM2zoom17[] = {
    OPENS("m2zoom17"),
    {.path = "m2zoom17/n", .count = 12, .frames = 2, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button, .numberWords = true},
    ITEM("m2zoom17/obj1"),
};
constexpr ClipNeed kM2zoom19[] = {OPENS("m2zoom19"),
                                  {.path = "m2zoom19/n", .count = 2, .on = kFirst, .role = ClipRole::Button, .numberWords = true},
                                  ITEM("m2zoom19/obj1")};
constexpr ClipNeed kM3zoom24[] = {{.path = "m3zoom24", .role = ClipRole::Pickup}};
constexpr ClipNeed kM3zoom27[] = {{.path = "m3zoom27", .role = ClipRole::Pickup}};
// three sockets at "s1" (each filled by "p1"), three switches at "s2", the puzzle box at "s3"
constexpr ClipNeed kM3zoom31[] = {
    {.path = "m3zoom31", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4},
     .role = ClipRole::DropTarget},
    {.path = "m3zoom31/a", .count = 3, .frames = 3, .labels = {"p1"}, .labelFrames = {2}, .on = kFirst, .w = 30, .h = 30},
    {.path = "m3zoom31/n", .count = 3, .frames = 2, .on = {2, 2}, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "m3zoom31/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
// the wire in by "p1", the switch at "s2", the light on by "p2" to the last frame
constexpr ClipNeed kM3zoom33[] = {
    {.path = "m3zoom33", .frames = 5, .labels = {"s1", "p1", "s2", "p2"}, .labelFrames = {1, 2, 3, 4}, .role = ClipRole::DropTarget},
    {.path = "m3zoom33/oc", .on = {3, 3}, .role = ClipRole::Button},
};
constexpr ClipNeed kM3zoom34[] = {
    {.path = "m3zoom34", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "m3zoom34/oc", .on = kFirst, .role = ClipRole::Button},
    {.path = "m3zoom34/N", .count = 14, .frames = 7, .on = {2, 2}, .w = 36, .h = 36, .role = ClipRole::Button},
    {.path = "m3zoom34/skip_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Skip"},
    {.path = "m3zoom34/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
// each card's cover (its face hidden on frame 1, shown on frame 2), named by the memory's table
constexpr ClipNeed kCover{.frames = 2, .w = 30, .h = 30};
constexpr ClipNeed kM4zoom39[] = {
    {.path = "m4zoom39", .frames = 4, .labels = {"s1", "s2", "p1", "s3"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "m4zoom39/N", .count = 15, .frames = 5, .on = {2, 2}, .w = 36, .h = 36, .role = ClipRole::Button},
    {.path = "m4zoom39/skip_btn", .on = {2, 2}, .role = ClipRole::Button, .words = "Skip"},
    {.path = "m4zoom39/obj1", .on = {4, 4}, .role = ClipRole::Pickup},
};
// the puzzle box: the maze at "s1", frame 3 plays on to the opened box at "s2", "p2" takes the
// sticker to "s3"
constexpr ClipNeed kZ33puz[] = {
    {.path = "z33puz", .frames = 6, .labels = {"s1", "s2", "p2", "s3"}, .labelFrames = {1, 4, 5, 6}},
    {.path = "z33puz/n", .count = 72, .frames = 4, .on = kFirst, .w = 16, .h = 16},
    {.path = "z33puz/R", .count = 4, .on = kFirst, .w = 30, .h = 30, .role = ClipRole::Button},
    {.path = "z33puz/skip_btn", .on = kFirst, .role = ClipRole::Button, .words = "Skip"},
    {.path = "z33puz/oc", .on = {4, 4}, .role = ClipRole::Button},
};

struct Named {
    const char* clip;
    std::span<const ClipNeed> needs;
};

constexpr Named kNeeds[] = {
    {"m1zoom2", kM1zoom2},   {"m1zoom4", kM1zoom4},   {"m1zoom10", kM1zoom10}, {"m1zoom11", kM1zoom11},
    {"m2zoom14", kM2zoom14}, {"m2zoom15", kM2zoom15}, {"m2zoom17", kM2zoom17}, {"m2zoom19", kM2zoom19},
    {"m3zoom24", kM3zoom24}, {"m3zoom27", kM3zoom27}, {"m3zoom31", kM3zoom31}, {"m3zoom33", kM3zoom33},
    {"m3zoom34", kM3zoom34}, {"m4zoom39", kM4zoom39}, {"z33puz", kZ33puz},
};

constexpr ClipNeed kOpens = OPENS(nullptr);
constexpr ClipNeed kItem = ITEM(nullptr);

// A row's clip and the children its rewards lie in; an item close-up's clip a click opens is no
// place where an item is used.
std::vector<ClipNeed> rowNeeds(const kit::StatefulClip& row) {
    kit::StatefulArt art{.clip = kOpens, .reward = kItem};
    if (row.opens == kit::Opens::ByClick && std::string_view(row.view).starts_with("iner"))
        art.clip->role = ClipRole::ByName;
    std::vector<ClipNeed> v;
    for (const SceneNeeds& n : kit::statefulNeeds({&row, 1}, art)) v.insert(v.end(), n.clips.begin(), n.clips.end());
    return v;
}

// Every view clip's needs by its name: its own above, else its row's; the memory's cards' covers
// from its table.
const std::map<std::string_view, std::vector<ClipNeed>>& allNeeds() {
    static const std::map<std::string_view, std::vector<ClipNeed>> made = [] {
        std::map<std::string_view, std::vector<ClipNeed>> m;
        for (const Named& n : kNeeds) m[n.clip].assign(n.needs.begin(), n.needs.end());
        for (const kit::StatefulClip& row : statefulClips().rows) m.try_emplace(row.clip, rowNeeds(row));
        static std::deque<std::string> covers;
        const kit::ShuffleMemoryTable& t = memory34();
        for (size_t k = 1; k < t.memory.faces.size(); ++k) {
            covers.push_back(std::string(t.name) + "/" + t.cardStem + std::to_string(k) + "/" + t.cover);
            ClipNeed& cover = m[t.name].emplace_back(kCover);
            cover.path = covers.back().c_str();
        }
        return m;
    }();
    return made;
}

}  // namespace

std::span<const kit::ClipNeed> clipNeeds(const char* clip) {
    const auto at = allNeeds().find(clip);
    return at == allNeeds().end() ? std::span<const kit::ClipNeed>{} : at->second;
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
