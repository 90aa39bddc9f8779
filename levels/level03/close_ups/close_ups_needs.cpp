// Each close-up shows its item with the close button; containers hold what they give in obj1 on
// their last frame.
#include "levels/level03/close_ups/close_ups_needs.h"

#include "levels/level03/common/need_parts.h"
#include "levels/level03/scenes/scene_table.h"

namespace wm::levels::level03 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

// A clue over the frames a clip shows it on.
constexpr kit::FrameSpan kOpened{2, kit::kLastFrame};
constexpr ClipNeed kSandBag1[] = {
    {.path = "iner1mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .w = 200, .h = 120},
};
constexpr ClipNeed kBillBook2[] = {{.path = "iner2mc/clue", .on = kOpened, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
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
constexpr ClipNeed kLocket9[] = {{.path = "iner9mc/clue", .on = kOpened, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
// oc opens it ("s1" to "s2"), the tape plays from "p2" to "s3"
constexpr ClipNeed kPlayer10[] = {
    {.path = "iner10mc", .frames = 5, .labels = {"s1", "s2", "p2", "s3"}, .labelFrames = {1, 2, 3, 5}, .w = 200,
     .h = 120},
    {.path = "iner10mc/oc", .on = {1, 1}, .role = kit::ClipRole::Button, .words = "Open"},
    {.path = "iner10mc/clue", .on = {3, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kBillMachine12[] = {
    {.path = "iner12mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    {.path = "iner12mc/oc", .on = kFirst, .role = kit::ClipRole::Button, .words = "Switch on"},
    {.path = "iner12mc/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};
constexpr ClipNeed kToy14[] = {
    {.path = "iner14mc", .frames = kClipFrames, .labels = {"s1", "p1"}, .labelFrames = {1, 2}, .role = kit::ClipRole::Plain},
    {.path = "iner14mc/oc", .on = kFirst, .role = kit::ClipRole::Button, .words = "Press"},
    // on every frame: its press plays too briefly to read a clue shown only while it plays
    {.path = "iner14mc/clue", .on = {1, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kPaper15[] = {{.path = "iner15mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kPaper16[] = {{.path = "iner16mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kPaper17[] = {{.path = "iner17mc/clue", .on = kOpened, .w = 260, .h = 40, .role = kit::ClipRole::Plain}};
// one stage per biscuit laid on the pan A (the scale around it takes none); the access card at "s6"
constexpr ClipNeed kScale18[] = {
    {.path = "m4zoom45", .frames = 16, .labels = {"s1", "p1", "s2", "p2", "s3", "p3", "s4", "p4", "s5", "p5", "s6"},
     .labelFrames = {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16}, .w = 220, .h = 120, .role = kit::ClipRole::Plain},
    {.path = "m4zoom45/A", .w = 200, .h = 30, .role = kit::ClipRole::DropTarget},
    {.path = "m4zoom45/obj1", .on = kEnd, .role = kit::ClipRole::Pickup},
};

constexpr SceneNeeds kScenes[] = {
    {"iner1", kSandBag1}, {"iner2", kBillBook2}, {"iner4", kPamphlet4}, {"iner8", kToy8}, {"iner9", kLocket9},
    {"iner10", kPlayer10}, {"iner12", kBillMachine12}, {"iner14", kToy14}, {"iner15", kPaper15}, {"iner16", kPaper16},
    {"iner17", kPaper17}, {"iner18", kScale18},
};

constexpr const char* kSounds[] = {"episode1_click"};

}  // namespace

std::span<const kit::SceneNeeds> closeUpSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v = kit::eachRow(closeUpScenes(), &SceneEntry::label, kClose);
        kit::addScenes(v, kit::eachRow(closeUpTables().clues, &kit::ClueView::view, kClue));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        return withRows(v);
    }();
    return scenes;
}
std::span<const char* const> closeUpSounds() { return kSounds; }

}  // namespace wm::levels::level03
