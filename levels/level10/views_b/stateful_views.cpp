// Close views of rooms 2 and 4 that are rows of the kit's engines: dial locks whose last frame
// hands out what lay inside, the wire to pick up, and the views whose visit is a clue.
#include <cstring>

#include "kit/scene/pickup_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/views_b/handlers.h"

namespace wm::levels::level10 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom19", .back = "main2", .clip = "puzz19", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .rewards = inMc(13)},
    {.view = "zoom32", .back = "main4", .clip = "puzz32", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .rewards = inMc(17)},
    // the clue paper has been read: it leaves the bar as the symbol is offered
    {.view = "zoom33", .back = "main4", .clip = "puzz33", .opens = Opens::ByLock,
     .solvedLook = ConfirmLook::LastFrame, .takesOut = {17}, .rewards = inMc(18)},
};

constexpr kit::StatefulClips kSet = houseClips(kViews);

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom22", .back = "main2", .clip = "puzz22", .picture = 15, .takenFlag = "wire", .child = nullptr},
};

// zoom25: the way on from room 3; zoom26 to zoom29: the gates of zoom30; zoom31: the clue of
// zoom32's lock.
struct Visit {
    const char* view;
    const char* sets;
};
constexpr Visit kVisits[] = {
    {"zoom25", "puzzlesolved67"}, {"zoom26", "puzzlesolved52"}, {"zoom27", "puzzlesolved53"},
    {"zoom28", "puzzlesolved54"}, {"zoom29", "puzzlesolved55"}, {"zoom31", "puzzlesolved56"},
};

}  // namespace

void enterStatefulViewB(GameMc10& g, const char* view) {
    if (!kit::enterStatefulView(g, kSet, view)) kit::enterPickupView(g, kPickups, view);
}

void enterVisitView(GameMc10& g, const char* view) {
    setBack(g, view);
    for (const Visit& v : kVisits)
        if (std::strcmp(v.view, view) == 0) g.setFlag(v.sets);
}

}  // namespace wm::levels::level10
