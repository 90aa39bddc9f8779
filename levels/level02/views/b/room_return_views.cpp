// The hand-print reader of zoom41 and the key slot of zoom42: once used, they send the player
// back to the room whose door they open.
#include "kit/scene/stateful_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

namespace {

// startpuzz41, midpuzz41, stoppuzz41; startpuzz42, stoppuzz42
constexpr kit::StatefulClip kViews[] = {
    // the reader pauses at frame 65 with input given back; until "main3" has shown its door open,
    // it leads there
    {.view = "zoom41", .back = "main3", .clip = "puzz41", .doneFlag = "handprint_hit", .middleFrame = 65,
     .middlePauses = true, .returnTo = {.room = "main3", .whileUnset = "puzzlesolved76"}},
    // The drop itself left for "main2" at once; every later entry goes back there by itself, unless
    // the player has left this view (or opened an item close-up) in the meantime.
    {.view = "zoom42", .back = "main2", .clip = "puzz42", .doneFlag = "blackkey_hit",
     .returnTo = {.room = "main2", .onceSet = "puzzlesolved75", .delayMs = 500}},
};

// A clip of one frame runs only its last step.
constexpr kit::StatefulClips kSet = bankClips(kViews, false);

}  // namespace

void zoom41Handler(GameMc2& g) { kit::enterStatefulView(g, kSet, "zoom41"); }
void zoom42Handler(GameMc2& g) { kit::enterStatefulView(g, kSet, "zoom42"); }

}  // namespace wm::levels::level02
