#include "levels/level11/puzzles/wheel_and_grid.h"

#include <memory>
#include <vector>

#include "kit/puzzles/ring_transfer.h"
#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/wheel_transfer.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kClip = "puzzle_clip2";
constexpr const char* kSolvedFlag = "puzzlesolved46";
constexpr const char* kRoom = "main5";
constexpr const char* kTurnKey = "rotateFun";
constexpr const char* kTransferKeys[] = {"leftFunc", "rightFunc"};
constexpr const char* kTransferButtons[] = {"left_btn", "right_btn"};
constexpr int kBackToRoomMs = 300;

// One showing of the wheels: made by each entry into the view, so nothing of an earlier visit
// (a turn cut off by the back arrow, its count of ended tweens) reaches the next one.
struct Wheels : std::enable_shared_from_this<Wheels> {
    explicit Wheels(GameMc11& game) : g(game) {}

    GameMc11& g;
    kit::RingTransfer puzzle{wheelTransfer()};
    rt::WeakClip clip;
    std::vector<rt::Point> homes;  // by place ([0] unused)
    int turning = 0;               // the wheel being turned; 0 between turns
    int ended = 0;                 // tweens of the turn that have ended (count1)
    int serial = 0;                // the turn the ends belong to
    bool solved = false;

    rt::ClipPtr segment(int place) const {
        rt::ClipPtr c = clip.lock();
        return c ? c->child("i" + std::to_string(place)) : nullptr;
    }
    void show(int place) const {
        if (rt::ClipPtr s = segment(place)) s->gotoAndStop(puzzle.picture(place));
    }

    // a listener or tween end that outlives this showing does nothing
    template <class F>
    auto weakly(F f) {
        return [w = weak_from_this(), f](auto&&...) {
            if (auto self = w.lock()) f(*self);
        };
    }

    void setUp(const rt::ClipPtr& c);
    void turn(int wheel);
    void turnEnded(int turnSerial);
    void transfer(int button);
    void solve();
};

// The set-up of every entry: the buttons armed, and (getpos) every segment on its start picture,
// where it stands now kept as its home.
void Wheels::setUp(const rt::ClipPtr& c) {
    clip = c;
    puzzle.reset();
    turning = ended = 0;
    ++serial;
    solved = false;
    for (int w = 1; w <= 3; ++w) {
        rt::ClipPtr button = c->child("n" + std::to_string(w));
        if (!button) g.warn(std::string(kClip) + " lacks its turn button n" + std::to_string(w));
        kit::armClick(button, kTurnKey, weakly([w](Wheels& self) { self.turn(w); }));
    }
    for (int b = 1; b <= 2; ++b) {
        rt::ClipPtr button = c->child(kTransferButtons[b - 1]);
        if (!button) {
            g.warn(std::string(kClip) + " lacks its transfer button " + kTransferButtons[b - 1]);
            continue;
        }
        button->setButtonMode(true);
        button->removeEventListener(rt::EventType::MouseDown, kTransferKeys[b - 1]);
        button->addEventListener(rt::EventType::MouseDown, kTransferKeys[b - 1],
                                 weakly([b](Wheels& self) { self.transfer(b); }));
    }
    homes.assign(puzzle.places() + 1, rt::Point{});
    for (int k = 1; k <= puzzle.places(); ++k) {
        rt::ClipPtr s = segment(k);
        if (!s) {
            g.warn(std::string(kClip) + " lacks its segment i" + std::to_string(k));
            continue;
        }
        homes[k] = {s->x(), s->y()};
        s->gotoAndStop(puzzle.picture(k));
    }
}

// rotateFun: each segment of the wheel goes to the next one's place in no time; the segments go
// home and the pictures one place on once all of them have ended, on the next tick.
void Wheels::turn(int wheel) {
    const std::span<const int> places = puzzle.ring(wheel);
    if (solved || turning != 0 || places.empty() || !clip.lock()) return;
    turning = wheel;
    ended = 0;
    const int turnSerial = ++serial;
    rt::Tweens& tweens = g.platform().tweens;
    for (size_t i = 0; i < places.size(); ++i) {
        const rt::Point& to = homes[places[(i + 1) % places.size()]];
        auto ends = g.inThisScene(weakly([turnSerial](Wheels& self) { self.turnEnded(turnSerial); }));
        tweens.tween(segment(places[i]), {{rt::TweenProp::X, to.x}, {rt::TweenProp::Y, to.y}}, 0.0,
                     rt::Ease::QuadOut, std::move(ends));
    }
}

// tweenEndFunz52
void Wheels::turnEnded(int turnSerial) {
    if (turnSerial != serial || turning == 0) return;
    const std::span<const int> places = puzzle.ring(turning);
    if (++ended < static_cast<int>(places.size())) return;
    ended = 0;
    puzzle.turn(turning);
    for (int k : places)
        if (rt::ClipPtr s = segment(k)) {
            s->setX(homes[k].x);
            s->setY(homes[k].y);
            s->gotoAndStop(puzzle.picture(k));
        }
    turning = 0;
}

// leftFunc, rightFunc
void Wheels::transfer(int button) {
    if (solved || !puzzle.transfer(button)) return;
    const kit::TransferButton* b = puzzle.button(button);
    show(b->from);
    show(b->to);
    if (puzzle.solved()) solve();  // checkfunz52
}

// The buttons go dead, the solve is saved, and the level goes back to the room under the input
// lock, so no tap falls between the solve and the room.
void Wheels::solve() {
    solved = true;
    rt::ClipPtr c = clip.lock();
    for (int w = 1; w <= 3; ++w) kit::disarm(c ? c->child("n" + std::to_string(w)) : nullptr, kTurnKey);
    g.setFlag(kSolvedFlag);
    for (int b = 0; b < 2; ++b) kit::disarm(c ? c->child(kTransferButtons[b]) : nullptr, kTransferKeys[b]);
    g.enablefalse();
    GameMc11* game = &g;
    kit::laterUnderLock(g, kBackToRoomMs, [game] {
        game->enabletrue();
        kit::goToRoom(*game, kRoom);
    });
}

}  // namespace

void zoom52Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child(kClip);
    if (!clip) return g.warn(std::string("zoom52 has no ") + kClip);
    clip->stop();
    auto wheels = std::make_shared<Wheels>(g);
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) {  // startz52
        c->stop();
        if (g.flag("i36_hit")) c->gotoAndStop(2);
    });
    kit::bindFrame(clip, 2, [&g, wheels](const rt::ClipPtr& c) {  // startzk52
        g.enabletrue();
        c->stop();
        if (g.flag(kSolvedFlag)) return c->gotoAndStop(c->totalFrames());
        wheels->setUp(c);
    });
}

}  // namespace wm::levels::level11
