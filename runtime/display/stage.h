// Stage: the top of the display tree, with a design size, pointer dispatch, the one drag and the
// per-tick timeline advance and enter-frame dispatch.
#pragma once

#include <optional>

#include "runtime/display/clip.h"

namespace wm::rt {

class Stage {
public:
    Stage(double width, double height);
    ~Stage();

    double width() const { return width_; }
    double height() const { return height_; }
    const ClipPtr& root() const { return root_; }  // the stage's own container; add scenes here

    // Pointer input, in stage coordinates (the window maps its pixels back first).
    void pointerDown(Point p);
    void pointerUp(Point p);
    void pointerMove(Point p);
    void pointerLeave();
    Point pointer() const { return pointer_; }
    // The object that would take the pointer at p (innermost, honouring visible, mouseEnabled and
    // mouseChildren), or null.
    ClipPtr hitTarget(Point p) const;

    // One drag at a time; the clip keeps its offset to the pointer (no centring). bounds, if given,
    // confine the clip's x, y in its parent's space.
    void startDrag(const ClipPtr& clip, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    ClipPtr dragging() const;

    // A tick's display work, called by the main loop in this order.
    void advanceTimelines();   // playing clips move one frame, their frame scripts run
    void dispatchEnterFrame(); // enter-frame listeners of clips on stage

private:
    double width_, height_;
    ClipPtr root_;
    Point pointer_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace wm::rt
