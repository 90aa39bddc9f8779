// Drawing layers a level puts on top of everything on the stage (the line of a line-drawing
// puzzle). One layer per name for the level class object's lifetime; when the level stops or
// leaves the screen they are erased and taken off the stage, so nothing of a level is left
// drawn over the level menu.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::rt {
class Stage;
}

namespace wm::kit {

class StageLayers {
public:
    // The layer of that name, made on the first call, put (back) on top of the stage.
    rt::ClipPtr layer(rt::Stage& stage, const std::string& name);
    void clear();  // every layer erased and off the stage; the same clips come back on request

private:
    std::vector<std::pair<std::string, rt::ClipPtr>> layers_;
};

}  // namespace wm::kit
