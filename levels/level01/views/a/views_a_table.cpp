// The scene handlers of "zoom1" to "zoom33", and the clips of these views that room views show too.
#include "levels/level01/game_mc1.h"
#include "levels/level01/views/a/views_a.h"
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

namespace {

// A view the rows name: every engine reads its rows for it.
void enterRowView(GameMc1& g, const char* view) {
    kit::enterPickupView(g, pickupViewRows(), view);
    kit::enterClueView(g, clueViewRows(), view);
    kit::enterStatefulView(g, statefulViews1(), view);
    kit::enterStagedView(g, stagedViews1(), view);
}

// Views with handlers of their own: "zoom5" reads its rows itself, after its text box.
constexpr SceneEntry kOwn[] = {{"zoom5", zoom5Handler}, {"zoom9", zoom9Handler}, {"zoom22", zoom22Handler}};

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

std::span<const SceneEntry> closeViewScenes1() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc1>(
        kOwn, enterRowView, pickupViewRows(), clueViewRows(), statefulViews1().rows, stagedViews1().rows);
    return scenes;
}

bool bindCloseViewClip(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return false;
    for (const ClipBinder& b : kClipBinders) {
        if (clip->name() != b.clip) continue;
        b.bind(g, clip);
        return true;
    }
    return kit::bindStatefulCopy(g, statefulViews1(), clip) || kit::bindStagedCopy(g, stagedViews1(), clip);
}

}  // namespace wm::levels::level01
