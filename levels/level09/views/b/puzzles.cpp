#include "levels/level09/views/b/puzzles.h"

#include <string>

#include "kit/scene/clip_steps.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"

namespace wm::levels::level09 {

namespace {

// The token path waits at "s1" for the toy, runs at "s2" and holds the second symbol at "s3".
void pathStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    if (s == "s1") {
        if (g.flag("i59_hit")) goStage(c, "s2");
    } else if (s == "s2") {
        g.enabletrue();
        if (g.flag("puz5_Corrected")) return goStage(c, "s3");
        if (kit::levelShows(g, "zoom34")) g.puzzles.path34.start(c);  // every visit starts on node 1
    } else if (s == "s3") {
        g.puzzles.path34.stop(c);
    }
}

// The photo swap waits at "s1" for its two pieces, runs at "s2" and holds the rope at "s3".
void swapStage(GameMc9& g, const rt::ClipPtr& c, const std::string& s) {
    c->stop();
    static const char* kPieces[] = {"i46_hit", "i47_hit"};
    if (s == "s1") {
        bindSockets(g, c, kPieces, "s2");
    } else if (s == "s2") {
        if (g.flag("puz6_Corrected")) return kit::showLastFrame(c);
        if (kit::levelShows(g, "zoom50")) g.puzzles.photo50.start(c);
    } else if (s == "s3") {
        offer(g, c, "obj1", 49, "rope_taken");  // the input lock stays as it is
    }
}

}  // namespace

void bindTokenPath(GameMc9& g, const rt::ClipPtr& clip) {
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { pathStage(g, c, s); });
}

void bindPairMatching(GameMc9& g, const rt::ClipPtr& clip) { g.puzzles.pairs44.bind(clip); }

void bindPhotoSwap(GameMc9& g, const rt::ClipPtr& clip) {
    if (!clip) return;
    kit::bindStageSteps(g, clip, [&g](const rt::ClipPtr& c, const std::string& s) { swapStage(g, c, s); });
}

}  // namespace wm::levels::level09
