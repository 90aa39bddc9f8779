#include "levels/level01/views/a/views_a_needs.h"

#include <map>
#include <string>
#include <vector>

#include "kit/manifest/table_needs.h"
#include "levels/level01/scenes/scene_table.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"
#include "levels/level01/views/a/handlers.h"

namespace wm::levels::level01 {

namespace {

using kit::ClipNeed;
using kit::SceneNeeds;

// Dials rest on frames 1 to 10, one short of their count; locks open from frame 2 to their last,
// where the reward lies.
constexpr int kDialFrames = 11;
constexpr int kLockFrames = 8;
constexpr kit::FrameSpan kShut{1, 1};
constexpr kit::FrameSpan kLockOpen{kLockFrames, kLockFrames};

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr kit::LockArt kLockArt{.dials = {.frames = kDialFrames, .on = kShut}, .confirm = ClipNeed{.on = kShut}};
// A view that only shows a clue: the picture, in words.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};


// The door of the box opens (frames 2 to 10) onto the two-dial lock Pwr.
constexpr ClipNeed kPower[] = {
    {.path = "fmain1_power", .frames = 10, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain1_power/f", .on = kShut},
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

constexpr ClipNeed kNumlock[] = {
    {.path = "fmain2_numlock", .frames = kLockFrames, .labels = {"s"}, .labelFrames = {2}},
    {.path = "fmain2_numlock/oc", .on = kLockOpen},
};
constexpr ClipNeed kNumlock2[] = {
    {.path = "fmain2_numlock2", .frames = kLockFrames, .labels = {"s"}, .labelFrames = {2}},
    {.path = "fmain2_numlock2/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock1[] = {
    {.path = "fmain5_lock1", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock1/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock2[] = {
    {.path = "fmain5_lock2", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock2/oc1", .on = kLockOpen},
};
constexpr ClipNeed kLock3[] = {
    {.path = "fmain5_lock3", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock3/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock4[] = {
    {.path = "fmain5_lock4", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock4/oc", .on = kLockOpen},
};
constexpr ClipNeed kMain6Lock1[] = {
    {.path = "fmain6_lock1", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain6_lock1/oc", .on = kLockOpen},
};

// Drop targets: stage "a" on frame 1, played from "a1" to the last frame.
constexpr ClipNeed kKey[] = {
    {.path = "fmain2_key", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain2_key/f", .on = kShut},
};
constexpr ClipNeed kDog[] = {
    {.path = "fmain2_dog", .frames = 8, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain2_dog/f", .on = kShut},
    {.path = "fmain2_dog/oc", .on = {8, 8}},
};
constexpr ClipNeed kGateKey[] = {
    {.path = "fmain6_key1", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain6_key1/f", .on = kShut},
};

// Click-to-open clips: the hit area f plays "a1".
constexpr ClipNeed kPost[] = {
    {.path = "fmain2_post", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain2_post/f", .on = kShut},
};
constexpr ClipNeed kWeight[] = {
    {.path = "fmain2_weight", .frames = 6, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain2_weight/f", .on = kShut},
    {.path = "fmain2_weight/oc", .on = {6, 6}},
};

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
    {"zoom5", kPower}, {"zoom5", kPowerTextBox}, {"zoom9", kCandy}, {"zoom11", kNumlock}, {"zoom14", kDrain},
    {"zoom15", kNumlock2}, {"zoom16", kKey}, {"zoom20", kPost}, {"zoom21", kDog}, {"zoom22", kBoard},
    {"zoom25", kWeight}, {"zoom26", kLock1}, {"zoom27", kLock2}, {"zoom29", kLock3}, {"zoom30", kLock4},
    {"zoom31", kGateKey}, {"zoom32", kMain6Lock1}, {"zoom33", kSawBox},
};

constexpr const char* kSounds[] = {kSlide, kDrawerOpening, kCupboardDoor};

}  // namespace

// Every view's back arrow, the clue views' pictures, the locks' dials and confirm buttons and the
// items lying loose, from the rows; then each view's own.
std::span<const kit::SceneNeeds> closeViewNeeds1() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(closeViewScenes1(), &SceneEntry::label, kBack);
        kit::addScenes(v, kit::eachRow(clueViewRows(), &kit::ClueView::view, kClue));
        kit::addScenes(v, kit::derivedFor(kScenes, kit::lockNeeds(dialLocks(), kLockArt)));
        kit::addScenes(v, kit::pickupNeeds(pickupViewRows(), {}, {}));
        return v;
    }();
    return scenes;
}

std::span<const char* const> closeViewSounds1() { return kSounds; }

// The clip and what lies below it, from every entry of the view that holds it.
std::span<const kit::ClipNeed> closeViewClipNeeds1(std::string_view clip) {
    static std::map<std::string, std::vector<ClipNeed>, std::less<>> made;
    if (auto at = made.find(clip); at != made.end()) return at->second;
    auto below = [clip](std::string_view path) { return path == clip || path.starts_with(std::string(clip) + "/"); };
    const char* view = nullptr;
    for (const SceneNeeds& s : closeViewNeeds1())
        for (const ClipNeed& n : s.clips)
            if (!view && std::string_view(n.path) == clip) view = s.label;
    std::vector<ClipNeed>& v = made[std::string(clip)];
    for (const SceneNeeds& s : closeViewNeeds1())
        if (view && std::string_view(s.label) == view)
            for (const ClipNeed& n : s.clips)
                if (below(n.path)) v.push_back(n);
    return v;
}

}  // namespace wm::levels::level01
