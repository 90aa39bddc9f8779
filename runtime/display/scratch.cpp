#include "runtime/display/scratch.h"

#include "runtime/display/clip_impl.h"

namespace wm::rt {

// The runtime runs on one thread, so one of each serves every stage.
std::vector<ClipPtr>& clipScratch() {
    static std::vector<ClipPtr> v;
    return v;
}

std::vector<std::shared_ptr<ListenerEntry>>& listenerScratch() {
    static std::vector<std::shared_ptr<ListenerEntry>> v;
    return v;
}

}  // namespace wm::rt
