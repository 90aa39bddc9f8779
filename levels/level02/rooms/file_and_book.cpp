// "iner7", the file: opens with one click. "iner8", the book: opens in two clicks, the second on
// its child hit; each step is kept in its flag, so the book reopens at the first stage not done.
#include "kit/scene/staged_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

// startpuzin7 and stoppuzin7
constexpr kit::StatefulClip kFile[] = {
    {.view = "iner7", .clip = "puzin7", .opens = Opens::ByClick, .doneFlag = "puzzlesolved46", .sound = kClickSound},
};
constexpr kit::StatefulClips kFileSet = bankClips(kFile);

// puzin8a1, puzin8a2, puzin8a3
constexpr kit::StagedClip kBook[] = {
    {.view = "iner8", .clip = "puzin8",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved47", .opens = Opens::ByClick, .openLabel = "a1",
                  .sound = kClickSound},
                 {.label = "a2", .doneFlag = "puzzlesolved48", .opens = Opens::ByClick, .clickArea = "hit",
                  .openLabel = "a2", .sound = kClickSound},
                 {.label = "a3"}}}},
};
constexpr kit::StagedClips kBookSet{.rows = kBook, .dialStem = kDialStem};

}  // namespace

void iner7Handler(GameMc2& g) { kit::enterStatefulView(g, kFileSet, "iner7"); }
void iner8Handler(GameMc2& g) { kit::enterStagedView(g, kBookSet, "iner8"); }

}  // namespace wm::levels::level02
