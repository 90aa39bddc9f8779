// The clips each close view of "zoom34" to "zoom67" fetches, with the frames and stage labels its
// callbacks count on: a restored clip is sent to its last frame, so each last stage stands there;
// a drop target waits at "a" on frame 1; dials rest on frames 1 to 10.
#include "levels/level01/views/b/views_b_needs.h"

#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "levels/level01/common/control_words.h"
#include "levels/level01/common/need_parts.h"
#include "levels/level01/puzzles/puzzle_rows.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"
#include "levels/level01/views/b/view_rows.h"

namespace wm::levels::level01 {

namespace {

using namespace need_parts;
using kit::ClipNeed;
using kit::SceneNeeds;

constexpr int kOpenedFrames = 6;  // a lock's clip too
constexpr double kDialSize = 20;
// A socket's hole waits empty on frame 1 and plays its filling to its last: a place, not a dial.
constexpr const char* kHoleWords[] = {"\u25CB", "\u25CF", "\u25CF"};  // empty, full

// The ring tiles m1 to m34 (placed by ringBoard) and the ring buttons (worded by it).
constexpr ClipNeed kZoom34[] = {
    {.path = "fmain6_puz1", .frames = 10},
    {.path = "fmain6_puz1/lock1", .role = kit::ClipRole::Button, .words = "Check"},
    {.path = "fmain6_puz1/skip_btn"},
    {.path = "fmain6_puz1/oc", .on = {10, 10}},
};
constexpr ClipNeed kZoom35[] = {
    {.path = "fmain6_color1", .frames = 8},
    // the buttons are named by their number, which the order of the clue of "iner8" names
    {.path = "fmain6_color1/S", .count = 5, .frames = 4, .on = {1, 1}, .role = kit::ClipRole::Button, .numberWords = true},
    {.path = "fmain6_color1/chesld", .frames = 14, .on = {1, 1}},
    {.path = "fmain6_color1/lock1"},
    {.path = "fmain6_color1/oc", .on = {8, 8}},
};
// The chisel's two drop targets play forty frames.
constexpr ClipNeed kDust[] = {{.path = "fmain7_dust1", .frames = 40, .labels = {"a", "a1"}, .labelFrames = {1, 2}}};
constexpr ClipNeed kDoor[] = {{.path = "fmain10_door1", .frames = 40, .labels = {"a", "a1"}, .labelFrames = {1, 2}}};
constexpr ClipNeed kZoom37[] = {
    {.path = "fmain7_circle", .frames = 6, .labels = {"a", "b", "b1", "c"}, .labelFrames = {1, 2, 3, 6}},
    {.path = "fmain7_circle/i", .count = 4, .frames = 3, .on = {1, 1}, .role = kit::ClipRole::Plain, .frameWords = kHoleWords},
    {.path = "fmain7_circle/N", .count = 4, .frames = kDialFrames, .on = {2, 2}, .w = kDialSize, .h = kDialSize},
    {.path = "fmain7_circle/lock1", .on = {2, 2}},
    {.path = "fmain7_circle/oc", .on = {6, 6}},
};
// The tiles m1 to m16 are placed by tileBoard, the words that say how they move beside them; the
// hint box shows the goal once Hint is tapped (its clue).
constexpr ClipNeed kZoom46[] = {
    {.path = "fmain9_puz1", .frames = 20, .labels = {"a", "b", "b1", "c", "c1", "d"},
     .labelFrames = {1, 5, 6, 10, 11, 15}},
    {.path = "fmain9_puz1/lock1", .on = {1, 4}},
    {.path = "fmain9_puz1/skip_btn"},
    {.path = "fmain9_puz1/m", .on = {1, 4}, .role = kit::ClipRole::Button, .words = "Hint"},
    {.path = "fmain9_puz1/rules", .on = {1, 4}, .x = 250, .y = 100, .w = 240, .h = 84, .role = kit::ClipRole::Plain,
     .words = "Tap a tile next to the gap to move it there."},
    {.path = "fmain9_puz1/hint_btn", .frames = 2, .on = {1, 4}},
    {.path = "fmain9_puz1/hint_btn/clsbn", .on = {2, 2}},
    {.path = "fmain9_puz1/mc1", .on = {5, 9}},
    {.path = "fmain9_puz1/mc2", .on = {10, 14}},
    {.path = "fmain9_puz1/oc", .on = {15, 20}},
};

constexpr double kTileSize = 44, kRingTileSize = 20, kTileGap = 4, kBoardEdge = 4;

// Paths made up for numbered clips, kept in place for the needs that point at them.
const char* kept(std::string path) {
    static std::deque<std::string> paths;
    return paths.emplace_back(std::move(path)).c_str();
}

// "21 → 22 → 23 → 14 → 24 → 25 → … → 34 → 18 → 21": where a turn moves each dot, a long run of
// places in a row cut short.
std::string ringWords(std::span<const int> ring) {
    constexpr size_t kLongRun = 4;
    std::vector<std::string> steps;
    for (size_t from = 0; from < ring.size();) {
        size_t to = from + 1;
        while (to < ring.size() && ring[to] == ring[to - 1] + 1) ++to;
        for (size_t k = from; k < to; ++k) {
            if (to - from >= kLongRun && k == from + 2) {
                steps.push_back("\u2026");
                k = to - 2;
                continue;
            }
            steps.push_back(std::to_string(ring[k]));
        }
        from = to;
    }
    std::string out = "Turn: each dot one on,\n";
    for (const std::string& s : steps) out += s + " \u2192 ";
    return out + std::to_string(ring[0]);
}

// The ring tiles in rows of ten, as the clue counts them, and a button a ring.
std::vector<ClipNeed> ringBoard() {
    std::vector<ClipNeed> v(std::begin(kZoom34), std::end(kZoom34));
    const double pitch = kRingTileSize + kTileGap;
    for (int t = 1; t < static_cast<int>(kRingPuzzle.rings.start.size()); ++t)
        v.push_back({.path = kept("fmain6_puz1/m" + std::to_string(t)), .frames = 2, .on = {1, 1},
                     .x = kBoardEdge + (t - 1) % kRingTilesARow * pitch, .y = kBoardEdge + (t - 1) / kRingTilesARow * pitch,
                     .w = kRingTileSize, .h = kRingTileSize, .frameWords = kRingTileWords});
    for (int r = 1; r <= static_cast<int>(kRingPuzzle.rings.rings.size()); ++r)
        v.push_back({.path = kept("fmain6_puz1/n" + std::to_string(r)), .on = {1, 1}, .role = kit::ClipRole::Button,
                     .words = kept(ringWords(kRingPuzzle.rings.rings[static_cast<size_t>(r - 1)]))});
    return v;
}

// The sliding tiles where their cells stand.
std::vector<ClipNeed> tileBoard() {
    std::vector<ClipNeed> v(std::begin(kZoom46), std::end(kZoom46));
    const double pitch = kTileSize + kTileGap;
    for (int p = 1; p < static_cast<int>(std::size(kTileCells)); ++p) {
        const TileCell& c = kTileCells[p];
        v.push_back({.path = kept("fmain9_puz1/m" + std::to_string(p)), .frames = 16, .on = {1, 4},
                     .x = kBoardEdge + c.col * pitch, .y = kBoardEdge + c.row * pitch,
                     .w = c.cols * pitch - kTileGap, .h = kTileSize, .role = kit::ClipRole::Dial,
                     .frameWords = kSlidingTileWords});
    }
    return v;
}
constexpr ClipNeed kZoom58[] = {
    {.path = "fmain11_squrehit", .frames = 6},
    {.path = "fmain11_squrehit/i", .count = 6, .frames = 3, .on = {1, 1}, .role = kit::ClipRole::Plain, .frameWords = kHoleWords},
    {.path = "fmain11_squrehit/oc", .on = {6, 6}},
};
constexpr ClipNeed kZoom60[] = {
    {.path = "fmain12_handle", .frames = 8, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 4, 5, 8}},
    {.path = "fmain12_handle/f", .on = {1, 1}},
    {.path = "fmain12_handle/mk", .on = {4, 4}},
};
constexpr ClipNeed kZoom61[] = {
    {.path = "fmain12_hole", .frames = 8, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 4, 5, 8}},
    {.path = "fmain12_hole/f"},
    {.path = "fmain12_hole/cutt"},
    {.path = "fmain12_hole/oc", .on = {8, 8}},
};
constexpr ClipNeed kZoom63[] = {
    {.path = "firsttextbox4", .w = 240, .h = 120, .words = "A note: the way out\nis behind the big door."},
    {.path = "firsttextbox4/clsbn", .w = 70, .h = 30},
};
constexpr ClipNeed kZoom65[] = {
    {.path = "fmain12_key1", .frames = 6, .labels = {"a", "a1", "b", "c"}, .labelFrames = {1, 2, 4, 6}},
    {.path = "fmain12_key1/f"},
};
constexpr ClipNeed kZoom66[] = {
    {.path = "firsttextbox6", .w = 240, .h = 120, .words = "A note: a hammer opens\nthe two small doors."},
    {.path = "firsttextbox6/clsbn", .w = 70, .h = 30},
};
constexpr ClipNeed kZoom67[] = {
    {.path = "fmain12_key2", .frames = 6, .labels = {"a", "a1", "b", "c"}, .labelFrames = {1, 2, 4, 6}},
    {.path = "fmain12_key2/f"},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom35", kZoom35}, {"zoom36", kDust},   {"zoom37", kZoom37}, {"zoom41", kClue},
    {"zoom52", kDoor},   {"zoom58", kZoom58}, {"zoom60", kZoom60}, {"zoom61", kZoom61},
    {"zoom63", kZoom63}, {"zoom65", kZoom65}, {"zoom66", kZoom66}, {"zoom67", kZoom67},
};

// Opening sounds of the locks, the cupboard, the socket and the puzzles.
constexpr const char* kSounds[] = {kSlide, kCupboardDoor, kDoorOpenGate};

}  // namespace

// Every view's back arrow (from its back target), the locks' dials and confirm buttons (the circle's
// stand on its frame 2, as its own needs say), the items lying loose and the clips a drop, a click
// or a lock opens, from the rows; then each view's own.
std::span<const SceneNeeds> closeViewNeeds2() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(backTargets(), &BackTarget::view, kBack);
        kit::addScenes(v, inGroup(closeViewScenes2(), kit::lockNeeds(dialLocks(), lockArt(kDialSize))));
        kit::addScenes(v, kit::pickupNeeds(pickupViews(), {}, {}));
        kit::addScenes(v, openedNeeds(frameClips().rows, {}, kOpenedFrames));
        kit::addScenes(v, {std::begin(kScenes), std::end(kScenes)});
        static const std::vector<ClipNeed> ring = ringBoard(), tiles = tileBoard();
        kit::addScenes(v, {{"zoom34", ring}, {"zoom46", tiles}});
        return withControlWords(std::move(v));
    }();
    return scenes;
}
std::span<const char* const> closeViewSounds2() { return kSounds; }

}  // namespace wm::levels::level01
