// Close views whose clip waits on its first frame until a drop, a click or a dial lock opens it,
// and whose last frame hands out a reward, records a clue or leads back into the room.
#include <cstring>

#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/close_views_1/view_steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

enum class Opens {
    ByDrop,   // a drop rule plays it
    ByClick,  // click-to-open on its hit area f, playing "a1"
    ByLock,   // a dial lock or four-clue lock on its dials N1 ...
};

struct StatefulView {
    const char* view;
    const char* back;
    const char* clip;
    Opens opens;
    const char* doneFlag;            // shows the last frame at once; ByLock: the lock's solved flag
    const char* lock = nullptr;      // ByLock: the answer array's name
    const char* playLabel = nullptr; // ByLock: played on opening
    const char* sound = "";          // ByClick, ByLock: the opening sound
    const char* confirm = nullptr;   // ByLock: the confirm button, a child of the clip
    // the last frame
    const char* clue = nullptr;
    const char* reward = "oc";
    int picture = 0;
    const char* taken = nullptr;
    const char* returnTo = nullptr;  // the passage it opened is in this room view
};

// First-frame and last-frame callbacks: <clip>_startfun and <clip>_stopfun; fmain5_lock2's are
// fmain5_lock2_startfun1 and fmain5_lock2_stopfun1, fmain6_key1's sfmain6_key1_locker2 and
// fmain6_key1_locker2.
constexpr StatefulView kViews[] = {
    {.view = "zoom11", .back = "main2", .clip = "fmain2_numlock", .opens = Opens::ByLock,
     .doneFlag = "num1_Corrected", .lock = "ansarr1", .playLabel = "s", .sound = kSlide, .confirm = "lock1",
     .picture = 16, .taken = "rod_taken1"},
    {.view = "zoom15", .back = "main2", .clip = "fmain2_numlock2", .opens = Opens::ByLock,
     .doneFlag = "num2_Corrected", .lock = "ansarr2", .playLabel = "s", .sound = kSlide, .confirm = "lock1",
     .picture = 18, .taken = "key_taken1"},
    {.view = "zoom16", .back = "main2", .clip = "fmain2_key", .opens = Opens::ByDrop, .doneFlag = "i18_Hit",
     .returnTo = "main2"},
    {.view = "zoom20", .back = "main2", .clip = "fmain2_post", .opens = Opens::ByClick,
     .doneFlag = "postclick_squre", .clue = "Clue6_Saw"},
    {.view = "zoom21", .back = "main2", .clip = "fmain2_dog", .opens = Opens::ByDrop, .doneFlag = "i2_Hit",
     .picture = 19, .taken = "jug_taken1"},
    {.view = "zoom25", .back = "main2", .clip = "fmain2_weight", .opens = Opens::ByClick,
     .doneFlag = "moveclick_cone", .sound = kSlide, .picture = 20, .taken = "gloves_taken1"},
    {.view = "zoom26", .back = "main5", .clip = "fmain5_lock1", .opens = Opens::ByLock,
     .doneFlag = "num10_Corrected", .lock = "ansarr10", .playLabel = "a1", .sound = kSlide, .confirm = "Lock1",
     .picture = 21, .taken = "walkytalky_taken1"},
    {.view = "zoom27", .back = "main5", .clip = "fmain5_lock2", .opens = Opens::ByLock,
     .doneFlag = "num3_Corrected", .lock = "ansarr3", .playLabel = "a1", .confirm = "lock1", .reward = "oc1",
     .picture = 22, .taken = "multikey_taken1"},
    {.view = "zoom29", .back = "main5", .clip = "fmain5_lock3", .opens = Opens::ByLock,
     .doneFlag = "num4_Corrected", .lock = "ansarr4", .playLabel = "a1", .sound = kDrawerOpening,
     .confirm = "lock1", .picture = 24, .taken = "cupkey_taken2"},
    {.view = "zoom30", .back = "main5", .clip = "fmain5_lock4", .opens = Opens::ByLock,
     .doneFlag = "num5_Corrected", .lock = "ansarr5", .playLabel = "a1", .sound = kDrawerOpening,
     .confirm = "lock1", .picture = 25, .taken = "squre_taken5"},
    {.view = "zoom31", .back = "main4", .clip = "fmain6_key1", .opens = Opens::ByDrop, .doneFlag = "i22_Hit",
     .returnTo = "main4"},
    {.view = "zoom32", .back = "main6", .clip = "fmain6_lock1", .opens = Opens::ByLock,
     .doneFlag = "num6_Corrected", .lock = "ansarr6", .playLabel = "a1", .sound = kDrawerOpening,
     .confirm = "lock1", .picture = 26, .taken = "saw_taken1"},
};

void armLock(GameMc1& g, const StatefulView& v, const rt::ClipPtr& clip) {
    const DialLockRow* row = dialLock(v.lock);
    if (!row) return;
    const rt::ClipPtr confirm = clip->child(v.confirm);
    if (row->clues[1]) {
        g.FopenLock(clip, row->dials, row->solvedFlag, row->answer,
                    {row->clues[0], row->clues[1], row->clues[2], row->clues[3]}, v.playLabel, "N", v.sound,
                    confirm);
        return;
    }
    g.openLock(clip, row->dials, row->solvedFlag, row->answer, row->clues[0] ? row->clues[0] : "", v.playLabel,
               "N", v.sound, confirm);
}

void startfun(GameMc1& g, const StatefulView& v, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag(v.doneFlag)) return showLastFrame(clip);
    switch (v.opens) {
        case Opens::ByDrop: break;  // the drop rule plays it
        case Opens::ByClick: g.Click_Movefun(clip->child("f"), clip, v.doneFlag, "a1", v.sound); break;
        case Opens::ByLock: armLock(g, v, clip); break;
    }
}

void stopfun(GameMc1& g, const StatefulView& v, const rt::ClipPtr& clip) {
    g.enabletrue();
    clip->stop();
    if (v.clue) g.setFlag(v.clue);
    if (v.taken) g.offerReward(clip->child(v.reward), v.picture, v.taken);
    if (v.returnTo) goToRoom(g, v.returnTo);
}

void bindView(GameMc1& g, const StatefulView& v, const rt::ClipPtr& clip) {
    bindFirstAndLast(
        clip, [&g, &v](const rt::ClipPtr& c) { startfun(g, v, c); },
        [&g, &v](const rt::ClipPtr& c) { stopfun(g, v, c); });
}

}  // namespace

void enterStatefulView(GameMc1& g, const char* view) {
    for (const StatefulView& v : kViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        bindView(g, v, g.child(v.clip));
        return;
    }
}

bool bindStatefulClip(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return false;
    for (const StatefulView& v : kViews) {
        if (clip->name() != v.clip) continue;
        bindView(g, v, clip);
        return true;
    }
    return false;
}

}  // namespace wm::levels::level01
