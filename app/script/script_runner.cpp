/*
 * Carries out parsed script lines against the main loop, with the virtual clock moved by hand. run
 * hands the lines to step one at a time; step finds clips by path from the stage root, sends
 * pointer events or compares state, and writes any failure into the outcome. Time passes through
 * advance, which the wait, waitfor and idle commands share, so they all use one frame grid. The
 * words must have passed parseScript first, since step indexes and converts them without checks of
 * its own.
 */
#include "app/script/script_runner.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/script/clip_path.h"
#include "runtime/core/clock.h"
#include "runtime/loop/main_loop.h"

namespace wm::app {
namespace {

// A clip counts as within itself; a null c is within nothing.
bool within(const rt::Clip* c, const rt::Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

// One hidden ancestor is enough to hide a clip whose own flag says visible.
bool shownOnStage(const rt::Clip* c) {
    for (; c; c = c->parent())
        if (!c->visible()) return false;
    return true;
}

// Builds the path from the clip upwards and leaves the root out, which matches findClip starting
// at the root. A clip without a name appears as "#N", a form that findClip reads too.
std::string nameOf(const rt::ClipPtr& c) {
    if (!c) return "nothing";
    std::string path;
    for (const rt::Clip* p = c.get(); p && p->parent(); p = p->parent())
        path = (p->name().empty() ? "#" + std::to_string(p->parent()->childIndex(p)) : p->name()) +
               (path.empty() ? "" : "/" + path);
    return "\"" + path + "\"";
}

rt::Point centre(const rt::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

constexpr int64_t kNsPerMs = 1000000;

// A number of milliseconds as the script writes it, to the nearest nanosecond (six places).
int64_t nanoseconds(const std::string& ms) { return std::llround(std::stod(ms) * kNsPerMs); }

}  // namespace

ScriptRunner::ScriptRunner(rt::MainLoop& loop, rt::VirtualClock& clock, std::ostream& out)
    : loop_(loop), clock_(clock), out_(out) {}

void ScriptRunner::advance(int64_t ns) {
    const int fps = loop_.fps();
    // Boundaries are computed from the origin, so rounding does not pile up: at 24 fps they fall
    // at 41, 83, 125 and so on, and the 24th at exactly 1000. Adding 41 each time would reach only
    // 984.
    auto boundary = [&](int64_t k) { return gridOrigin_ + k * 1000 / fps; };
    // a new rate, or a clock moved by something else: the grid starts afresh here
    if (fps != gridFps_ || clock_.nowMs() < gridOrigin_ || clock_.nowMs() >= boundary(gridFrames_ + 1)) {
        gridFps_ = fps;
        gridOrigin_ = clock_.nowMs();
        gridFrames_ = 0;
    }
    // The clock counts whole milliseconds; the part of one it cannot show is kept for the next
    // wait, so waits of 1000/24 ms add up to whole frames instead of falling behind.
    if (clock_.nowMs() != carriedAt_) carriedNs_ = 0;
    // Three waits of 41.666667 ms move the clock by 41, 42 and 42 ms, with 666667, 333334 and 1 ns
    // carried. That makes 125 ms, just where the third boundary lies at 24 fps.
    const int64_t total = carriedNs_ + std::max<int64_t>(0, ns);
    const int64_t end = clock_.nowMs() + total / kNsPerMs;
    carriedNs_ = total % kNsPerMs;
    while (!loop_.lifecycle().exitRequested()) {
        const int64_t next = boundary(gridFrames_ + 1);
        // A boundary that falls exactly on the end still belongs to this wait and gets its tick.
        if (next > end) break;
        // The clock moves before the tick, so whatever runs in the tick reads the boundary's own
        // time.
        clock_.advance(next - clock_.nowMs());
        ++gridFrames_;
        loop_.tick();
    }
    // After an exit request the clock stays where the last tick left it.
    if (!loop_.lifecycle().exitRequested() && clock_.nowMs() < end) clock_.advance(end - clock_.nowMs());
    carriedAt_ = clock_.nowMs();
}

std::string ScriptRunner::where(const ScriptLine& line) const {
    return file_ + ":" + std::to_string(line.number) + ": ";
}

ScriptOutcome ScriptRunner::run(const Script& script) {
    file_ = script.file;
    ScriptOutcome outcome;
    for (const auto& line : script.lines) {
        if (!step(line, outcome)) {
            outcome.passed = false;
            return outcome;
        }
        // An exit requested by the game ends the run just as the quit command does: the remaining
        // lines are skipped and passed stays true.
        if (outcome.quit || loop_.lifecycle().exitRequested()) {
            outcome.quit = true;
            return outcome;
        }
    }
    return outcome;
}

bool ScriptRunner::step(const ScriptLine& line, ScriptOutcome& outcome) {
    const auto& w = line.words;
    const auto& cmd = line.command;
    auto root = loop_.stage().root();
    auto fail = [&](const std::string& m) {
        outcome.failure = where(line) + m;
        return false;
    };
    // Fills in the failure itself, so a caller has only to return false.
    auto need = [&](const std::string& path, rt::ClipPtr& c) {
        c = findClip(root, path);
        if (!c) {
            outcome.failure = where(line) + "no clip \"" + path + "\" on stage";
            return false;
        }
        return true;
    };
    // A point inside the clip where the pointer reaches the clip itself or one of its children.
    auto aim = [&](const std::string& path, rt::Point& at) {
        rt::ClipPtr c;
        if (!need(path, c)) return false;
        if (!shownOnStage(c.get())) return fail("\"" + path + "\" is hidden");
        // Breadth first: the clip's own centre is tried before its children's, which helps when
        // that centre is a gap or is covered. The list grows while it is read, so it is walked by
        // index, as push_back may move its storage. The 256 bounds how many clips are expanded,
        // not how many are tried.
        std::vector<rt::ClipPtr> candidates{c};
        for (size_t i = 0; i < candidates.size() && i < 256; ++i)
            for (int k = candidates[i]->numChildren() - 1; k >= 0; --k) candidates.push_back(candidates[i]->childAt(k));
        rt::ClipPtr blocker;
        for (const auto& cand : candidates) {
            if (!cand->visible()) continue;
            auto b = cand->stageBounds();
            if (b.empty()) continue;
            rt::Point p = centre(b);
            auto hit = loop_.stage().hitTarget(p);
            if (hit && within(hit.get(), c.get())) {
                at = p;
                return true;
            }
            // Only the first clip found in the way is kept, for the message.
            if (!blocker) blocker = hit;
        }
        return fail("\"" + path + "\" does not take the pointer: " +
                    (blocker ? "it is under " + nameOf(blocker) : std::string("nothing there takes it")));
    };

    if (cmd == "tap" || cmd == "down" || cmd == "up") {
        rt::Point p;
        if (!aim(w[0], p)) return false;
        // "down" sends just the press and "up" just the release; "tap" sends both with no tick
        // between them.
        if (cmd != "up") loop_.pointerDown(p);
        if (cmd != "down") loop_.pointerUp(p);
        return true;
    }
    if (cmd == "tapat") {
        rt::Point p{std::stod(w[0]), std::stod(w[1])};
        loop_.pointerDown(p);
        loop_.pointerUp(p);
        return true;
    }
    if (cmd == "drag" || cmd == "dragout") {
        rt::Point from;
        if (!aim(w[0], from)) return false;
        // dragout heads for this point at negative coordinates but stops one step short of it.
        rt::Point to{-10, -10};
        if (cmd == "drag") {
            rt::ClipPtr target;
            if (!need(w[2], target)) return false;
            to = centre(target->stageBounds());
        }
        loop_.pointerDown(from);
        const int steps = 5;
        for (int i = 1; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            // From x = 90, dragout moves to 70, 50, 30 and 10, then leaves with no pointerUp. drag
            // takes all five steps and releases at the target's centre, which was measured before
            // the press.
            if (cmd == "dragout" && i == steps) break;
            loop_.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            // These ticks come without moving the clock, so a drag takes no virtual time.
            loop_.tick();
        }
        if (cmd == "drag") loop_.pointerUp(to);
        else loop_.pointerLeave();
        return true;
    }
    if (cmd == "wait") {
        advance(nanoseconds(w[0]));
        return true;
    }
    if (cmd == "waitfor") {
        const std::string limitText = w.size() == 4 ? w[3] : "10000";
        const double limit = std::stod(limitText);
        // A step of 0 would never use up the limit, hence the minimum of 1.
        int64_t step = std::max<int64_t>(1, static_cast<int64_t>(loop_.frameMs()));
        std::string found = "nothing";
        // The label is checked before any waiting, so one already showing passes at once, and a
        // limit of 0 still gets one check.
        for (int64_t spent = 0; static_cast<double>(spent) <= limit; spent += step) {
            if (auto c = findClip(root, w[1])) {
                found = "\"" + c->currentLabel() + "\"";
                if (c->currentLabel() == w[2]) return true;
            }
            // advance ticks no further once an exit is requested, so more rounds could not change
            // the result.
            if (loop_.lifecycle().exitRequested()) break;
            advance(step * kNsPerMs);
        }
        return fail("waited " + limitText + " ms for \"" + w[1] + "\" to reach label \"" + w[2] +
                    "\", found " + found);
    }
    if (cmd == "idle") {
        double s = loop_.lifecycle().idleThreshold();
        if (s <= 0) return fail("idle: the game has no idle threshold yet");
        // Two frames, each rounded up, go on top of the threshold, so that ticks still come after
        // it has passed. With 5 s and a frame time of 41.67 ms that is 5000 + 2 * 42 = 5084 ms.
        advance((static_cast<int64_t>(s * 1000) + 2 * static_cast<int64_t>(loop_.frameMs() + 1)) * kNsPerMs);
        return true;
    }
    if (cmd == "deactivate") {
        loop_.lifecycle().deactivate();
        return true;
    }
    if (cmd == "print") {
        rt::ClipPtr c;
        if (!need(w[0], c)) return false;
        out_ << describeTree(c);
        return true;
    }
    if (cmd == "quit") {
        outcome.quit = true;
        return true;
    }
    // expect
    const std::string& kind = w[0];
    const std::string& path = w[1];
    auto c = findClip(root, path);
    // This comes before the null check, because a missing clip is what "absent" hopes for.
    if (kind == "absent") return c ? fail("expected \"" + path + "\" absent, found it on stage") : true;
    if (!c) return fail("expected " + kind + " of \"" + path + "\", found no such clip on stage");
    if (kind == "present") return true;
    if (kind == "visible")
        return shownOnStage(c.get()) ? true : fail("expected \"" + path + "\" visible, found it hidden");
    if (kind == "hidden")
        return !shownOnStage(c.get()) ? true : fail("expected \"" + path + "\" hidden, found it visible");
    if (kind == "label")
        return c->currentLabel() == w[2]
                   ? true
                   : fail("expected \"" + path + "\" on label \"" + w[2] + "\", found \"" + c->currentLabel() +
                          "\" (frame " + std::to_string(c->currentFrame()) + ")");
    if (kind == "frame")
        return c->currentFrame() == std::stoi(w[2])
                   ? true
                   : fail("expected \"" + path + "\" on frame " + w[2] + ", found frame " +
                          std::to_string(c->currentFrame()));
    if (kind == "text") {
        if (!c->isText()) return fail("expected text of \"" + path + "\", found a clip that is not a text field");
        return c->text() == w[2] ? true
                                 : fail("expected \"" + path + "\" to read \"" + w[2] + "\", found \"" + c->text() + "\"");
    }
    return fail("unknown check " + kind);
}

}  // namespace wm::app
