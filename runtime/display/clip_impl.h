// Private bookkeeping of a Clip, shared by the display sources only (not for other layers).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace wm::rt {

struct ListenerEntry {
    const void* owner;
    std::string key;
    Listener fn;
    bool live = true;  // cleared on removal so a dispatch in progress skips it
};

// The clip's own area: its drawn box, else for a text field without one a box sized from its text.
std::optional<Rect> ownArea(const Clip& c);

// One timeline placement of the clip's symbol: the instance it holds while the playhead is in the
// span. `active` stays set while in the span even when code has taken the instance away, so the
// timeline does not put a second one back until the span is left and entered again.
struct PlacementSlot {
    WeakClip instance;
    bool active = false;
};

struct Clip::Impl {
    std::map<int, FrameScript> scripts;
    std::array<std::vector<std::shared_ptr<ListenerEntry>>, 7> listeners;
    std::vector<PlacementSlot> slots;
    Clip* timelineParent = nullptr;  // set while the clip is under its parent's timeline control
    int slotIndex = -1;
};

// The timeline engine; a friend of Clip so it can keep the private state in step.
class TimelineAccess {
public:
    static Clip::Impl& impl(const Clip& c) { return *c.impl_; }
    // A clip of a package symbol with its frame-1 children and class binders, scripts not yet run.
    static ClipPtr instantiate(const PackagePtr& package, const SymbolDesc& symbol);
    // Moves the playhead, brings timeline children in step and marks the arrival pending.
    static void arrive(Clip& c, int frame);
    // Runs pending arrivals of c and below: c first, then children in index order, depth first.
    static void flush(Clip& c);  // the caller keeps c alive
    // One tick's move of a playing clip (no scripts run here).
    static void advance(Clip& c);
    static void release(Clip& child);  // the child leaves timeline control
    static void dispatchRemoved(const ClipPtr& c);
    static void gotoFrame(Clip& c, int frame, bool play);
};

}  // namespace wm::rt
