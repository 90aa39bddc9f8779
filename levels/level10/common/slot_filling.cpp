/*
 * Keeps the puzzle's state in the frames of its clips: a wheel's frame is its setting, the hole's
 * frame tells which piece lies in it, and a slot's frame tells what it waits for or holds. start
 * lays this out and arms the taps, wasteFunc and holeFunc look the frames up in one table of
 * pieces, and check ends the puzzle. rotate slides the slots and turned then shifts their frames,
 * with homes_ as the fixed places and serial_ telling a current turn from a stale one.
 */
#include "levels/level10/common/slot_filling.h"

#include "kit/game/game_mc.h"
#include "kit/puzzles/puzzle_host.h"
#include "kit/puzzles/puzzle_steps.h"
#include "kit/scene/clip_steps.h"
#include "runtime/tween/tween.h"

namespace wm::levels::level10 {

namespace {

constexpr int kSlots = SlotFilling::kSlots;
constexpr int kWheels = SlotFilling::kWheels;
constexpr int kEmptyFrames = SlotFilling::kEmptyFrames;
constexpr double kTurnSeconds = 0.5;
constexpr int kOpenDelayMs = 300;
constexpr const char* kDownKey = "puzz16";
constexpr const char* kTurnKey = "puzz16rotateFun";

// The filled frames follow the pieces, not the slots they fit: the pieces for 4, 5 and 6 fill to
// 12, 10, 11.
using PieceRow = SlotFilling::PieceRow;
// The last row traced: with w1 on 2, a wheel tap hides w1's h1 and sets the hole to 7; a hole tap
// then needs n6 on frame 4 and sets it to 12. No two rows can match the same wheels, so their
// order does not matter.
constexpr PieceRow kPieces[] = {
    {.wheels = {5, 3, 5, 1}, .wheel = "w4", .piece = "h1", .hole = 2, .fits = 1, .filled = 7},
    {.wheels = {5, 6, 0, 0}, .wheel = "w2", .piece = "h2", .hole = 3, .fits = 2, .filled = 8},
    {.wheels = {5, 3, 3, 0}, .wheel = "w3", .piece = "h1", .hole = 4, .fits = 3, .filled = 9},
    {.wheels = {5, 3, 6, 0}, .wheel = "w3", .piece = "h2", .hole = 5, .fits = 5, .filled = 10},
    {.wheels = {5, 5, 0, 0}, .wheel = "w2", .piece = "h1", .hole = 6, .fits = 6, .filled = 11},
    {.wheels = {2, 0, 0, 0}, .wheel = "w1", .piece = "h1", .hole = 7, .fits = 4, .filled = 12},
};
// Differs from the first piece's setting at w4 alone, 3 against 1. It matches no row of kPieces,
// so a wheel tap at this setting gives up nothing.
constexpr std::array<int, kWheels> kTransfer = {5, 3, 5, 3};

// A missing clip counts as frame 0, which is no required wheel setting and no filled slot, so it
// cannot pass for a match or a solve.
int frameOf(const rt::ClipPtr& c) { return c ? c->currentFrame() : 0; }

bool wheelsAt(const rt::ClipPtr& clip, const std::array<int, kWheels>& frames) {
    for (int w = 1; w <= kWheels; ++w)
        if (frames[w - 1] != 0 && frameOf(kit::numbered(clip, "w", w)) != frames[w - 1]) return false;
    return true;
}

rt::ClipPtr pieceOf(const rt::ClipPtr& clip, const PieceRow& row) {
    rt::ClipPtr wheel = clip->child(row.wheel);
    return wheel ? wheel->child(row.piece) : nullptr;
}

}  // namespace

std::span<const SlotFilling::PieceRow> SlotFilling::pieces() { return kPieces; }
const std::array<int, SlotFilling::kWheels>& SlotFilling::transferSetting() { return kTransfer; }

void SlotFilling::bind(const rt::ClipPtr& clip) {
    if (!clip) return g_.warn("no puzz16 to bind");
    kit::bindFirstAndLast(
        clip, [this](const rt::ClipPtr& c) { start(c); }, [this](const rt::ClipPtr& c) { stop(c); });
}

void SlotFilling::start(const rt::ClipPtr& clip) {
    clip->stop();
    clip_ = clip;
    // Leaves behind the serial of a turn begun on an earlier entry, so its late callbacks change
    // nothing.
    ++serial_;
    turning_ = false;
    if (g_.flag("puzzlesolved64")) return kit::showLastFrame(clip);
    // every entry starts from the start layout: slots at frames 1 to 6, wheels at 1 with their
    // pieces, the hole empty
    homes_ = {};
    for (int k = 1; k <= kSlots; ++k)
        if (rt::ClipPtr s = kit::numbered(clip, "n", k)) {
            s->gotoAndStop(k);
            homes_[k - 1] = {s->x(), s->y()};
        }
    for (int w = 1; w <= kWheels; ++w) {
        rt::ClipPtr wheel = kit::numbered(clip, "w", w);
        if (!wheel) continue;
        wheel->gotoAndStop(1);
        for (const char* p : {"h1", "h2"})
            if (rt::ClipPtr piece = wheel->child(p)) piece->setVisible(true);
        // The same handler on each wheel: the settings pick the piece, not the wheel tapped.
        onDown(wheel->child("hit"), [this] { wasteFunc(); });
        onDown(kit::numbered(clip, "b", w), [this, w] { butFunc(w); });
        if (rt::ClipPtr b = kit::numbered(clip, "b", w)) b->stop();
    }
    if (rt::ClipPtr hole = clip->child("hole")) hole->gotoAndStop(1);
    onDown(clip->child("hole"), [this] { holeFunc(); });
    kit::armClick(clip->child("r1"), kTurnKey, [this] { rotate(); });
}

void SlotFilling::stop(const rt::ClipPtr& clip) {
    clip->stop();
    g_.enabletrue();
    g_.offerReward(clip->child("mc"), 12, "remote2");
}

void SlotFilling::onDown(const rt::ClipPtr& c, std::function<void()> fn) {
    if (!c) return;
    c->setButtonMode(true);
    // start arms anew on each entry, so the listener of the last entry goes first; with both in
    // place one tap on a step button would move its wheel two frames.
    c->removeEventListener(rt::EventType::MouseDown, kDownKey);
    c->addEventListener(rt::EventType::MouseDown, kDownKey, [fn = std::move(fn)](rt::Event&) { fn(); });
}

void SlotFilling::butFunc(int w) {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr wheel = kit::numbered(clip, "w", w);
    if (!wheel) return;
    wheel->gotoAndStop(wheel->currentFrame() >= wheel->totalFrames() ? 1 : wheel->currentFrame() + 1);
}

// A piece already given up stays given: its setting does nothing more, so the hole never
// takes a piece whose slot is filled already (that would hold it there for good).
void SlotFilling::wasteFunc() {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr hole = clip ? clip->child("hole") : nullptr;
    if (!hole || hole->currentFrame() != 1) return;
    for (const PieceRow& row : kPieces) {
        if (!wheelsAt(clip, row.wheels)) continue;
        rt::ClipPtr piece = pieceOf(clip, row);
        if (!piece || !piece->visible()) return;
        piece->setVisible(false);
        hole->gotoAndStop(row.hole);
        return check();
    }
}

void SlotFilling::holeFunc() {
    rt::ClipPtr clip = clip_.lock();
    rt::ClipPtr hole = clip ? clip->child("hole") : nullptr;
    rt::ClipPtr slot = kit::numbered(clip, "n", kSlots);
    if (!hole || !slot || hole->currentFrame() < 2 || !wheelsAt(clip, kTransfer)) return;
    for (const PieceRow& row : kPieces) {
        if (row.hole != hole->currentFrame()) continue;
        // A piece that does not fit stays in the hole until r1 brings its slot round. With the
        // hole on 5, n6 must show 5 and becomes 10; if that slot stands at n4, two turns bring it.
        if (slot->currentFrame() != row.fits) return;
        slot->gotoAndStop(row.filled);
        hole->gotoAndStop(1);
        return check();
    }
}

void SlotFilling::check() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip || g_.flag("puzzlesolved64")) return;
    for (int k = 1; k <= kSlots; ++k)
        if (frameOf(kit::numbered(clip, "n", k)) <= kEmptyFrames) return;
    for (int w = 1; w <= kWheels; ++w) {
        kit::disarm(kit::numbered(clip, "b", w), kDownKey);
        if (rt::ClipPtr wheel = kit::numbered(clip, "w", w)) kit::disarm(wheel->child("hit"), kDownKey);
    }
    kit::disarm(clip->child("hole"), kDownKey);
    kit::disarm(clip->child("r1"), kTurnKey);
    g_.enablefalse();
    // Set before the delay, so leaving in the meantime still counts as solved and the next start
    // goes to the last frame.
    g_.setFlag("puzzlesolved64");
    kit::laterUnderLock(g_, kOpenDelayMs, [weak = clip_] {
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

// Every slot slides to the next one's place under the input lock; then they jump home and
// each picture has moved one slot on, n6's to n1.
void SlotFilling::rotate() {
    rt::ClipPtr clip = clip_.lock();
    if (!clip || turning_) return;
    turning_ = true;
    g_.enablefalse();
    const int serial = ++serial_;
    ended_ = 0;
    auto done = g_.inThisScene(
        [this, serial] {
            // All six tweens share this callback, and only the sixth end applies the turn.
            if (serial == serial_ && ++ended_ == kSlots) turned();
        },
        [this, serial] {
            if (serial != serial_) return;
            turning_ = false;
            g_.enabletrue();
        });
    for (int k = 1; k <= kSlots; ++k) {
        // homes_ counts from 0, so index k is the place of slot k + 1: n1 heads for homes_[1],
        // n2's place, and n6 wraps to homes_[0].
        const auto& to = homes_[k % kSlots];
        host_.tweens().tween(kit::numbered(clip, "n", k), {{rt::TweenProp::X, to[0]}, {rt::TweenProp::Y, to[1]}},
                                       kTurnSeconds, rt::Ease::QuadOut, done);
    }
}

void SlotFilling::turned() {
    rt::ClipPtr clip = clip_.lock();
    turning_ = false;
    // Input comes back before the clip is checked, so a clip that has gone does not leave it
    // locked.
    g_.enabletrue();
    if (!clip) return;
    std::array<int, kSlots> frames{};
    // All frames are read before one is written; otherwise n1's new frame would be copied on to n2
    // and so round the ring.
    for (int k = 1; k <= kSlots; ++k) frames[k - 1] = frameOf(kit::numbered(clip, "n", k));
    for (int k = 1; k <= kSlots; ++k)
        if (rt::ClipPtr s = kit::numbered(clip, "n", k)) {
            s->setX(homes_[k - 1][0]);
            s->setY(homes_[k - 1][1]);
            // For k = 1 the index is 5, n6's old frame; for k = 2 it is 0, n1's.
            s->gotoAndStop(frames[(k + kSlots - 2) % kSlots]);
        }
}


}  // namespace wm::levels::level10
