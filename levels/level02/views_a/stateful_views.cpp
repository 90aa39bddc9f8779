// Close views whose clip waits on its first frame until a dial lock, a click or a drop opens it,
// and whose last frame hands out an item, takes one out of the bar or leads back into the room.
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/tables/dial_locks.h"
#include "levels/level02/tables/level_tables.h"
#include "levels/level02/views_a/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr const char* kClickSound = "bankclick";
constexpr const char* kOpenLabel = "a1";

enum class Opens {
    ByLock,   // the dial lock of the view's row in dialLocks()
    ByClick,  // click-to-open, playing "a1"
    ByDrop,   // a drop rule plays it
};

// The solved look of a dial lock's confirm button.
enum class ConfirmLook { Frame2, LastFrame, None };

struct StatefulView {
    const char* view;
    const char* back;
    const char* clip;
    Opens opens;
    const char* doneFlag = nullptr;  // ByClick, ByDrop: shows the last frame at once; ByLock: the lock's
    const char* clicked = nullptr;   // ByClick: the child that takes the click; nullptr: the clip
    ConfirmLook confirmLook = ConfirmLook::Frame2;
    // the last frame
    int reward = 0;        // the item lying in the child mc
    int takesOut = 0;      // the item that leaves the bar
    const char* returnTo = nullptr;  // the room view the level goes back to ...
    const char* returnWhileUnset = nullptr;  // ... while this flag is false ...
    const char* returnOnceSet = nullptr;     // ... or once this one is true ...
    int returnDelayMs = 0;                   // ... this long after
};

// First-frame and last-frame callbacks: startpuzz<n> and stoppuzz<n>.
constexpr StatefulView kViews[] = {
    {.view = "zoom3", .back = "main1", .clip = "puzz3", .opens = Opens::ByLock, .reward = 1},
    {.view = "zoom4", .back = "main1", .clip = "puzz4", .opens = Opens::ByClick, .doneFlag = "puzzlesolved4"},
    {.view = "zoom5", .back = "main1", .clip = "puzz5", .opens = Opens::ByLock, .reward = 2},
    // the door of "main1" opens in front of the player once
    {.view = "zoom8", .back = "main1", .clip = "puzz8", .opens = Opens::ByDrop, .doneFlag = "kingkey_hit",
     .returnTo = "main1", .returnWhileUnset = "puzzlesolved73"},
    {.view = "zoom9", .back = "main2", .clip = "puzz9", .opens = Opens::ByClick, .doneFlag = "puzzlesolved9",
     .reward = 5},
    {.view = "zoom10", .back = "main2", .clip = "puzz10", .opens = Opens::ByLock, .reward = 6},
    {.view = "zoom12", .back = "main2", .clip = "puzz12", .opens = Opens::ByDrop, .doneFlag = "claverkey_hit",
     .reward = 8},
    {.view = "zoom14", .back = "main2", .clip = "puzz14", .opens = Opens::ByLock,
     .confirmLook = ConfirmLook::LastFrame, .reward = 9},
    {.view = "zoom15", .back = "main2", .clip = "puzz15", .opens = Opens::ByDrop, .doneFlag = "wayclue_hit"},
    {.view = "zoom16", .back = "main2", .clip = "puzz16", .opens = Opens::ByLock,
     .confirmLook = ConfirmLook::LastFrame, .reward = 10},
    {.view = "zoom17", .back = "main2", .clip = "puzz17", .opens = Opens::ByClick, .doneFlag = "puzzlesolved13"},
    {.view = "zoom18", .back = "main2", .clip = "puzz18", .opens = Opens::ByLock,
     .confirmLook = ConfirmLook::LastFrame, .reward = 11},
    {.view = "zoom20", .back = "main2", .clip = "puzz20", .opens = Opens::ByClick, .doneFlag = "puzzlesolved15",
     .clicked = "hit", .reward = 13},
    // Once the door of "main2" has begun to open, every visit goes back there: a step of this
    // view only, so an item close-up opened meanwhile, or leaving, drops it.
    {.view = "zoom21", .back = "main2", .clip = "puzz21", .opens = Opens::ByDrop, .doneFlag = "asscesscard_hit1",
     .returnTo = "main2", .returnOnceSet = "puzzlesolved74", .returnDelayMs = 500},
    {.view = "zoom22", .back = "main2", .clip = "puzz22", .opens = Opens::ByLock, .confirmLook = ConfirmLook::None,
     .takesOut = 5},
};

const DialLockRow* lockOf(GameMc2& g, const StatefulView& v) {
    const DialLockRow* row = dialLockOf(v.view);
    if (!row) g.warn(std::string(v.view) + " has no dial lock in the table");
    return row;
}

const char* doneFlagOf(GameMc2& g, const StatefulView& v) {
    if (v.opens != Opens::ByLock) return v.doneFlag;
    const DialLockRow* row = lockOf(g, v);
    return row ? row->solvedFlag : nullptr;
}

void showSolvedLock(GameMc2& g, const StatefulView& v, const rt::ClipPtr& clip) {
    const DialLockRow* row = lockOf(g, v);
    if (row && v.confirmLook != ConfirmLook::None)
        if (rt::ClipPtr button = g.child(row->confirmButton))
            button->gotoAndStop(v.confirmLook == ConfirmLook::Frame2 ? 2 : button->totalFrames());
    showLastFrame(clip);
}

void armLock(GameMc2& g, const StatefulView& v, const rt::ClipPtr& clip) {
    const DialLockRow* row = lockOf(g, v);
    if (!row) return;
    g.openLock(clip, row->dials, row->solvedFlag, row->answer, row->clueFlag ? row->clueFlag : "", row->playLabel,
               kDialStem, kOpeningSound, g.child(row->confirmButton));
}

void startpuzz(GameMc2& g, const StatefulView& v, const rt::ClipPtr& clip) {
    clip->stop();
    const char* done = doneFlagOf(g, v);
    if (done && g.flag(done)) {
        if (v.opens == Opens::ByLock) return showSolvedLock(g, v, clip);
        return showLastFrame(clip);
    }
    switch (v.opens) {
        case Opens::ByLock: armLock(g, v, clip); break;
        case Opens::ByClick: {
            rt::ClipPtr clicked = v.clicked ? clip->child(v.clicked) : clip;
            if (!clicked) g.warn(std::string(v.clip) + " lacks its child " + v.clicked);
            g.Click_Movefun(clicked, clip, v.doneFlag, kOpenLabel, kClickSound);
            break;
        }
        case Opens::ByDrop: break;  // the drop rule plays it
    }
}

bool returns(const GameMc2& g, const StatefulView& v) {
    if (!v.returnTo) return false;
    if (v.returnWhileUnset && g.flag(v.returnWhileUnset)) return false;
    if (v.returnOnceSet && !g.flag(v.returnOnceSet)) return false;
    return true;
}

void stoppuzz(GameMc2& g, const StatefulView& v, const rt::ClipPtr& clip) {
    clip->stop();
    g.enabletrue();
    if (v.reward) offerItem(g, clip->child("mc"), v.reward);
    if (v.takesOut) g.visiblefalse(v.takesOut);
    if (!returns(g, v)) return;
    if (v.returnDelayMs == 0) return goToRoom(g, v.returnTo);
    const char* room = v.returnTo;
    g.later(v.returnDelayMs, [&g, room] { goToRoom(g, room); });
}

}  // namespace

void enterStatefulView(GameMc2& g, const char* view) {
    for (const StatefulView& v : kViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        rt::ClipPtr clip = g.child(v.clip);
        if (!clip) return g.warn(std::string(view) + " has no clip " + v.clip);
        if (v.opens == Opens::ByLock)
            if (const DialLockRow* row = lockOf(g, v))
                if (rt::ClipPtr button = g.child(row->confirmButton)) button->stop();
        bindEnds(
            clip, [&g, &v](const rt::ClipPtr& c) { startpuzz(g, v, c); },
            [&g, &v](const rt::ClipPtr& c) { stoppuzz(g, v, c); });
        return;
    }
}

void offerItem(GameMc2& g, const rt::ClipPtr& mc, int picture) {
    const std::span<const kit::ItemInfo> items = strInventoryObject();
    if (picture <= 0 || picture >= static_cast<int>(items.size()) || !items[picture].takenFlag) return;
    if (!mc) return g.warn("no child mc to offer item " + std::to_string(picture) + " in");
    g.offerReward(mc, picture, items[picture].takenFlag);
}

}  // namespace wm::levels::level02
