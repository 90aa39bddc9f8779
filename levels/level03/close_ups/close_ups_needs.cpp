// Each close-up shows its item with the close button; containers hold what they give in obj1 on
// their last frame.
#include "levels/level03/close_ups/close_ups_needs.h"

#include "levels/level03/common/need_parts.h"

namespace wm::levels::level03 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// A clue in words: alone in a close-up that only shows it, or over the frames a clip shows it on.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};
constexpr kit::FrameSpan kOpened{2, kit::kLastFrame};
constexpr ClipNeed kSandBag1[] = {
    {.path = "iner1mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .w = 200, .h = 120},
    {.path = "iner1mc/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kBillBook2[] = {
    {.path = "iner2mc", .frames = kClipFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner2mc/clue", .on = kOpened, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
// six pages; each turn from "s2" on plays to the next page
constexpr ClipNeed kPamphlet4[] = {
    {.path = "iner4mc", .frames = 14, .labels = {"s1", "s2", "p2", "s3", "p3", "s4", "p4", "s5", "p5", "s6"},
     .labelFrames = {1, 2, 3, 5, 6, 8, 9, 11, 12, 14}, .role = kit::ClipRole::Plain},
    {.path = "iner4mc/oc", .role = kit::ClipRole::Button, .words = "Turn page"},
};
constexpr ClipNeed kToy8[] = {
    {.path = "iner8mc", .role = kit::ClipRole::Plain},
    {.path = "iner8mc/a", .count = 3, .frames = 3, .role = kit::ClipRole::Button, .words = "Press"},
    {.path = "iner8mc/clue", .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kLocket9[] = {
    {.path = "iner9mc", .frames = kClipFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner9mc/clue", .on = kOpened, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
// oc opens it ("s1" to "s2"), the tape plays from "p2" to "s3"
constexpr ClipNeed kPlayer10[] = {
    {.path = "iner10mc", .frames = 5, .labels = {"s1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 5}, .w = 200,
     .h = 120},
    {.path = "iner10mc/oc", .on = {1, 1}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner10mc/clue", .on = {3, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kBox11[] = {
    {.path = "iner11mc", .frames = kClipFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner11mc/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kBillMachine12[] = {
    {.path = "iner12mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    {.path = "iner12mc/oc", .on = kFirst, .role = kit::ClipRole::Button, .words = "Switch on"},
    {.path = "iner12mc/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kBox13[] = {
    {.path = "iner13mc", .frames = kClipFrames, .labels = {"s1", "s2"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner13mc/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kToy14[] = {
    {.path = "iner14mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    {.path = "iner14mc/oc", .on = kFirst, .role = kit::ClipRole::Button, .words = "Press"},
    {.path = "iner14mc/clue", .on = kOpened, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kPaper15[] = {
    {.path = "iner15mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner15mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kPaper16[] = {
    {.path = "iner16mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner16mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kPaper17[] = {
    {.path = "iner17mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner17mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain},
};
// one stage per biscuit laid on the pan A (the scale around it takes none); the access card at "s6"
constexpr ClipNeed kScale18[] = {
    {.path = "m4zoom45", .frames = 16, .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4", "p4", "s5", "p5", "s6"},
     .labelFrames = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16}, .w = 220, .h = 120, .role = kit::ClipRole::Plain},
    {.path = "m4zoom45/A", .w = 200, .h = 30, .role = kit::ClipRole::DropTarget},
    {.path = "m4zoom45/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};

constexpr SceneNeeds kScenes[] = {
    {"iner1", kClose},  {"iner1", kSandBag1},   {"iner2", kClose},  {"iner2", kBillBook2}, {"iner3", kClose}, {"iner3", kClue},
    {"iner4", kClose},  {"iner4", kPamphlet4},  {"iner5", kClose}, {"iner5", kClue},  {"iner6", kClose}, {"iner6", kClue},     {"iner7", kClose}, {"iner7", kClue},
    {"iner8", kClose},  {"iner8", kToy8},       {"iner9", kClose},  {"iner9", kLocket9},   {"iner10", kClose},
    {"iner10", kPlayer10}, {"iner11", kClose},  {"iner11", kBox11}, {"iner12", kClose},    {"iner12", kBillMachine12},
    {"iner13", kClose}, {"iner13", kBox13},     {"iner14", kClose}, {"iner14", kToy14},    {"iner15", kClose},
    {"iner15", kPaper15}, {"iner16", kClose},   {"iner16", kPaper16}, {"iner17", kClose},  {"iner17", kPaper17},
    {"iner18", kClose}, {"iner18", kScale18},
};

constexpr const char* kSounds[] = {"episode1_click"};

}  // namespace

std::span<const kit::SceneNeeds> closeUpSceneNeeds() { return kScenes; }
std::span<const char* const> closeUpSounds() { return kSounds; }

}  // namespace wm::levels::level03
