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
// anything else falls back to QuadOut.
Ease easeByName(std::string_view name);
// Eased fraction for t in [0, 1]; 0 maps to 0 and 1 to 1 exactly.
double easeValue(Ease ease, double t);

class Tweens {
public:
    using Done = std::function<void()>;

    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // Starts from the property's current value. A new tween of the same clip and property replaces
    // the running one, whose completion never runs. Zero or negative seconds: the value is set and
    // the completion runs on the next step(), never inside this call. Returns an id (never 0).
    // Tweens hold the clip (shared): a clip taken off the stage keeps being moved, harmlessly.
    int tween(const ClipPtr& clip, TweenProp prop, double to, double seconds, Ease ease = Ease::QuadOut,
              Done onComplete = {});

    struct Target {
        TweenProp prop;
        double to;
    };
    // Several properties on one clock; the completion runs once, with the last of them.
    int tween(const ClipPtr& clip, const std::vector<Target>& targets, double seconds,
              Ease ease = Ease::QuadOut, Done onComplete = {});

    // Advances every tween to the clock's time; finished ones complete in start order. A completion
    // may start or cancel tweens; those it starts are first stepped on the next step().
    void step();

    void cancel(const ClipPtr& clip);  // every tween of the clip, without completions
    void cancel(int id);
    void cancelAll();
    bool running(const ClipPtr& clip, TweenProp prop) const;
    int count() const;  // running tweens (one per clip and property)

private:
    struct Run {
        int id;
        ClipPtr clip;
        TweenProp prop;
        double from, to;
        int64_t startMs;
        int64_t durationMs;
        Ease ease;
        bool alive = true;
    };
    struct Group {  // one tween() call: its completion waits for all its runs
        int id;
        int remaining;
        Done done;
        bool cancelled = false;
    };
    void start(int id, const ClipPtr& clip, TweenProp prop, double to, int64_t durationMs, Ease ease);
    Group* group(int id);

    const Clock& clock_;
    std::vector<Run> runs_;      // start order
    std::vector<Group> groups_;  // start order
    int nextId_ = 1;
};

}  // namespace wm::rt
