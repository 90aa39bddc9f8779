// Close views of rooms 1 and 2 whose clip waits on its first frame until a dial lock or a drop
// opens it, and whose last frame hands out what lay inside. Callbacks startpuzz<n>, stoppuzz<n>.
#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views_a/handlers.h"

namespace wm::levels::level10 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

// A solved lock shows clip and confirm button at their last frames.
constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom1", .back = "main1", .clip = "puzz1", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .rewards = inMc(1)},
    {.view = "zoom3", .back = "main1", .clip = "puzz3", .doneFlag = "chipsel_hit"},
    {.view = "zoom4", .back = "main1", .clip = "puzz4", .opens = Opens::ByLock, .solvedLook = ConfirmLook::LastFrame,
     .rewards = inMc(3)},
    {.view = "zoom6", .back = "main1", .clip = "puzz6", .doneFlag = "screwdrivermin_hit", .rewards = inMc(5)},
    {.view = "zoom10", .back = "main2", .clip = "puzz10", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .rewards = inMc(7)},
    {.view = "zoom11", .back = "main2", .clip = "puzz11", .doneFlag = "fullremote_hit"},
    {.view = "zoom12", .back = "main2", .clip = "puzz12", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .rewards = inMc(8)},
    // the book has done its work: it leaves the bar as the key is offered
    {.view = "zoom13", .back = "main2", .clip = "puzz13", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .takesOut = {8}, .rewards = inMc(9)},
    {.view = "zoom14", .back = "main2", .clip = "puzz14", .doneFlag = "greykey_hit",
     .rewards = {{{.child = "mc", .picture = 10}, {.child = "mc1", .picture = 11, .reg = 2}}}},
};

constexpr kit::StatefulClips kSet = houseClips(kViews);

// The screw driver is the clip itself.
constexpr kit::PickupView kPickups[] = {
    {.view = "zoom5", .back = "main1", .clip = "puzz5", .picture = 4, .takenFlag = "screwdrivermin", .child = nullptr},
};

}  // namespace

void enterStatefulViewA(GameMc10& g, const char* view) {
    if (!kit::enterStatefulView(g, kSet, view)) kit::enterPickupView(g, kPickups, view);
}

}  // namespace wm::levels::level10
