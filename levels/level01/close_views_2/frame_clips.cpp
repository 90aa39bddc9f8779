// Clips restored from one flag in the frame-number form: drop targets, click-to-open clips and
// dial locks that hand out what they hold at their last frame.
#include <span>

#include "levels/level01/close_views_2/view_clips.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/level01_tables.h"

namespace wm::levels::level01 {

namespace {

// Optional texts of a row may be null, and building a std::string from a null pointer is
// undefined, so they become empty strings here.
std::string orEmpty(const char* s) { return s ? s : ""; }

void armLock(GameMc1& game, const FrameClip& row, const rt::ClipPtr& clip) {
    const DialLockRow* lock = dialLock(row.lock);
    // Without its lock row the clip stays stopped on its first frame with no dials armed; the
    // warning names the step and the lock.
    if (!lock) {
        game.warn(std::string(row.startfun) + ": " + std::string("no dial lock ") + row.lock);
        return;
    }
    // One entry more than there are dials: 4 dials give a span of five, indexes 0 to 4. The span
    // does not check this, so the lock's answer must hold at least that many.
    const std::span<const int> answer(lock->answer.data(), lock->dials + 1);
    game.openLock(clip, lock->dials, lock->solvedFlag, answer, orEmpty(lock->clues[0]), orEmpty(row.playLabel), "N",
                  orEmpty(row.sound), clip->child("lock1"));
}

void startfun(GameMc1& game, const FrameClip& row, const rt::ClipPtr& clip) {
    clip->stop();
    // Tested before arming, so a clip already opened is not armed again. For a dial lock, doneFlag
    // has to be the same flag as the lock row's solvedFlag, or a solved lock would be armed anew
    // on the next entry.
    if (game.flag(row.doneFlag)) {
        showLastFrame(clip);
        return;
    }
    switch (row.arming) {
        // Nothing to arm: the clip waits, stopped, until a drop plays it.
        case Arming::Drop: break;
        case Arming::ClickOpen: {
            rt::ClipPtr f = clip->child("f");
            if (!f) game.warn(std::string(row.startfun) + ": " + std::string(row.clip) + " has no hit area f");
            game.Click_Movefun(f, clip, row.doneFlag, orEmpty(row.playLabel), orEmpty(row.sound));
            break;
        }
        case Arming::DialLock: armLock(game, row, clip); break;
    }
}

void middlefun(GameMc1& game, const FrameClip& row) {
    const MultiUseItem* item = multiUseItem(row.multiUseItem);
    if (item) game.multiUseStep(item->picture, {item->uses[0], item->uses[1]});
}

void stopfun(GameMc1& game, const FrameClip& row, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    if (row.lastFlag) game.setFlag(row.lastFlag);
    // A reward of 0 means that the clip holds nothing.
    if (row.reward) game.offerReward(clip->child("oc"), row.reward, row.takenFlag);
    // The same clip can also be shown outside its close view; the room change is made only while
    // that view is the one showing.
    if (row.lastGoTo && levelShows(game, row.view)) goToRoom(game, row.lastGoTo);
}

}  // namespace

void bindFrameClip(GameMc1& game, const FrameClip& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    GameMc1* g = &game;
    // The callbacks keep the row's address and run after this function has returned, so the row
    // must come from a table that outlives the clip, never from a temporary.
    const FrameClip* r = &row;
    bindFrame(clip, 1, [g, r](const rt::ClipPtr& c) { startfun(*g, *r, c); });
    if (row.middleFrame > 0) {
        // The middle frame must lie before the last, which has its own step: in a clip of 10
        // frames, 9 is bound and 10 only gives the warning.
        if (row.middleFrame < clip->totalFrames())
            bindFrame(clip, row.middleFrame, [g, r](const rt::ClipPtr&) { middlefun(*g, *r); });
        else  // the item would stay hidden in the bar for good
            game.warn(std::string(row.middlefun) + ": " + std::string(row.clip) + " is too short for its middle frame");
    }
    // Frame 0 stands for the last frame. In a clip of one frame that is frame 1 again, so such a
    // clip keeps startfun alone.
    if (clip->totalFrames() > 1) bindFrame(clip, 0, [g, r](const rt::ClipPtr& c) { stopfun(*g, *r, c); });
}

void offerPickupView(GameMc1& game, const PickupView& row, const rt::ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    game.offerReward(clip->child("oc"), row.picture, row.takenFlag);
}

}  // namespace wm::levels::level01
