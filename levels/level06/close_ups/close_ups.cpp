// The item close-ups "iner1" to "iner11", opened by pressing a paper, the match box or the box in
// the bar. They are never a resume point and set no back arrow; the close button returns.
#include "kit/scene/clue_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level06/common/need_parts.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/scenes/scene_groups.h"
#include "levels/level06/tables/dial_locks.h"

namespace wm::levels::level06 {

namespace {

using kit::Opens;

// clang-format off
constexpr kit::StatefulClip kClips[] = {
    {.view = "iner1", .clip = "puzin1", .opens = Opens::ByClick, .doneFlag = "puzzlesolved2", .sound = kClickSound,
     .rewards = {{{"mc", 7}}}},
    {.view = "iner2", .clip = "puzin2", .opens = Opens::ByDrop, .doneFlag = "suitcasesymbol_hit",
     .rewards = {{{"mc", 24}}}},
    {.view = "iner3", .clip = "puzin3", .opens = Opens::ByClick, .doneFlag = "puzzlesolved42", .sound = kClickSound},
    {.view = "iner7", .clip = "puzin7", .opens = Opens::ByClick, .doneFlag = "puzzlesolved43", .sound = kClickSound},
};
// clang-format on

// Seen once is enough: the flag is set as the close-up shows.
constexpr kit::ClueView kClues[] = {
    {.view = "iner4", .clue = "puzzlesolved54"},
    {.view = "iner5", .clue = "puzzlesolved57"},
    {.view = "iner6", .clue = "puzzlesolved56"},
    {.view = "iner8", .clue = "puzzlesolved70"},
};

constexpr kit::StatefulClips kClipSet{.rows = kClips, .dialStem = kDialStem};

void closeUp(GameMc6& g, const char* label) {
    if (!kit::enterStatefulView(g, kClipSet, label)) kit::enterClueView(g, kClues, label);
}
void nothing(GameMc6&) {}

constexpr SceneEntry kOwn[] = {{"iner9", nothing}, {"iner10", nothing}, {"iner11", nothing}};

}  // namespace

std::span<const SceneEntry> closeUpScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc6>(kOwn, closeUp, kClips, kClues);
    return scenes;
}
need_parts::GroupRows need_parts::closeUpRows() {
    return {.scenes = closeUpScenes(), .clips = kClips, .back = need_parts::kClose};
}

}  // namespace wm::levels::level06
