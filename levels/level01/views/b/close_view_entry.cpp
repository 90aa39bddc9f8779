// The close views "zoom34" to "zoom67" ("zoom43" does not exist; "zoom64", the final gate, comes
// with the escape): entering one sets its back target and binds each of its clips by the engine of
// its kind; the room views' copies of the same clips are bound by name. The kit has recorded the
// resume point.
#include <cstring>

#include "levels/level01/scenes/scene_table.h"
#include "levels/level01/views/b/room_copies.h"
#include "levels/level01/views/b/view_clips.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

using Binder = void (*)(GameMc1&, const rt::ClipPtr&, ClipCopy);

void bindRingPuzzle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy) { game.puzzles.ring.bind(clip); }
void bindColourSequence(GameMc1& game, const rt::ClipPtr& clip, ClipCopy) { game.puzzles.colours.bind(clip); }
void bindSlidingTiles(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where) {
    game.puzzles.tiles.bind(clip, where == ClipCopy::CloseView);
}

// Clips with callbacks of their own.
struct OwnClip {
    const char* view;
    const char* clip;
    Binder bind;
};

constexpr OwnClip kOwnClips[] = {
    {"zoom34", "fmain6_puz1", bindRingPuzzle},
    {"zoom35", "fmain6_color1", bindColourSequence},
    {"zoom37", "fmain7_circle", bindFmain7_circle},
    {"zoom46", "fmain9_puz1", bindSlidingTiles},
    {"zoom58", "fmain11_squrehit", bindFmain11_squrehit},
};

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void enterCloseView(GameMc1& game, const char* view) {
    const ClipCopy where = levelShows(game, view) ? ClipCopy::CloseView : ClipCopy::RoomView;
    kit::enterStatefulView(game, frameClips(), view);
    kit::enterStagedView(game, stagedClips(), view);
    for (const OwnClip& row : kOwnClips)
        if (is(row.view, view)) row.bind(game, game.child(row.clip), where);
    for (const HammerKey& row : hammerKeys())
        if (is(row.view, view)) bindHammerKey(game, row, game.child(row.clip));
    if (where == ClipCopy::RoomView) return;

    if (const BackTarget* v = backTarget(view)) game.backFrame = v->back;
    kit::enterPickupView(game, pickupViews(), view);
    kit::enterTextBox(game, textBoxes(), view);
    kit::enterClueView(game, kClueViews, view);
}

}  // namespace

std::span<const SceneEntry> closeViewScenes2() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc1>(enterCloseView, backTargets());
    return scenes;
}

bool bindAsCloseView(GameMc1& game, const rt::ClipPtr& clip) {
    if (!clip) return false;
    const std::string& name = clip->name();
    if (kit::bindStatefulCopy(game, frameClips(), clip)) return true;
    if (kit::bindStagedCopy(game, stagedClips(), clip)) return true;
    for (const OwnClip& row : kOwnClips) {
        if (name != row.clip) continue;
        row.bind(game, clip, ClipCopy::RoomView);
        return true;
    }
    for (const HammerKey& row : hammerKeys()) {
        if (name != row.clip) continue;
        bindHammerKey(game, row, clip);
        return true;
    }
    return false;
}

}  // namespace wm::levels::level01
