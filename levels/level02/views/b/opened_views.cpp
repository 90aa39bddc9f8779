// Close views whose clip waits on its first frame until a click or a drop opens it, and whose
// last frame hands out the item inside (child mc). Opened once, they show the last frame at once.
#include "levels/level02/common/need_parts.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"
#include "levels/level02/common/lock_views.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

// startpuzz24 ... startpuzz26, startpuzz35, startpuzz44 and their stoppuzz<n>: clicked on the clip
// itself or opened by a drop rule, handing out the item in the child mc.
constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom24", .back = "main3", .clip = "puzz24", .opens = Opens::ByClick, .doneFlag = "puzzlesolved20",
     .sound = kClickSound, .rewards = {{{"mc", 15, "locksymbol", 1}}}},
    {.view = "zoom25", .back = "main3", .clip = "puzz25", .opens = Opens::ByClick, .doneFlag = "puzzlesolved21",
     .sound = kClickSound, .rewards = {{{"mc", 16, "reddiamond", 1}}}},
    {.view = "zoom26", .back = "main3", .clip = "puzz26", .opens = Opens::ByClick, .doneFlag = "puzzlesolved22",
     .sound = kClickSound, .rewards = {{{"mc", 17, "coinsymbol", 1}}}},
    {.view = "zoom35", .back = "main3", .clip = "puzz35", .doneFlag = "hammer_hit", .rewards = {{{"mc", 26, "greenpig", 2}}}},
    {.view = "zoom44", .back = "main4", .clip = "puzz44", .doneFlag = "screwdriver_hit",
     .rewards = {{{"mc", 30, "redbook", 2}}}},
};

// A clip of one frame runs only its last step.
constexpr kit::StatefulClips kSet = bankClips(kViews, false);

}  // namespace

void enterOpenedViewB(GameMc2& g, const char* view) { kit::enterStatefulView(g, kSet, view); }

std::span<const kit::StatefulClip> need_parts::openedClipsB() { return kViews; }

}  // namespace wm::levels::level02
