// Private to the display sources: each clip caches the stage it is on and counts the clips of its
// subtree that move each tick and that hear enter-frame, so the tick visits only what needs it.
// Invariants: a clip's stage_ is its parent's (a parentless clip's is its own stageRef_); movers_
// and hearers_ are its own share plus its children's; pendingKids_ counts its pending children.
#pragma once

#include <vector>

#include "runtime/display/clip.h"

namespace wm::rt {

class TreeIndex {
public:
    // c has just been put under its new parent (parent_ and the child list already set).
    static void joined(Clip& c);
    // c has just been taken from under `from`, for good (it leaves the stage with its subtree) or
    // on its way to another parent (joined follows; the stage is left alone meanwhile).
    static void left(Clip& c, Clip& from);
    static void leftForMove(Clip& c, Clip& from);
    // Gives c's subtree the stage s (c has no parent, or s is its parent's).
    static void setStage(Clip& c, Stage* s);

    static void setPlaying(Clip& c, bool playing);
    static void symbolSet(Clip& c);  // a clip just given its symbol counts itself if it moves
    static void hearersChanged(Clip& c, int delta);  // its enter-frame list became non-empty (+1) or empty (-1)

    // A clip is pending while it has an arrival whose script has not run, or pending children.
    static bool pending(const Clip& c) { return c.pendingFrame_ || c.pendingKids_; }
    static void setPendingFrame(Clip& c, int frame);

    // Append in tree order (parent first, children in index order) the clips of c's subtree that
    // move this tick / hear enter-frame.
    static void collectMovers(const ClipPtr& c, std::vector<ClipPtr>& out);
    static void collectHearers(const ClipPtr& c, std::vector<ClipPtr>& out);

private:
    static bool moves(const Clip& c) { return c.playing_ && c.totalFrames() > 1; }
    static void addCounts(Clip* from, int movers, int hearers);  // from and all its ancestors
    static void addPendingKids(Clip& c, int delta);
    static void collect(const ClipPtr& c, std::vector<ClipPtr>& out, int Clip::*count, bool (*is)(const Clip&));
};

}  // namespace wm::rt
