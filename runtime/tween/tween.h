// Tweens of a clip's position, scale and rotation over seconds, stepped once per tick.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/display/clip.h"

namespace wm::rt {

enum class TweenProp { X, Y, ScaleX, ScaleY, Rotation };
enum class Ease { QuadOut, ExpoOut, Linear };

// "quadOut"/"easeOut"/"Regular.easeOut", "expoOut"/"Exponential.easeOut", "linear"/"None.easeNone";
// anything else falls back to QuadOut, the default ease.
Ease easeByName(std::string_view name);
// Eased fraction for t in [0, 1]; 0 maps to 0 and 1 to 1 exactly.
double easeValue(Ease ease, double t);

class Tweens {
public:
    using Done = std::function<void()>;

    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // Runs from the property's value now to `to` over `seconds` of the clock. Values change only
    // in step(). A new tween of the same clip and property replaces the running one, whose
    // completion never runs. Zero or negative seconds: the next step() sets the value and
    // completes it, never this call. Returns an id (never 0).
    // Tweens hold the clip (shared): a clip taken off the stage keeps being moved, harmlessly, and
    // its completion still runs. A null clip moves nothing and completes on the next step(), so
    // code that counts completions never waits forever.
    int tween(const ClipPtr& clip, TweenProp prop, double to, double seconds, Ease ease = Ease::QuadOut,
              Done onComplete = {});

    struct Target {
        TweenProp prop;
        double to;
    };
    // Several properties on one timing; the completion runs once. A property replaced by a later
    // tween drops out; if every one is replaced, the completion never runs.
    int tween(const ClipPtr& clip, const std::vector<Target>& targets, double seconds,
              Ease ease = Ease::QuadOut, Done onComplete = {});

    // Advances every tween to the clock's time; finished ones complete in start order. A
    // completion may start or cancel tweens; those it starts are first stepped on the next step().
    // A nested call from inside a completion does nothing.
    void step();

    // Cancelled tweens stop where they are, without completions.
    void cancel(const ClipPtr& clip);
    void cancel(int id);
    void cancelAll();
    bool running(const ClipPtr& clip, TweenProp prop) const;
    int count() const;  // running tweened properties (one per clip and property)

private:
    struct Channel {
        TweenProp prop;
        double from, to;
        bool alive = true;
    };
    struct Run {  // one tween() call
        int id;
        ClipPtr clip;
        std::vector<Channel> channels;
        int64_t startMs;
        double durationMs;
        Ease ease;
        Done done;
        bool dead = false;      // cancelled or every channel replaced
        bool finished = false;  // reached its end; completion pending or run
    };

    const Clock& clock_;
    std::vector<Run> runs_;  // start order
    int nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace wm::rt
