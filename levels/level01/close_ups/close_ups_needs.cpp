// A restored clip is sent to its last frame, so its last step (and the reward oc) stands there; a
// clip opened by a click plays "a1" from frame 2, its hit area f on the shut frame only.
#include "levels/level01/close_ups/close_ups_needs.h"

#include <iterator>
#include <string_view>
#include <vector>

#include "levels/level01/close_ups/opened_items.h"
#include "levels/level01/common/control_words.h"
#include "levels/level01/common/need_parts.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

using kit::ClipNeed;
using kit::kLastFrame;

using need_parts::kOpen;
using need_parts::kShut;

constexpr double kDialSize = 20;
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

// A clue drawn in words over the frames its picture shows; a view without a clip of its own shows
// it alone.
constexpr kit::ClipRole kWords = kit::ClipRole::Plain;
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kWords}};

// The magazine: shut at "d", open at "a", read from "a1" to "c", which stands on the last frame.
// The reading lasts a second, long enough to read its code.
constexpr ClipNeed kMagazine[] = {
    {.path = "finer2_book", .frames = 30, .labels = {"d", "d1", "a", "a1", "b", "c"},
     .labelFrames = {1, 2, 4, 5, 7, 30}, .w = 200, .h = 150},
    {.path = "finer2_book/mc1", .on = kShut},
    // the open page fills the magazine, so an item is used on the page, not beside it
    {.path = "finer2_book/f", .on = {4, kLastFrame}, .w = 180, .h = 100,
     .role = kit::ClipRole::DropTarget, .words = "The page: its print is too small to read."},
    {.path = "finer2_book/clue", .on = {5, kLastFrame}, .w = 180, .h = 30, .role = kWords},
};
// It plays by itself, taking no tap: it says what it shows.
constexpr ClipNeed kBook[] = {{.path = "finer7_book", .frames = 8, .w = 320, .h = 90, .role = kit::ClipRole::Plain,
                               .words = "The Book: a plan inside shows\na hidden way from Room 4 to Room 7."}};
constexpr int kLockFrames = 8;
constexpr ClipNeed kNumLock[] = {
    {.path = "fmain11_numlock2", .frames = kLockFrames, .labels = {"s"}, .labelFrames = {2}, .w = 260, .h = 120},
};
// The Button dropped at "a" sets it at "b"; its button plays "b1" through "b2" (the clue) to "c".
// Its drawer shows the clue for a second.
constexpr ClipNeed kButtonBox[] = {
    {.path = "fmain9_box", .frames = 30, .labels = {"a", "b", "b1", "b2", "c"}, .labelFrames = {1, 2, 3, 5, 30}},
    {.path = "fmain9_box/f", .on = kShut},
    {.path = "fmain9_box/btn", .on = {2, kLastFrame}},
    // the press plays from b1 to c and stops at b again: the clue stands from b on, so that it
    // does not flash by, and says that the press is what makes its lock answer
    {.path = "fmain9_box/clue", .on = {2, kLastFrame}, .w = 180, .h = 30, .role = kWords},
};
constexpr ClipNeed kGate[] = {
    {.path = "downbtn"},
    {.path = "fzoom64_gate", .frames = 8, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 160, .h = 200},
    {.path = "fzoom64_gate/f", .on = kShut},
    {.path = "fzoom64_key"},
    {.path = "fzoom64_key/oc"},
};

constexpr kit::SceneNeeds kScenes[] = {
    {"iner2", kMagazine}, {"iner4", kClue}, {"iner7", kBook}, {"iner8", kClue},
    {"iner12", kNumLock}, {"iner13", kButtonBox}, {"zoom64", kGate},
};

}  // namespace

// Every close-up's close button (zoom64, the gate, has its back arrow), then what the rows say
// (the locks' dials and confirm buttons, the clips a drop, a click or a lock opens) and each
// close-up's own.
std::span<const kit::SceneNeeds> itemCloseUpNeeds() {
    static const std::vector<kit::SceneNeeds> scenes = [] {
        std::vector<kit::SceneNeeds> v;
        for (const SceneEntry& e : itemCloseUpScenes())
            if (std::string_view(e.label).starts_with("iner")) v.push_back({e.label, kClose});
        const std::vector<kit::SceneNeeds> locks = kit::lockNeeds(dialLocks(), need_parts::lockArt(kDialSize));
        kit::addScenes(v, need_parts::inGroup(itemCloseUpScenes(), locks));
        kit::addScenes(v, need_parts::openedNeeds(openedItemRows(), kShut, kLockFrames));
        kit::addScenes(v, {std::begin(kScenes), std::end(kScenes)});
        return need_parts::withControlWords(std::move(v));
    }();
    return scenes;
}

}  // namespace wm::levels::level01
