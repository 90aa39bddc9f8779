/*
 * Keeps named clips in a list, so that a layer taken off the stage comes back as the same clip.
 */
#include "kit/stage_layers/stage_layers.h"

#include "runtime/display/stage.h"

namespace wm::kit {

rt::ClipPtr StageLayers::layer(rt::Stage& stage, const std::string& name) {
    rt::ClipPtr c;
    for (auto& [n, l] : layers_)
        if (n == name) c = l;
    if (!c) {
        c = rt::Clip::create(name);
        c->setMouseEnabled(false);  // a drawing never takes the pointer from what lies beneath
        c->setMouseChildren(false);
        layers_.emplace_back(name, c);
    }
    stage.root()->addChild(c);
    return c;
}

void StageLayers::clear() {
    for (auto& [n, l] : layers_) {
        // The clip stays in layers_, so without this its old drawing would return with it.
        l->graphics().clear();
        l->removeFromParent();
    }
}

}  // namespace wm::kit
