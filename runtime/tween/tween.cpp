/*
 * Moves clip properties from their value at the call to a target as the clock advances. Each
 * tween() call adds one run with a channel per property, after taking those properties away from
 * older runs. step() works in three passes: it sets values, calls completions, then removes what
 * is dead or finished. Completions can call back into this class, so during a step runs are only
 * marked or appended, never removed.
 */
#include "runtime/tween/tween.h"

#include <algorithm>

namespace wm::rt {

namespace {

double get(const Clip& c, TweenProp p) {
    switch (p) {
    case TweenProp::X: return c.x();
    case TweenProp::Y: return c.y();
    case TweenProp::ScaleX: return c.scaleX();
    case TweenProp::ScaleY: return c.scaleY();
    case TweenProp::Rotation: return c.rotation();
    }
    return 0;
}

void set(Clip& c, TweenProp p, double v) {
    switch (p) {
    case TweenProp::X: c.setX(v); break;
    case TweenProp::Y: c.setY(v); break;
    case TweenProp::ScaleX: c.setScaleX(v); break;
    case TweenProp::ScaleY: c.setScaleY(v); break;
    case TweenProp::Rotation: c.setRotation(v); break;
    }
}

// Clears the flag on every way out, also when a completion throws; otherwise later steps would all
// return at once.
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
};

}  // namespace

int Tweens::tween(const ClipPtr& clip, TweenProp prop, double to, double seconds, Ease ease, Done onComplete) {
    return tween(clip, std::vector<Target>{{prop, to}}, seconds, ease, std::move(onComplete));
}

int Tweens::tween(const ClipPtr& clip, const std::vector<Target>& targets, double seconds, Ease ease,
                  Done onComplete) {
    Run run{nextId_++, clip, {}, clock_.nowMs(), std::max(seconds, 0.0) * 1000.0, ease, std::move(onComplete)};
    if (!clip) run.durationMs = 0;  // nothing to move: complete on the next step
    if (clip) {
        for (const Target& t : targets) {
            // The newest tween owns the property; the one it displaces drops it.
            for (Run& r : runs_) {
                // A finished run is passed over, so a completion that starts a new tween on the
                // same property does not take away another run's pending completion.
                if (r.dead || r.finished || r.clip != clip) continue;
                bool lost = false;
                for (Channel& ch : r.channels) {
                    if (ch.alive && ch.prop == t.prop) {
                        ch.alive = false;
                        lost = true;
                    }
                }
                // A run dies only with its last channel. If x is taken from a run that moves x and
                // y, y goes on and the completion still runs.
                if (lost)
                    r.dead = std::none_of(r.channels.begin(), r.channels.end(), [](const Channel& c) { return c.alive; });
            }
            // The same property twice in one call: the later target wins.
            for (Channel& ch : run.channels)
                if (ch.prop == t.prop) ch.alive = false;
            run.channels.push_back({t.prop, get(*clip, t.prop), t.to});
        }
    }
    runs_.push_back(std::move(run));
    return runs_.back().id;
}

void Tweens::step() {
    if (stepping_) return;
    FlagGuard guard(stepping_);
    const int64_t now = clock_.nowMs();
    // Fixed before any completion runs, so tweens started by completions lie past n and wait for
    // the next step.
    const size_t n = runs_.size();

    for (size_t i = 0; i < n; ++i) {
        Run& r = runs_[i];
        if (r.dead || r.finished) continue;
        double t = r.durationMs <= 0 ? 1.0 : static_cast<double>(now - r.startMs) / r.durationMs;
        t = std::clamp(t, 0.0, 1.0);
        double k = easeValue(r.ease, t);
        // From 100 to 200 over 2 seconds with QuadOut, after 1 second t is 0.5, k is 0.75 and the
        // value 175. The last step writes the target itself, free of rounding. A run without a
        // clip has no channels, so the null pointer is not touched.
        for (const Channel& ch : r.channels)
            if (ch.alive) set(*r.clip, ch.prop, t >= 1 ? ch.to : ch.from + (ch.to - ch.from) * k);
        if (t >= 1) r.finished = true;
    }

    // Completions may start tweens (appended past n) or cancel finished ones (marked dead), so
    // index afresh each time and check dead at the moment of the call.
    for (size_t i = 0; i < n; ++i) {
        if (!runs_[i].finished || runs_[i].dead || !runs_[i].done) continue;
        // Moved out before the call: the completion may append to runs_, and the vector may then
        // move its elements while the function is still running.
        Done done = std::move(runs_[i].done);
        runs_[i].done = nullptr;
        done();
    }

    // Only the first n are swept, so a run added and cancelled during this step stays, marked
    // dead, until the next one.
    runs_.erase(std::remove_if(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(n),
                               [](const Run& r) { return r.dead || r.finished; }),
                runs_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Tweens::cancel(const ClipPtr& clip) {
    // A null clip cancels nothing; a run without a clip can be cancelled by its id or by
    // cancelAll.
    for (Run& r : runs_)
        if (r.clip == clip && clip) r.dead = true;
}

void Tweens::cancel(int id) {
    for (Run& r : runs_)
        if (r.id == id) r.dead = true;
}

void Tweens::cancelAll() {
    for (Run& r : runs_) r.dead = true;
    // During a step the marks must do, since clearing here would pull the runs from under step()'s
    // indexes.
    if (!stepping_) runs_.clear();
}

bool Tweens::running(const ClipPtr& clip, TweenProp prop) const {
    for (const Run& r : runs_) {
        if (r.dead || r.finished || r.clip != clip) continue;
        for (const Channel& ch : r.channels)
            if (ch.alive && ch.prop == prop) return true;
    }
    return false;
}

// Counts channels, not calls: one run moving x and y counts 2, and a run without a clip counts 0.
int Tweens::count() const {
    int c = 0;
    for (const Run& r : runs_) {
        if (r.dead || r.finished) continue;
        for (const Channel& ch : r.channels) c += ch.alive ? 1 : 0;
    }
    return c;
}

}  // namespace wm::rt
