// The rows of "zoom23" to "zoom44" that the kit's view engines read, and the group's scene table:
// items lying in the open, clips opened by a click or a drop (their last frame hands out the item
// in the child mc; opened once, they show it at once), the readers and slots that send the player
// back to the room whose door they open, the dial locks (their last frame takes the used items
// out of the bar and hands out what lay behind them, also at every later entry, where taking out
// finds nothing), the views that only record that their clue was seen, and the puzzles bound by
// the kit's puzzle clips.
#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/pickup_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

constexpr kit::PickupView kPickups[] = {
    {.view = "zoom23", .back = "main3", .clip = "puzz23", .picture = 14, .takenFlag = "tape", .child = nullptr},
    {.view = "zoom27", .back = "main3", .clip = "puzz27", .picture = 18, .takenFlag = "remotesymbol", .child = nullptr},
    {.view = "zoom29", .back = "main3", .clip = "puzz29", .picture = 19, .takenFlag = "atmcard1", .child = nullptr},
    {.view = "zoom34", .back = "main3", .clip = "puzz34", .picture = 25, .takenFlag = "hammer", .child = nullptr},
};

// startpuzz<n> and stoppuzz<n> (zoom41 also midpuzz41): clicked on the clip itself or opened by a
// drop rule.
constexpr kit::StatefulClip kOpened[] = {
    {.view = "zoom24", .back = "main3", .clip = "puzz24", .opens = Opens::ByClick, .doneFlag = "puzzlesolved20",
     .sound = kClickSound, .rewards = {{{"mc", 15, "locksymbol", 1}}}},
    {.view = "zoom25", .back = "main3", .clip = "puzz25", .opens = Opens::ByClick, .doneFlag = "puzzlesolved21",
     .sound = kClickSound, .rewards = {{{"mc", 16, "reddiamond", 1}}}},
    {.view = "zoom26", .back = "main3", .clip = "puzz26", .opens = Opens::ByClick, .doneFlag = "puzzlesolved22",
     .sound = kClickSound, .rewards = {{{"mc", 17, "coinsymbol", 1}}}},
    {.view = "zoom35", .back = "main3", .clip = "puzz35", .doneFlag = "hammer_hit", .rewards = {{{"mc", 26, "greenpig", 2}}}},
    // the hand-print reader pauses at frame 65 with input given back; until "main3" has shown its
    // door open, it leads there
    {.view = "zoom41", .back = "main3", .clip = "puzz41", .doneFlag = "handprint_hit", .middleFrame = 65,
     .middlePauses = true, .returnTo = {.room = "main3", .whileUnset = "puzzlesolved76"}},
    // The key slot's drop itself left for "main2" at once; every later entry goes back there by
    // itself, unless the player has left this view (or opened an item close-up) in the meantime.
    {.view = "zoom42", .back = "main2", .clip = "puzz42", .doneFlag = "blackkey_hit",
     .returnTo = {.room = "main2", .onceSet = "puzzlesolved75", .delayMs = 500}},
    {.view = "zoom44", .back = "main4", .clip = "puzz44", .doneFlag = "screwdriver_hit",
     .rewards = {{{"mc", 30, "redbook", 2}}}},
};

// A clip of one frame runs only its last step.
constexpr kit::StatefulClips kOpenedSet = bankClips(kOpened, false);

constexpr kit::StatefulClip kLocks[] = {
    kit::lockedClip({.view = "zoom31", .back = "main3", .clip = "puzz31",
                     .takesOut = {45}, .rewards = {{{"mc", 21, "map", 1}, {"mc1", 22, "pinkpig", 2}}}}),
    kit::lockedClip({.view = "zoom33", .back = "main3", .clip = "puzz33",
                     .takesOut = {23}, .rewards = {{{"mc", 24, "purplepig", 2}}}}),
    kit::lockedClip({.view = "zoom39", .back = "main3", .clip = "puzz39",
                     .takesOut = {22, 24, 26, 27}, .rewards = {{{"mc", 28, "blackkey", 2}}}}),
};

constexpr kit::StatefulClips kLockSet = bankClips(kLocks);

constexpr kit::ClueView kClues[] = {
    // the clue of zoom37's code: seeing it is enough
    {.view = "zoom36", .back = "main3", .clue = "puzzlesolved64"},
    // zoom39's lock's clue: every saving box has been put in its box at zoom38
    {.view = "zoom39", .clue = "puzzlesolved65",
     .needs = {"puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31"}},
};

// The shelf's code, the pair matching and the token path (their rows: tables/puzzles/).
constexpr kit::BoundView<GameMc2> kPuzzles[] = {
    {.view = "zoom32", .back = "main3", .clip = "puzz32",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.pairs32.bind(c); }},
    {.view = "zoom37", .back = "main3", .clip = "puzz37",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.code37.bind(c); }},
    {.view = "zoom43", .back = "main4", .clip = "puzz43",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.path43.bind(c); }},
};

void rowView(GameMc2& g, const char* view) {
    if (kit::enterPickupView(g, kPickups, view) || kit::enterStatefulView(g, kOpenedSet, view) ||
        kit::enterBoundView(g, kPuzzles, view))
        return;
    kit::enterStatefulView(g, kLockSet, view);
    kit::enterClueView(g, kClues, view);
}

// zoom28 the symbol socket, zoom30 the card slot and its code, zoom38 the saving boxes, zoom40 the
// finger-print reader and its code.
constexpr SceneEntry kOwn[] = {
    {"zoom28", zoom28Handler}, {"zoom30", zoom30Handler}, {"zoom38", zoom38Handler}, {"zoom40", zoom40Handler}};

}  // namespace

std::span<const SceneEntry> viewScenesB() {
    static const std::vector<SceneEntry> scenes =
        kit::viewEntries<GameMc2>(kOwn, rowView, kPickups, kOpened, kLocks, kClues, kPuzzles);
    return scenes;
}

std::span<const kit::PickupView> need_parts::pickupsB() { return kPickups; }
std::span<const kit::StatefulClip> need_parts::openedClipsB() { return kOpened; }
std::span<const kit::StatefulClip> need_parts::lockClipsB() { return kLocks; }

}  // namespace wm::levels::level02
