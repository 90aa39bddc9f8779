#include "levels/level01/views/a/views_a_needs.h"

#include <iterator>
#include <vector>

#include "levels/level01/common/control_words.h"
#include "levels/level01/common/need_parts.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"
#include "levels/level01/views/a/handlers.h"

namespace wm::levels::level01 {

namespace {

using namespace need_parts;
using kit::ClipNeed;
using kit::SceneNeeds;

// Locks open from frame 2 to their last, where the reward lies.
constexpr int kLockFrames = 8;

// The door of the box opens (frames 2 to 10) onto the two-dial lock Pwr.
constexpr ClipNeed kPower[] = {
    {.path = "fmain1_power", .frames = 10, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain1_power/Pwr", .frames = 6, .labels = {"a1"}, .labelFrames = {2}, .on = {10, 10}},
    {.path = "fmain1_power/Pwr/N", .count = 2, .frames = 5, .on = kShut},
    {.path = "fmain1_power/Pwr/clue", .on = kShut, .w = 160, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kPowerTextBox[] = {
    {.path = "firsttextbox", .x = 250, .y = 120, .w = 300, .h = 120, .overlay = true,
     .words = "The power is on:\nthe board in Room 2 lights up."},
    {.path = "firsttextbox/clsbn"},
};

// Buttons press in frames 2 to 4; the lid opens in frames 2 to 8.
constexpr ClipNeed kCandy[] = {
    {.path = "fmain2_candy", .frames = 8},
    // named by their number, which the card's clue names
    {.path = "fmain2_candy/N", .count = 5, .frames = 4, .on = kShut, .role = kit::ClipRole::Button, .numberWords = true},
    {.path = "fmain2_candy/oc", .on = {8, 8}},
};

constexpr ClipNeed kDrain[] = {
    {.path = "fmain2_drain",
     .frames = 10,
     .labels = {"a", "a1", "b", "b1", "c", "c1", "d"},
     .labelFrames = {1, 2, 4, 5, 7, 8, 10}},
    {.path = "fmain2_drain/f", .on = {1, 9}},
    {.path = "fmain2_drain/oc", .on = {10, 10}},
};

// The dog plays two frames longer than the other drop targets.
constexpr ClipNeed kDog[] = {{.path = "fmain2_dog", .frames = 8, .labels = {"a", "a1"}, .labelFrames = {1, 2}}};

// Dark on frame 1, lit with the clue and its text box on frame 2.
constexpr ClipNeed kBoard[] = {
    {.path = "fmain2_board", .frames = 2},
    {.path = "fmain2_board/firsttextbox2", .on = {2, 2}, .w = 200, .h = 80, .words = "The board is lit."},
    {.path = "fmain2_board/firsttextbox2/clsbn"},
};

constexpr ClipNeed kSawBox[] = {
    {.path = "fmain6_key2", .frames = 7, .labels = {"a", "a1", "b", "b1", "c"}, .labelFrames = {1, 2, 4, 5, 7}},
    {.path = "fmain6_key2/f", .on = {1, 3}},
    {.path = "fmain6_key2/L", .on = {4, 4}},
    {.path = "fmain6_key2/oc", .on = {7, 7}},
};

constexpr SceneNeeds kScenes[] = {
    {"zoom5", kPower}, {"zoom5", kPowerTextBox}, {"zoom9", kCandy},  {"zoom14", kDrain},
    {"zoom21", kDog},  {"zoom22", kBoard},       {"zoom33", kSawBox},
};

constexpr const char* kSounds[] = {kSlide, kDrawerOpening, kCupboardDoor};

}  // namespace

// Every view's back arrow, the clue views' pictures, the locks' dials and confirm buttons, the
// items lying loose and the clips a drop, a click or a lock opens, from the rows; then each view's
// own.
std::span<const kit::SceneNeeds> closeViewNeeds1() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(closeViewScenes1(), &SceneEntry::label, kBack);
        kit::addScenes(v, kit::eachRow(clueViewRows(), &kit::ClueView::view, kClue));
        kit::addScenes(v, inGroup(closeViewScenes1(), kit::lockNeeds(dialLocks(), lockArt(0))));
        kit::addScenes(v, kit::pickupNeeds(pickupViewRows(), {}, {}));
        kit::addScenes(v, openedNeeds(statefulViews1().rows, kShut, kLockFrames));
        kit::addScenes(v, {std::begin(kScenes), std::end(kScenes)});
        return withControlWords(std::move(v));
    }();
    return scenes;
}

std::span<const char* const> closeViewSounds1() { return kSounds; }

}  // namespace wm::levels::level01
