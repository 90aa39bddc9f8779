// The scene table of level 2's room views and item close-ups, and the close-ups' rows: those that
// only record, on every opening, that the player has looked at the item (most of those flags are
// the clues of dial locks elsewhere), the wood box and the file (one click opens each) and the
// book (two clicks, each step kept in its flag, so it reopens at the first stage not done).
#include "kit/scene/clue_views.h"
#include "kit/scene/staged_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

constexpr kit::ClueView kLookedAt[] = {
    {.view = "iner1", .clue = "puzzlesolved56"},  // clue of the zoom22 lock
    {.view = "iner2", .clue = "puzzlesolved57"},  // clue of the zoom52 lock
    {.view = "iner3", .clue = "puzzlesolved58"},
    {.view = "iner5", .clue = "puzzlesolved59"},  // clue of the zoom31 lock
    {.view = "iner6", .clue = "puzzlesolved60"},
    {.view = "iner9", .clue = "puzzlesolved61"},  // with puzzlesolved35, clue of the zoom47 lock
    {.view = "iner11", .clue = "puzzlesolved62"},
};

// startpuzin4 and stoppuzin4, startpuzin7 and stoppuzin7. The wood box (item 20) holds the clue
// paper (item 45), taken from its last frame; once the paper is out, the kit takes the empty box
// out of the bar when this close-up closes and at every game start.
constexpr kit::StatefulClip kClips[] = {
    {.view = "iner4", .clip = "puzin4", .opens = Opens::ByClick, .doneFlag = "puzzlesolved45", .sound = kClickSound,
     .rewards = {{{"mc", 45, "lockclue"}}}},
    {.view = "iner7", .clip = "puzin7", .opens = Opens::ByClick, .doneFlag = "puzzlesolved46", .sound = kClickSound},
};
constexpr kit::StatefulClips kClipSet = bankClips(kClips);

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

void closeUp(GameMc2& g, const char* label) {
    if (kit::enterClueView(g, kLookedAt, label) || kit::enterStatefulView(g, kClipSet, label)) return;
    kit::enterStagedView(g, kBookSet, label);
}

// "main7" to "main12": the kit has recorded the resume point already.
void resumePointOnly(GameMc2&) {}

constexpr SceneEntry kOwn[] = {
    {"main1", nullptr, enterRoom}, {"main2", nullptr, enterRoom}, {"main3", nullptr, enterRoom},
    {"main4", nullptr, enterRoom}, {"main5", nullptr, enterRoom}, {"main6", nullptr, enterRoom},
    {"main7", resumePointOnly},    {"main8", resumePointOnly},    {"main9", resumePointOnly},
    {"main10", resumePointOnly},   {"main11", resumePointOnly},   {"main12", resumePointOnly},
    {"iner10", iner10Handler},  // the cash and its four notes (cash_notes.cpp)
};

}  // namespace

std::span<const SceneEntry> roomScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc2>(kOwn, closeUp, kLookedAt, kClips, kBook);
    return scenes;
}

}  // namespace wm::levels::level02
