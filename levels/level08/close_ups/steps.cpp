// The own steps of the item close-ups: the puzzle box's maze.
#include "levels/level08/common/steps.h"
#include "levels/level08/common/view_clips.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level08 {

namespace {

void takeSticker(GameMc8& g, const rt::ClipPtr& box) {
    g.setFlag("sticker_clicked");
    if (!box) return;
    disarm(box->child("oc"), "ocfun");
    playLabel(g, box, "p2");
}

}  // namespace

// z33puz: the maze at "s1", the opened box with its sticker at "s2", the sticker taken at "s3".
// The skip takes the sticker; the maze itself stays unsolved.
void bindMaze(GameMc8& g, const rt::ClipPtr& clip) {
    bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag("puz21_Corrected")) return toStage(g, c, "s2");
            if (rt::ClipPtr skip = c->child("skip_btn")) {
                skip->setVisible(true);
                armClick(skip, "skipfun", [&g, box = rt::WeakClip(c)] {
                    g.shell().skipcallfunction([&g, box] { takeSticker(g, box.lock()); }, "sticker_clicked");
                });
            }
            g.puzzles.maze6.start(c);
            return;
        }
        if (stage == "s2") {
            if (g.flag("sticker_clicked")) return toStage(g, c, "s3");
            rt::ClipPtr oc = c->child("oc");
            if (!oc) return g.warn("z33puz has no sticker oc");
            armClick(oc, "ocfun", [&g, box = rt::WeakClip(c)] { takeSticker(g, box.lock()); });
            return;
        }
        if (stage == "s3") g.enabletrue();
    });
}

}  // namespace wm::levels::level08
