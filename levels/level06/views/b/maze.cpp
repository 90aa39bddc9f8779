// zoom33: three holes for the arrow buttons, then the ball-and-gate maze (puzzles/ball_maze), then
// the open box with the final lever's clue paper. The clips show the maze's model after every
// press; the model starts afresh each time the box reaches its maze stage.
#include <string>

#include "levels/level06/common/steps.h"
#include "levels/level06/game_mc6.h"
#include "levels/level06/views/b/views_b.h"

namespace wm::levels::level06 {

namespace {

constexpr const char* kCellKey = "mcSelected";
constexpr const char* kMoveKey = "moveFun";
constexpr int kCluePaper = 31;

std::string cellName(int k) { return "n" + std::to_string(k); }

// The cells, their marks and cursors, and the gate clips, as the model stands.
void showMaze(GameMc6& g, const rt::ClipPtr& clip) {
    const BallMaze& m = g.scenes.puzz33;
    for (int k = 0; k < BallMaze::kCells; ++k) {
        rt::ClipPtr cell = clip->child(cellName(k));
        if (!cell) continue;
        cell->gotoAndStop(m.frame(k));
        cell->setButtonMode(m.frame(k) != BallMaze::kEmpty);
        if (rt::ClipPtr mark = cell->child("mcHighLight")) mark->setVisible(k == m.selection());
    }
    for (const BallMaze::GateGroup& group : BallMaze::kGroups)
        for (int i = 1; i <= group.clips; ++i)
            if (rt::ClipPtr gate = clip->child(std::string(1, group.letter) + std::to_string(i)))
                gate->gotoAndStop(m.groupOpen(group.letter) ? 2 : 1);
}

void removeListen(const rt::ClipPtr& clip) {
    for (int k = 0; k < BallMaze::kCells; ++k) disarm(clip->child(cellName(k)), kCellKey);
    for (int d = 0; d < 4; ++d)
        if (rt::ClipPtr s = clip->child("s" + std::to_string(d))) s->removeEventListener(rt::EventType::MouseDown, kMoveKey);
}

void moveFun(GameMc6& g, const rt::WeakClip& weak, int direction) {
    rt::ClipPtr clip = weak.lock();
    if (!clip || !g.scenes.puzz33.move(direction)) return;
    showMaze(g, clip);
    if (!g.scenes.puzz33.solved()) return;  // checkPuzzleEnd
    g.setFlag("puzzlesolved60");
    removeListen(clip);
    clip->play();
}

void puzz33init(GameMc6& g, const rt::ClipPtr& clip) {
    g.scenes.puzz33.start();
    rt::WeakClip weak = clip;
    for (int k = 0; k < BallMaze::kCells; ++k) {  // initializeBalls
        rt::ClipPtr cell = clip->child(cellName(k));
        if (!cell) continue;
        cell->stop();
        cell->setMouseChildren(false);  // a click on the mark is a click on the cell
        armClick(cell, kCellKey, [&g, weak, k] {
            g.scenes.puzz33.select(k);
            if (rt::ClipPtr c = weak.lock()) showMaze(g, c);
        });
    }
    for (int d = 0; d < 4; ++d) {  // initDirectionMoveButton
        rt::ClipPtr s = clip->child("s" + std::to_string(d));
        if (!s) continue;
        s->setButtonMode(true);
        s->addEventListener(rt::EventType::MouseDown, kMoveKey, [&g, weak, d](rt::Event&) { moveFun(g, weak, d); });
    }
    showMaze(g, clip);  // initGates among it
}

void startpuzz33(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved63")) return clip->gotoAndStop(2);
    for (int k = 1; k <= 3; ++k)
        if (rt::ClipPtr hole = clip->child("i" + std::to_string(k)))
            hole->setAlpha(g.flag("arrowbtn_hit" + std::to_string(k)) ? 1 : 0);
}

void middpuzz33(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (g.flag("puzzlesolved60")) return showLastFrame(clip);
    puzz33init(g, clip);
}

void stoppuzz33(GameMc6& g, const rt::ClipPtr& clip) {
    stopAndUnlock(g, clip);
    if (rt::ClipPtr mc = clip->child("mc")) {
        if (g.flag("finleverclue"))
            mc->setVisible(false);
        else
            g.object_takenfun2(mc, kCluePaper, "finleverclue");
    }
}

}  // namespace

void bindMaze(GameMc6& g) {
    rt::ClipPtr clip = g.child("puzz33");
    if (!clip) return;
    bindEnds(
        clip, [&g](const rt::ClipPtr& c) { startpuzz33(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz33(g, c); });
    bindFrame(clip, 2, [&g](const rt::ClipPtr& c) { middpuzz33(g, c); });
}

}  // namespace wm::levels::level06
