// "iner4": the wood box (item 20). One click opens it; the clue paper inside (item 45) is taken
// from its last frame. Once the paper is out, the kit takes the empty box out of the bar when
// this close-up closes and at every game start.
#include "kit/scene/stateful_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

// startpuzin4 and stoppuzin4
constexpr kit::StatefulClip kBox[] = {
    {.view = "iner4", .clip = "puzin4", .opens = kit::Opens::ByClick, .doneFlag = "puzzlesolved45",
     .sound = kClickSound, .rewards = {{{"mc", 45, "lockclue"}}}},
};
constexpr kit::StatefulClips kSet = bankClips(kBox);

}  // namespace

void iner4Handler(GameMc2& g) { kit::enterStatefulView(g, kSet, "iner4"); }

}  // namespace wm::levels::level02
