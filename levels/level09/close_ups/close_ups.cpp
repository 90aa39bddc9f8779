// The seven item close-ups, "iner1" to "iner7": they set no resume point and no back target, and
// bind only their own clip.
#include "kit/scene/clip_steps.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"
#include "levels/level09/level09_needs.h"
#include "levels/level09/scenes/scene_table.h"

namespace wm::levels::level09 {

namespace {

using kit::Opens;
using kit::StatefulClip;

// Ties two flags to 41; the "iner7" row points here, and its doneFlag is the first of the two.
// Being at namespace scope, it outlives the row that holds its address.
constexpr kit::MultiUse kAllenKey{41, {"i41_hit", "i41_hit1"}};

// Clips with a single done flag. "iner1" alone is opened by a click, playing from "p1"; "iner3"
// has no reward, only its done flag.
constexpr StatefulClip kOpened[] = {
    {.view = "iner1", .clip = "iner1mc", .opens = Opens::ByClick, .doneFlag = "scale_click", .openLabel = "p1",
     .rewards = {{{nullptr, 10, "scale2_taken"}}}},
    {.view = "iner2", .clip = "iner2mc", .doneFlag = "i57_hit", .rewards = {{{"obj1", 51, "cluepaper_taken"}}}},
    {.view = "iner3", .clip = "iner3mc", .doneFlag = "i56_hit"},
    {.view = "iner4", .clip = "iner4mc", .doneFlag = "i8_hit", .rewards = {{{nullptr, 54, "lamp2_taken"}}}},
    {.view = "iner7", .clip = "iner7mc", .doneFlag = "i41_hit", .rewards = {{{"obj1", 47, "pic2_taken"}}},
     .multiUseAtEnd = &kAllenKey},
};
constexpr kit::StatefulClips kOpenedSet{.rows = kOpened};

constexpr const char* kPieces[] = {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit", "i26_hit"};

// The ladder's six sockets: each restores itself; the sixth's end shows the whole ladder.
void ladderSockets(kit::GameMc& base, const rt::ClipPtr& clip) {
    // The ownStep slot passes the kit's base class, so the level's own class has to be cast back;
    // closeUp enters these rows with a GameMc9. The six flags stand for the sockets a1 to a6.
    bindSockets(static_cast<GameMc9&>(base), clip, kPieces, "s3");
}

// Clips that go through stages in order: "iner5" needs i49_hit, then i43_hit, and offers its
// reward at "s3". "iner6" opens by a click, then leaves "s2" to ladderSockets.
constexpr kit::StagedClip kStaged[] = {
    {.view = "iner5", .clip = "iner5mc",
     .stages = {{{.label = "s1", .doneFlag = "i49_hit"},
                 {.label = "s2", .doneFlag = "i43_hit"},
                 {.label = "s3", .rewards = {{{"obj1", 52, "rope2_taken"}}}}}}},
    {.view = "iner6", .clip = "iner6mc",
     .stages = {{{.label = "s1", .doneFlag = "leader_click", .opens = Opens::ByClick, .openLabel = "p1"},
                 {.label = "s2", .ownStep = ladderSockets},
                 {.label = "s3", .rewards = {{{nullptr, 53, "leader2_taken"}}}}}}},
};
constexpr kit::StagedClips kStagedSet{.rows = kStaged};

// The single-flag table is tried first and a true result ends the search; "iner5" and "iner6" have
// their rows in the staged table, so they are entered by the second call.
void closeUp(GameMc9& g, const char* label) {
    if (kit::enterStatefulView(g, kOpenedSet, label)) return;
    kit::enterStagedView(g, kStagedSet, label);
}

}  // namespace

std::span<const SceneEntry> closeUpScenes() {
    // Static because the returned span only refers to the vector: it is built on the first call
    // and must live on after it.
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc9>(closeUp, kOpened, kStaged);
    return scenes;
}
GroupRows closeUpRows() { return {.opened = kOpened, .staged = kStaged}; }

}  // namespace wm::levels::level09
