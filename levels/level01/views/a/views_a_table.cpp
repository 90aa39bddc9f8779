// The scene handlers of "zoom1" to "zoom33", and the clips of these views that room views show too.
#include "levels/level01/views/a/views_a.h"
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

// The views read from a table run their engine with the label; the others have handlers of their
// own.
constexpr SceneEntry kScenes[] = {
    {"zoom1", nullptr, enterPickupView},     {"zoom2", nullptr, enterClueView},
    {"zoom3", nullptr, enterClueView},       {"zoom4", nullptr, enterPickupView},
    {"zoom5", zoom5Handler},                 {"zoom6", nullptr, enterClueView},
    {"zoom7", nullptr, enterClueView},       {"zoom8", nullptr, enterPickupView},
    {"zoom9", zoom9Handler},                 {"zoom10", nullptr, enterPickupView},
    {"zoom11", nullptr, enterStatefulView},  {"zoom12", nullptr, enterPickupView},
    {"zoom13", nullptr, enterPickupView},    {"zoom14", nullptr, enterStagedView},
    {"zoom15", nullptr, enterStatefulView},  {"zoom16", nullptr, enterStatefulView},
    {"zoom17", nullptr, enterClueView},      {"zoom18", nullptr, enterClueView},
    {"zoom19", nullptr, enterPickupView},    {"zoom20", nullptr, enterStatefulView},
    {"zoom21", nullptr, enterStatefulView},  {"zoom22", zoom22Handler},
    {"zoom23", nullptr, enterClueView},      {"zoom24", nullptr, enterClueView},
    {"zoom25", nullptr, enterStatefulView},  {"zoom26", nullptr, enterStatefulView},
    {"zoom27", nullptr, enterStatefulView},  {"zoom28", nullptr, enterClueView},
    {"zoom29", nullptr, enterStatefulView},  {"zoom30", nullptr, enterStatefulView},
    {"zoom31", nullptr, enterStatefulView},  {"zoom32", nullptr, enterStatefulView},
    {"zoom33", nullptr, enterStagedView},
};

// Clips that room views show as their close view does, besides the table-read ones.
struct ClipBinder {
    const char* clip;
    void (*bind)(GameMc1&, const rt::ClipPtr&);
};

constexpr ClipBinder kClipBinders[] = {
    {"fmain2_candy", bindFmain2Candy},
    {"fmain2_board", bindFmain2Board},
};

}  // namespace

std::span<const SceneEntry> closeViewScenes1() { return kScenes; }

bool bindCloseViewClip(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return false;
    for (const ClipBinder& b : kClipBinders) {
        if (clip->name() != b.clip) continue;
        b.bind(g, clip);
        return true;
    }
    return bindStatefulClip(g, clip) || bindStagedClip(g, clip);
}

}  // namespace wm::levels::level01
