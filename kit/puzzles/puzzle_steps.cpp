/*
 * Stateless helpers that act on clips and reach the level only through PuzzleHost. Child lookups
 * may come back null, and the helpers built on them pass that on, warn or do nothing. The ring
 * binding shows the usual order: placeHomes and armPuzzleSkip on the first frame, forMove around
 * each slide, endPuzzle on the last frame.
 */
#include "kit/puzzles/puzzle_steps.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

rt::ClipPtr numbered(const rt::ClipPtr& clip, const char* stem, int k) {
    return clip ? clip->child(stem + std::to_string(k)) : nullptr;
}

void disarmClick(const rt::ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->removeEventListener(rt::EventType::Click, key);
    clip->setButtonMode(false);
}

bool inCloseView(const PuzzleHost& host, const char* view) {
    if (!view) return true;
    const rt::ClipPtr level = host.levelClip();
    return level && level->currentLabel() == view;
}

void offerPuzzleReward(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleReward& reward) {
    // A reward lacking either name is passed over silently; only a named child that is absent
    // draws the warning.
    if (!reward.child || !reward.takenFlag) return;
    const rt::ClipPtr child = clip ? clip->child(reward.child) : nullptr;
    if (!child) {
        host.warn(std::string("no child ") + reward.child + " to offer item " + std::to_string(reward.picture));
        return;
    }
    host.offerReward(child, reward.picture, reward.takenFlag, reward.reg);
}

std::vector<rt::Point> placeHomes(PuzzleHost& host, const rt::ClipPtr& clip, const char* name, const char* stem,
                                  int places, const std::function<void(const rt::ClipPtr&, int)>& each) {
    // Entry 0 is spare so that place k sits at homes[k]: 6 places give 7 entries. A missing place
    // keeps (0, 0).
    std::vector<rt::Point> homes(places + 1, rt::Point{});
    for (int k = 1; k <= places; ++k) {
        rt::ClipPtr p = numbered(clip, stem, k);
        if (!p) {
            host.warn(std::string(name) + " lacks its place " + stem + std::to_string(k));
            continue;
        }
        each(p, k);
        homes[k] = {p->x(), p->y()};
    }
    return homes;
}

// The counter is held by reference and serial by value, so a caller retires older moves by bumping
// its counter, which must outlive the completion.
std::function<void()> forMove(PuzzleHost& host, const int& current, int serial, std::function<void()> step,
                              std::function<void()> dropped) {
    return host.inThisScene(
        [&current, serial, step = std::move(step)] {
            if (serial == current) step();
        },
        [&current, serial, dropped = std::move(dropped)] {
            if (serial == current) dropped();
        });
}

// Needs a clip that is not null, since stop() is called on it untested.
void endPuzzle(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleReward& reward) {
    clip->stop();
    host.enabletrue();
    offerPuzzleReward(host, clip, reward);
}

void armPuzzleSkip(PuzzleHost& host, const rt::ClipPtr& clip, const PuzzleSkip& skip, const std::string& skipKey,
                   std::function<void()> onSkipped) {
    const rt::ClipPtr button = clip && skip.child ? clip->child(skip.child) : nullptr;
    if (!button) return;
    // Disarmed before the clue test, so a button armed earlier does not stay live while hidden. A
    // table that names skip.child must name skip.key too, as a std::string cannot be built from
    // null.
    disarmClick(button, skip.key);
    const bool shown = !skip.clueFlag || host.flag(skip.clueFlag);
    button->setVisible(shown);
    if (!shown) return;
    armClick(button, skip.key, [&host, skipKey, onSkipped = std::move(onSkipped)] {
        host.skipcallfunction(onSkipped, skipKey);
    });
}

}  // namespace wm::kit
