#include "levels/level03/common/steps.h"

#include <cstdio>

#include "levels/level03/game_mc3.h"
#include "levels/level03/tables/level_tables.h"

namespace wm::levels::level03 {

void markButton(const rt::ClipPtr& hotspot) {
    if (!hotspot) return;
    hotspot->setButtonMode(true);
    hotspot->setMouseChildren(false);
}

void levelWarn(const GameMc3& g, const std::string& message) {
    const std::string line = "GameMc3: " + message;
    if (g.log)
        g.log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void stepDial(const rt::ClipPtr& dial) {
    if (!dial) return;
    const int next = dial->currentFrame() + 1;
    dial->gotoAndStop(next >= dial->totalFrames() ? 1 : next);
}

void bindStageSteps(GameMc3& g, const rt::ClipPtr& clip,
                    std::function<void(const std::string&, const rt::ClipPtr&)> onStage) {
    if (!clip) return;
    clip->stop();
    rt::WeakClip weak = clip;
    g.bindStages(clip, [weak, onStage = std::move(onStage)](const std::string& stage) {
        if (rt::ClipPtr c = weak.lock()) onStage(stage, c);
    });
}

void offerItem(GameMc3& g, const rt::ClipPtr& holder, const char* child, int picture, int reg) {
    const auto items = strInventoryObject();
    if (!holder || picture <= 0 || picture >= static_cast<int>(items.size())) return;
    rt::ClipPtr oc = holder->child(child);
    if (!oc) return levelWarn(g, holder->name() + " lacks its child " + child + " for item " + std::to_string(picture));
    g.offerReward(oc, picture, items[picture].takenFlag, reg);
}

void leaveFor(GameMc3& g, const char* label) { goToRoom(g, label); }

}  // namespace wm::levels::level03
