// A vertical scroll bar on two clips: a track and a thumb dragged along it. Its position is a
// fraction from 0 (thumb at the top of the track) to 1 (thumb at the bottom), reported through a
// callback while the thumb moves and when it is let go.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/clip.h"

namespace wm::rt {

class ScrollBar {
public:
    using Callback = std::function<void(double fraction)>;

    // The thumb moves in its parent's space along the track, wherever the track sits in the same
    // display tree. The thumb starts where the art put it.
    ScrollBar(ClipPtr track, ClipPtr thumb, Callback onChange = {});
    // Binds to a graphics clip whose children are named "track" and "thumb". Null when either is
    // missing (the message names the clip and the child).
    static std::unique_ptr<ScrollBar> bind(const ClipPtr& graphics, Callback onChange,
                                           std::string* why = nullptr);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    double position() const;           // from where the thumb stands now
    void setPosition(double fraction); // clamped to 0..1; moves the thumb, calls no callback
    void setCallback(Callback fn) { onChange_ = std::move(fn); }
    bool dragging() const { return dragging_; }

    const ClipPtr& track() const { return track_; }
    const ClipPtr& thumb() const { return thumb_; }

private:
    struct Range {
        double top = 0, travel = 0;  // the thumb's y at fraction 0, and how far it can go
    };
    Range range() const;
    void onThumbDown();
    void onRelease();
    void check();  // reports the position when it changed since the last report

    ClipPtr track_, thumb_;
    Callback onChange_;
    std::string key_;        // the key of this bar's listeners
    WeakClip stageRoot_;     // where the release listener sits during a drag
    bool dragging_ = false;
    double reported_ = -1;
};

}  // namespace wm::rt
