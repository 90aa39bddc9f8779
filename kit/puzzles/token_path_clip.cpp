/*
 * Joins the path logic to a clip: start resets the paths, draws the cells and arms the input, then
 * press or pull changes the logic and redraws just the cells a token left and entered. Reaching
 * the goal, or the skip, leads to open, which disarms everything and plays the clip on after a
 * delay. The solved flag ties these together: start, press, pull and skip all test it.
 */
#include "kit/puzzles/token_path_clip.h"

#include "kit/puzzles/puzzle_host.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

namespace {
constexpr const char* kPressKey = "allclickFun";
}  // namespace

void TokenPathClip::bind(const rt::ClipPtr& clip) {
    if (!clip) return host_.warn(std::string("no clip ") + table_.name + " to bind");
    clip_ = clip;
    bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void TokenPathClip::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    if (host_.flag(table_.solvedFlag)) return showLastFrame(clip);
    path_.reset();
    // Without a second table this is a copy of the first path that press does not move and solved
    // does not ask.
    second_.reset();
    for (int k = 1; k <= path_.cells(); ++k) {
        rt::ClipPtr c = cell(k);
        if (!c) continue;
        c->gotoAndStop(path_.picture(k));
        if (table_.pulled) armClick(c, kPressKey, [this, k] { pull(k); });
    }
    armPuzzleSkip(host_, clip, table_.skip, table_.solvedFlag, [this] { skip(); });
    for (int d = 1; d <= table_.directions; ++d) {
        rt::ClipPtr b = numbered(clip, table_.directionStem, d);
        if (!table_.onPress) {
            armClick(b, kPressKey, [this, d] { press(d); });
            continue;
        }
        if (!b) continue;
        // start can run again on the same clip, so the old listener goes first; two of them would
        // move the token twice on one press.
        b->removeEventListener(rt::EventType::MouseDown, kPressKey);
        b->addEventListener(rt::EventType::MouseDown, kPressKey, [this, d](rt::Event&) { press(d); });
        b->setButtonMode(true);
    }
}

void TokenPathClip::move(TokenPath& path, int direction) {
    // Read before the step, which overwrites it: for a move from cell 4 to 5, both 5 and 4 need
    // redrawing.
    const int from = path.at();
    if (!path.step(direction)) return;
    if (rt::ClipPtr c = cell(path.at())) c->gotoAndStop(path.picture(path.at()));
    if (rt::ClipPtr c = cell(from)) c->gotoAndStop(path.picture(from));
}

void TokenPathClip::disarmButtons() {
    rt::ClipPtr clip = clip_.lock();
    for (int d = 1; d <= table_.directions; ++d) {
        rt::ClipPtr b = numbered(clip, table_.directionStem, d);
        // Takes off both the click and the press form, so it need not ask which one start armed.
        disarmClick(b, kPressKey);
        if (b) b->removeEventListener(rt::EventType::MouseDown, kPressKey);
    }
    if (table_.pulled)
        for (int k = 1; k <= path_.cells(); ++k) disarmClick(cell(k), kPressKey);
    if (clip && table_.skip.child) disarmClick(clip->child(table_.skip.child), table_.skip.key);
}

// The step of each token, then the solved test. A solved path takes no more presses: its buttons
// go quiet, and a press that still comes moves nothing.
void TokenPathClip::press(int direction) {
    if (table_.pressSound) host_.playsound(table_.pressSound);
    // The sound comes before this test, so a press on a solved path is heard but moves nothing.
    if (host_.flag(table_.solvedFlag)) return;
    move(path_, direction);
    // The tokens step independently: one that is blocked stays while the other goes on.
    if (table_.second) move(second_, direction);
    if (solved()) open();
}

void TokenPathClip::pull(int k) {
    if (table_.pressSound) host_.playsound(table_.pressSound);
    if (host_.flag(table_.solvedFlag)) return;
    const int from = path_.at();
    if (!path_.pull(k)) return;
    for (int c : {from, k})
        if (rt::ClipPtr p = cell(c)) p->gotoAndStop(path_.picture(c));
    if (solved()) open();
}

void TokenPathClip::skip() {
    if (!host_.flag(table_.solvedFlag)) open();
}

void TokenPathClip::open() {
    disarmButtons();
    // Set at once rather than after the delay, so presses during the wait are refused and a return
    // visit shows the last frame.
    host_.setFlag(table_.solvedFlag);
    host_.later(table_.openDelayMs, [this, weak = clip_] {
        if (table_.openSound) host_.playsound(table_.openSound);
        // The clip may be gone when the delay ends; the sound has played by then and only the jump
        // is dropped.
        rt::ClipPtr c = weak.lock();
        if (!c) return;
        if (table_.openLabel)
            c->gotoAndPlay(table_.openLabel);
        else
            c->gotoAndPlay(table_.openFrame);
    });
}

void TokenPathClip::stop(const rt::ClipPtr& clip) {
    clip_ = clip;
    endPuzzle(host_, clip, table_.reward);
}

}  // namespace wm::kit
