#include "levels/level10/common/lock_views.h"

#include "kit/scene/clue_views.h"
#include "kit/scene/lock_of_row.h"
#include "levels/level10/game_mc10.h"

namespace wm::levels::level10 {

namespace {

// zoom8: the gate of zoom9; zoom25: the way on from room 3; zoom26 to zoom29: the gates of zoom30;
// zoom31, iner5, zoom44, zoom54 with the triangle in place and the levers: the clues of locks;
// iner8: the gate of zoom46's last step.
constexpr kit::ClueView kLookViews[] = {
    {.view = "zoom8", .clue = "puzzlesolved51"},  {.view = "zoom25", .clue = "puzzlesolved67"},
    {.view = "zoom26", .clue = "puzzlesolved52"}, {.view = "zoom27", .clue = "puzzlesolved53"},
    {.view = "zoom28", .clue = "puzzlesolved54"}, {.view = "zoom29", .clue = "puzzlesolved55"},
    {.view = "zoom31", .clue = "puzzlesolved56"}, {.view = "iner5", .clue = "puzzlesolved57"},
    {.view = "zoom41", .clue = "puzzlesolved58", .needs = kLeverFlags},
    {.view = "zoom44", .clue = "puzzlesolved59"}, {.view = "zoom54", .clue = "puzzlesolved62"},
    {.view = "zoom55", .clue = "puzzlesolved63", .needs = {"trianglesymbol_hit", "puzzlesolved62"}},
    {.view = "iner8", .clue = "puzzlesolved60"},
};

}  // namespace

std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kPlayLabel, .sound = kOpeningSound});
}

void enterLookView(GameMc10& g, const char* view) { kit::enterClueView(g, kLookViews, view); }

}  // namespace wm::levels::level10
