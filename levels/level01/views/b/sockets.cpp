// The two piece sockets. The drop rules fill their holes and, a second after the last piece, move
// the socket on (kit/drop); here each socket restores its holes from their flags and hands out
// what it holds. The room views bind their holes only while the socket still waits on frame 1.
#include "levels/level01/views/b/view_clips.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

// fmain7_circlecallfun1 to 4 and fmain11_squrehitcallfun1 to 6: a filled hole stays filled.
void bindHoles(const rt::ClipPtr& socket, int holes, ClipCopy where) {
    if (where == ClipCopy::RoomView && socket->currentFrame() != 1) return;
    for (int k = 1; k <= holes; ++k) {
        rt::ClipPtr hole = socket->child("i" + std::to_string(k));
        if (!hole) continue;
        hole->stop();
        bindFrame(hole, 0, [](const rt::ClipPtr& h) { h->stop(); });
    }
}

void showFilledHoles(GameMc1& game, const rt::ClipPtr& socket, int holes, const char* flagStem) {
    for (int k = 1; k <= holes; ++k)
        if (game.flag(flagStem + std::to_string(k))) showLastFrame(socket->child("i" + std::to_string(k)));
}

constexpr int kCircleHoles = 4;
constexpr int kSquareHoles = 6;

// Stage "a": the holes; "b": the dial lock the filled socket shows; "c": the lever.
void startfmain7_circle(GameMc1& game, const rt::ClipPtr& clip) {
    clip->stop();
    if (game.flag("winksolved1")) {
        clip->gotoAndStop("b");
        return;
    }
    showFilledHoles(game, clip, kCircleHoles, "winkhit");
}

void middlefmain7_circle(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    if (game.flag("num24_Corrected")) {
        showLastFrame(clip);
        return;
    }
    const DialLockRow* lock = dialLock("ansarr45");
    if (!lock) return;
    game.openLock(clip, lock->dials, lock->solvedFlag, std::span<const int>(lock->answer.data(), lock->dials + 1), "",
                  "b1", "N", kSlide, clip->child("lock1"));
}

void lastfmain7_circle(GameMc1& game, const rt::ClipPtr& clip) {
    clip->stop();
    game.enabletrue();
    game.offerReward(clip->child("oc"), 30, "liver_taken1");
}

}  // namespace

void bindFmain7_circle(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where) {
    if (!clip) return;
    clip->stop();
    bindHoles(clip, kCircleHoles, where);
    GameMc1* g = &game;
    bindStageSteps(game, clip, [g](const rt::ClipPtr& c, const std::string& stage) {
        if (stage == "a")
            startfmain7_circle(*g, c);
        else if (stage == "b")
            middlefmain7_circle(*g, c);
        else if (stage == "c")
            lastfmain7_circle(*g, c);
    });
}

namespace {

void fmain11_squrehit_startfun1(GameMc1& game, const rt::ClipPtr& clip) {
    clip->stop();
    if (game.flag("dinksolved1")) {
        showLastFrame(clip);
        return;
    }
    showFilledHoles(game, clip, kSquareHoles, "dinkhit");
}

void fmain11_squrehit_stopfun1(GameMc1& game, const rt::ClipPtr& clip) {
    game.enabletrue();
    clip->stop();
    game.offerReward(clip->child("oc"), 41, "woodpetti_taken1");
}

}  // namespace

void bindFmain11_squrehit(GameMc1& game, const rt::ClipPtr& clip, ClipCopy where) {
    if (!clip) return;
    clip->stop();
    bindHoles(clip, kSquareHoles, where);
    GameMc1* g = &game;
    bindFrame(clip, 1, [g](const rt::ClipPtr& c) { fmain11_squrehit_startfun1(*g, c); });
    if (clip->totalFrames() > 1) bindFrame(clip, 0, [g](const rt::ClipPtr& c) { fmain11_squrehit_stopfun1(*g, c); });
}

}  // namespace wm::levels::level01
