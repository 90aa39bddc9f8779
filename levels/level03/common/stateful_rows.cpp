/*
 * Holds one table of clips that open by lock, click or drop, and enters views from it. A view's
 * label selects its rows, the clip name ties a lock row to its dials and answer in the lock table,
 * and named game flags record what was opened. Items link the rows into chains: zoom26 offers 17,
 * zoom28 takes 17 out and offers 18, zoom29 is done by i18_hit and offers 48, zoom30 is done by
 * i48_hit and offers 19, and zoom31 takes out 19. Changing a picture number or flag therefore
 * affects other rows too.
 */
#include "levels/level03/common/stateful_rows.h"

#include "kit/scene/lock_of_row.h"
#include "levels/level03/common/clip_rows.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/locks.h"

namespace wm::levels::level03 {

namespace {

using kit::ConfirmLook;
using kit::Opens;

// A lock row's dials, answer, clue and button, from the level's lock table.
std::optional<kit::LockSpec> lockOf(const kit::StatefulClip& row) {
    // The lock is looked up by clip name alone, not by view, so a ByLock row and its entry in the
    // lock table must spell the clip alike, as with "m1zoom2". The label played on opening and the
    // dial sound are the same for every lock; what differs from lock to lock comes from its table
    // entry.
    return kit::lockSpecOf(dialLockOf(row.clip), {.playLabel = kLockOpens, .clickSound = kDialClick});
}

// Picture 7 is used in two places: at zoom12, whose done flag is i7_hit, and at iner1, whose done
// flag is the sccissor_hit listed here. Flags are matched by their text, so this odd spelling must
// stay the same in both places. The zoom12 row keeps a pointer to this object, which is why it
// stands at namespace scope.
constexpr kit::MultiUse kScissors{7, {"sccissor_hit"}};

// clang-format off
constexpr kit::StatefulClip kRows[] = {
    // dial locks (tables/locks); each lock's clue item leaves the bar as its reward is offered
    {.view = "zoom2",  .back = "main1", .clip = "m1zoom2",  .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .rewards = {{{"obj1", 1}}}},
    {.view = "zoom6",  .back = "main2", .clip = "m2zoom6",  .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .rewards = {{{"obj1", 3}}}},
    // the key used at zoom17 arms its twelve dials
    {.view = "zoom9",  .back = "main2", .clip = "m2zoom9",  .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .armedOnceSet = "i12_hit",
     .rewards = {{{"obj1", 5, nullptr, 1}, {"obj2", 6, nullptr, 2}}}},
    {.view = "zoom25", .back = "main4", .clip = "m4zoom25", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {45}, .rewards = {{{"obj1", 16}}}},
    {.view = "zoom26", .back = "main4", .clip = "m4zoom26", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {46}, .rewards = {{{"obj1", 17}}}},
    {.view = "zoom28", .back = "main4", .clip = "m4zoom28", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {17}, .rewards = {{{"obj1", 18}}}},
    {.view = "zoom31", .back = "main4", .clip = "m4zoom31", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {19}, .rewards = {{{"obj1", 20}}}},
    {.view = "zoom51", .back = "main5", .clip = "m5zoom51", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {47},
     .rewards = {{{"obj1", 36, nullptr, 1}, {"obj2", 37, nullptr, 2}}}},
    {.view = "zoom53", .back = "main5", .clip = "m5zoom53", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {38}, .rewards = {{{"obj1", 39}}}},
    {.view = "zoom57", .back = "main5", .clip = "m5zoom57", .opens = Opens::ByLock, .solvedLook = ConfirmLook::Frame2, .takesOut = {41}, .rewards = {{{"obj1", 42}}}},
    // click-to-open
    {.view = "zoom7",  .back = "main2", .clip = "m2zoom7",  .opens = Opens::ByClick, .doneFlag = "box_clicked", .sound = "episode1_cboard", .openLabel = "s2", .rewards = {{{"obj1", 4}}}},
    {.view = "iner2",  .clip = "iner2mc",  .opens = Opens::ByClick, .doneFlag = "billbook_clicked",   .openLabel = "s2"},
    {.view = "iner9",  .clip = "iner9mc",  .opens = Opens::ByClick, .doneFlag = "locket_clicked",     .openLabel = "s2"},
    {.view = "iner11", .clip = "iner11mc", .opens = Opens::ByClick, .doneFlag = "box1_clicked",       .openLabel = "s2", .rewards = {{{"obj1", 45}}}},
    {.view = "iner13", .clip = "iner13mc", .opens = Opens::ByClick, .doneFlag = "box2_clicked",       .openLabel = "s2", .rewards = {{{"obj1", 47}}}},
    {.view = "iner15", .clip = "iner15mc", .opens = Opens::ByClick, .doneFlag = "cluepaper1_clicked", .openLabel = "p1"},
    {.view = "iner16", .clip = "iner16mc", .opens = Opens::ByClick, .doneFlag = "cluepaper2_clicked", .openLabel = "p1"},
    {.view = "iner17", .clip = "iner17mc", .opens = Opens::ByClick, .doneFlag = "cluepaper3_clicked", .openLabel = "p1"},
    // played by their drop rule from "s1"; the scissors come back to the bar until their last use,
    // and the clip of zoom15 holds its child a1, which plays first
    {.view = "zoom12", .back = "main3", .clip = "m3zoom12", .doneFlag = "i7_hit", .rewards = {{{"obj1", 8}}}, .multiUseAtEnd = &kScissors},
    {.view = "zoom15", .back = "main3", .clip = "m3zoom15", .doneFlag = "i44_hit", .rewards = {{{"obj1", 11}}}, .heldChild = "a1"},
    {.view = "zoom13", .back = "main3", .clip = "m3zoom13", .doneFlag = "i8_hit",  .rewards = {{{"obj1", 9}}}},
    {.view = "zoom14", .back = "main3", .clip = "m3zoom14", .doneFlag = "i9_hit",  .rewards = {{{"obj1", 10}}}},
    {.view = "zoom17", .back = "main3", .clip = "m3zoom17", .doneFlag = "i12_hit", .rewards = {{{"obj1", 13}}}},
    {.view = "zoom18", .back = "main3", .clip = "m3zoom18", .doneFlag = "i6_hit",  .rewards = {{{"obj1", 14}}}},
    {.view = "zoom29", .back = "main4", .clip = "m4zoom29", .doneFlag = "i18_hit", .rewards = {{{"obj1", 48}}}},
    {.view = "zoom30", .back = "main4", .clip = "m4zoom30", .doneFlag = "i48_hit", .rewards = {{{"obj1", 19}}}},
    {.view = "zoom39", .back = "main4", .clip = "m4zoom39", .doneFlag = "i26_hit", .rewards = {{{"obj1", 49}}}},
    // the card reader: used, the view goes back to "main4", where the exit door opens
    {.view = "zoom46", .back = "main4", .clip = "m4zoom46", .doneFlag = "i32_hit", .returnTo = {"main4"}},
    {.view = "zoom54", .back = "main5", .clip = "m5zoom54", .doneFlag = "i39_hit"},
    {.view = "zoom58", .back = "main5", .clip = "m5zoom58", .doneFlag = "i33_hit", .rewards = {{{"obj1", 43}}}},
    {.view = "iner1",  .clip = "iner1mc",  .doneFlag = "sccissor_hit", .rewards = {{{"obj1", 44}}}},
};
// clang-format on

constexpr kit::StatefulClips kSet{.rows = kRows, .lockOf = lockOf, .dialStem = kDialStem};

}  // namespace

// The set and the rows it spans live as long as the program, so callers may keep the reference.
// The package needs are derived from these same rows in need_parts.cpp, so an edit to a row
// changes both how the clip behaves and what its scene is expected to contain.
const kit::StatefulClips& statefulClips() { return kSet; }

// The stateful rows are tried first, and the code locks only when those report no match. A label
// present in both tables would thus stop at its stateful row and never have its code lock bound.
// Callers can use a false result to go on to handling of their own.
bool sharedView(GameMc3& g, const char* label) {
    return kit::enterStatefulView(g, kSet, label) || codeLockView(g, label);
}

}  // namespace wm::levels::level03
