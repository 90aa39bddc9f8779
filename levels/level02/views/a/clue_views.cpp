// Close views that only record, on every entry, that their clue has been seen.
#include "kit/scene/clue_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr kit::ClueView kClueViews[] = {
    // the clue of the lock at "zoom3"; the cabinet leads here once
    {.view = "zoom2", .back = "main1", .clue = "puzzlesolved72"},
    {.view = "zoom13", .back = "main2", .clue = "puzzlesolved63"},  // the clue of the lock at "zoom14"
};

}  // namespace

void enterClueView(GameMc2& g, const char* view) { kit::enterClueView(g, kClueViews, view); }

}  // namespace wm::levels::level02
