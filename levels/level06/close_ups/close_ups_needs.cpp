// What the item close-ups need of the package: the four clips opened in them, the papers that are
// only art (their words say what they show) and a close button each (the kit's "closeBtn").
#include "levels/level06/common/need_parts.h"
#include "levels/level06/scenes/scene_needs.h"

namespace wm::levels::level06 {

namespace {

using namespace need_parts;
using kit::ClipNeed;

constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};
constexpr ClipNeed kIner1[] = {
    {.path = "closeBtn"}, {.path = "puzin1", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}, {.path = "puzin1/mc", .on = kEnd}};
constexpr ClipNeed kIner2[] = {{.path = "closeBtn"}, {.path = "puzin2", .frames = 4}, {.path = "puzin2/mc", .on = kEnd}};
constexpr ClipNeed kIner3[] = {{.path = "closeBtn"}, {.path = "puzin3", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}};
constexpr ClipNeed kPaper[] = {{.path = "closeBtn"}, {.path = "paper", .w = 420, .h = 120, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kIner7[] = {{.path = "closeBtn"}, {.path = "puzin7", .frames = 4, .labels = {"a1"}, .labelFrames = {2}}};

constexpr kit::SceneNeeds kNeeds[] = {
    {"iner1", kIner1}, {"iner2", kIner2}, {"iner3", kIner3},  {"iner4", kPaper},  {"iner5", kPaper}, {"iner6", kPaper},
    {"iner7", kIner7}, {"iner8", kPaper}, {"iner9", kClose}, {"iner10", kClose}, {"iner11", kClose},
};

}  // namespace

std::span<const kit::SceneNeeds> closeUpNeeds() { return kNeeds; }

}  // namespace wm::levels::level06
