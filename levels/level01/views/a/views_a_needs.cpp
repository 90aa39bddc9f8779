#include "levels/level01/views/a/views_a_needs.h"

#include "levels/level01/tables/sounds.h"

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
// A view that only shows a clue: the picture, in words.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};

constexpr ClipNeed kCard[] = {{.path = "fmain1_card"}, {.path = "fmain1_card/oc"}};
constexpr ClipNeed kBone[] = {{.path = "fmain1_bone"}, {.path = "fmain1_bone/oc"}};
constexpr ClipNeed kCutter[] = {{.path = "fmain1_cutter"}, {.path = "fmain1_cutter/oc"}};
constexpr ClipNeed kBook[] = {{.path = "fmain2_book"}, {.path = "fmain2_book/oc"}};
constexpr ClipNeed kUmbrella[] = {{.path = "fmain2_umbrella"}, {.path = "fmain2_umbrella/oc"}};
constexpr ClipNeed kLight[] = {{.path = "fmain2_light"}, {.path = "fmain2_light/oc"}};
constexpr ClipNeed kDustbin[] = {{.path = "fmain2_dustbin"}, {.path = "fmain2_dustbin/oc"}};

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
    {.path = "firsttextbox/clsbn", .x = 260, .y = 0},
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
    {.path = "fmain2_numlock/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain2_numlock/lock1", .on = kShut},
    {.path = "fmain2_numlock/oc", .on = kLockOpen},
};
constexpr ClipNeed kNumlock2[] = {
    {.path = "fmain2_numlock2", .frames = kLockFrames, .labels = {"s"}, .labelFrames = {2}},
    {.path = "fmain2_numlock2/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain2_numlock2/lock1", .on = kShut},
    {.path = "fmain2_numlock2/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock1[] = {
    {.path = "fmain5_lock1", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock1/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain5_lock1/Lock1", .on = kShut},
    {.path = "fmain5_lock1/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock2[] = {
    {.path = "fmain5_lock2", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock2/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain5_lock2/lock1", .on = kShut},
    {.path = "fmain5_lock2/oc1", .on = kLockOpen},
};
constexpr ClipNeed kLock3[] = {
    {.path = "fmain5_lock3", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock3/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain5_lock3/lock1", .on = kShut},
    {.path = "fmain5_lock3/oc", .on = kLockOpen},
};
constexpr ClipNeed kLock4[] = {
    {.path = "fmain5_lock4", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain5_lock4/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain5_lock4/lock1", .on = kShut},
    {.path = "fmain5_lock4/oc", .on = kLockOpen},
};
constexpr ClipNeed kMain6Lock1[] = {
    {.path = "fmain6_lock1", .frames = kLockFrames, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain6_lock1/N", .count = 4, .frames = kDialFrames, .on = kShut},
    {.path = "fmain6_lock1/lock1", .on = kShut},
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
    {"zoom1", kBack},  {"zoom1", kCard},      {"zoom2", kBack}, {"zoom2", kClue},   {"zoom3", kBack}, {"zoom3", kClue},
    {"zoom4", kBack},  {"zoom4", kBone},      {"zoom5", kBack},   {"zoom5", kPower},
    {"zoom5", kPowerTextBox},                 {"zoom6", kBack}, {"zoom6", kClue},   {"zoom7", kBack}, {"zoom7", kClue},
    {"zoom8", kBack},  {"zoom8", kCutter},    {"zoom9", kBack},   {"zoom9", kCandy},
    {"zoom10", kBack}, {"zoom10", kBook},     {"zoom11", kBack},  {"zoom11", kNumlock},
    {"zoom12", kBack}, {"zoom12", kUmbrella}, {"zoom13", kBack},  {"zoom13", kLight},
    {"zoom14", kBack}, {"zoom14", kDrain},    {"zoom15", kBack},  {"zoom15", kNumlock2},
    {"zoom16", kBack}, {"zoom16", kKey},      {"zoom17", kBack}, {"zoom17", kClue},  {"zoom18", kBack}, {"zoom18", kClue},
    {"zoom19", kBack}, {"zoom19", kDustbin},  {"zoom20", kBack},  {"zoom20", kPost},
    {"zoom21", kBack}, {"zoom21", kDog},      {"zoom22", kBack},  {"zoom22", kBoard},
    {"zoom23", kBack}, {"zoom23", kClue}, {"zoom24", kBack}, {"zoom24", kClue},     {"zoom25", kBack},  {"zoom25", kWeight},
    {"zoom26", kBack}, {"zoom26", kLock1},    {"zoom27", kBack},  {"zoom27", kLock2},
    {"zoom28", kBack}, {"zoom28", kClue}, {"zoom29", kBack},     {"zoom29", kLock3}, {"zoom30", kBack},
    {"zoom30", kLock4}, {"zoom31", kBack},    {"zoom31", kGateKey}, {"zoom32", kBack},
    {"zoom32", kMain6Lock1}, {"zoom33", kBack}, {"zoom33", kSawBox},
};

constexpr const char* kSounds[] = {kSlide, kDrawerOpening, kCupboardDoor};

struct ClipNeeds {
    std::string_view clip;
    std::span<const ClipNeed> needs;
};

constexpr ClipNeeds kByClip[] = {
    {"fmain1_power", kPower},      {"fmain2_candy", kCandy},     {"fmain2_numlock", kNumlock},
    {"fmain2_drain", kDrain},      {"fmain2_numlock2", kNumlock2}, {"fmain2_dog", kDog},
    {"fmain2_board", kBoard},      {"fmain2_weight", kWeight},   {"fmain5_lock1", kLock1},
    {"fmain5_lock2", kLock2},      {"fmain5_lock3", kLock3},     {"fmain5_lock4", kLock4},
    {"fmain6_lock1", kMain6Lock1}, {"fmain6_key2", kSawBox},
};

}  // namespace

std::span<const kit::SceneNeeds> closeViewNeeds1() { return kScenes; }

std::span<const char* const> closeViewSounds1() { return kSounds; }

std::span<const kit::ClipNeed> closeViewClipNeeds1(std::string_view clip) {
    for (const ClipNeeds& c : kByClip)
        if (c.clip == clip) return c.needs;
    return {};
}

}  // namespace wm::levels::level01
