// zoom39: a box opened by a click onto two rings of six, filled piece by piece from two feeders
// and turned together by n1. zoom48: a ring of twelve pictures turned by n1 and six switches, each
// firing once when its place shows its picture. Both solve once: a second goal test within the
// 300 ms before the opening finds the puzzle solved and does nothing; and a zoom48 turn while a
// switch's marking is still to come is ignored, so the marking lands where it was earned.
#include "kit/scene/clip_steps.h"
#include "levels/level07/puzzles/handlers.h"
#include "levels/level07/tables/level_tables.h"

namespace wm::levels::level07 {

namespace {

constexpr int kEmpty = 7;  // a ring place or feeder of zoom39 showing nothing
constexpr const char* kSolved39 = "puzzle_solved50";
constexpr const char* kSolved48 = "puzzlesolved48";

// Passes a null clip on as a null child, so a lookup on a view that is gone can be chained and
// checked once at its end.
rt::ClipPtr kid(const rt::ClipPtr& clip, const std::string& name) { return clip ? clip->child(name) : nullptr; }

// --- zoom39
constexpr int kGoal1[] = {0, 4, 6, 5, 2, 1, 3};
// The second ring's goal, but for its two places that may hold each other's piece.
constexpr int kGoal2[] = {0, 3, 4, 5, 6, 1, 2};
constexpr std::array<int, 2> kEitherWay2 = {2, 4};

// The first ring must match exactly. In the second, places 2 and 4 are left out of the loop and
// tested as a pair: 3 4 5 6 1 2 and 3 6 5 4 1 2 both pass, but the same piece in both places does
// not.
bool ringsSolved(const DoubleRing& r) {
    for (int k = 1; k <= 6; ++k)
        if (r.ring1[k] != kGoal1[k]) return false;
    const auto [a, b] = kEitherWay2;
    for (int k = 1; k <= 6; ++k)
        if (k != a && k != b && r.ring2[k] != kGoal2[k]) return false;
    return (r.ring2[a] == kGoal2[a] && r.ring2[b] == kGoal2[b]) || (r.ring2[a] == kGoal2[b] && r.ring2[b] == kGoal2[a]);
}

// A piece's number is also its frame, so the entries for places 1 to 6 must stay within 1 to 7.
// With the view gone, nothing is drawn and the arrays stay as they are.
void showRings(const DoubleRing& r) {
    rt::ClipPtr clip = r.clip.lock();
    for (int k = 1; k <= 6; ++k) {
        if (rt::ClipPtr p = kid(clip, "i" + std::to_string(k))) p->gotoAndStop(r.ring1[k]);
        if (rt::ClipPtr p = kid(clip, "s" + std::to_string(k))) p->gotoAndStop(r.ring2[k]);
    }
}

// The solve and the skip finish alike; once solved, neither runs again.
void finish39(GameMc7& g) {
    DoubleRing& r = g.puzzles.rings39;
    if (g.flag(kSolved39)) return;
    r.counth1 = r.scount1 = 0;
    g.setFlag(kSolved39);
    // A weak pointer, so the delayed step does not keep a left view alive; the sound plays either
    // way. play() is enough here, as the box already stands on frame 2, whereas zoom48's box
    // starts from frame 1.
    const rt::WeakClip weak = r.clip;
    g.later(300, [&g, weak] {
        g.playsound(kSlide);
        if (rt::ClipPtr c = weak.lock()) c->play();
    });
}

void checkfn3(GameMc7& g) {
    if (ringsSolved(g.puzzles.rings39)) finish39(g);
}

// Moves each piece one place on and the sixth to the first: 4 6 5 2 1 3 becomes 3 4 6 5 2 1.
void turnRing(std::array<int, 7>& ring) {
    const int last = ring[6];
    for (int k = 6; k > 1; --k) ring[k] = ring[k - 1];
    ring[1] = last;
}

// ssz39fun1 / ssfun2 with their swaps ssfun3 / ssfun4
void feed(GameMc7& g, bool first) {
    DoubleRing& r = g.puzzles.rings39;
    rt::ClipPtr clip = r.clip.lock();
    rt::ClipPtr feeder = kid(clip, first ? "i13" : "i14");
    if (!feeder) return;
    g.playsound(kClick);
    // References into the shared state, so one body serves both feeders. The first feeds place 1
    // of its ring, the second place 2 of its own.
    int& count = first ? r.scount1 : r.counth1;
    bool& swap = first ? r.v1 : r.v2;
    int& place = first ? r.ring1[1] : r.ring2[2];
    // Filling: the feeder's frame is the piece it gives. The first click puts down piece 1 and
    // shows 2; another click without a turn does nothing, as the place is taken. After piece 6 the
    // feeder stops at 7, empty.
    if (place == kEmpty && !swap) {
        ++count;
        place = feeder->currentFrame();
        feeder->gotoAndStop(std::min(feeder->currentFrame() + 1, kEmpty));
    } else if (count == 6) {
        // With all six pieces down, clicks swap feeder and place instead. If the place holds 3,
        // the first swap leaves it empty and the feeder on 3; after a turn, a place holding 5 gets
        // the 3 and the feeder takes the 5. swap stays set, so a place emptied this way is not
        // taken for one still to be filled.
        swap = true;
        const int held = feeder->currentFrame();
        feeder->gotoAndStop(place);
        place = held;
    }
    showRings(r);
    checkfn3(g);
}

void midz39(GameMc7& g, const rt::ClipPtr& clip) {
    DoubleRing& r = g.puzzles.rings39;
    clip->stop();
    // Undoes the enablefalse of the click that opened the box, so it has to come before the return
    // for a solved puzzle.
    g.enabletrue();
    if (g.flag(kSolved39)) return kit::showLastFrame(clip);
    r.clip = clip;
    bindHint(g, clip->child("hint_btn1"));
    if (rt::ClipPtr skip = clip->child("skip_btn")) {
        skip->setVisible(true);
        kit::armClick(skip, "skipclkfun2",
                      [&g] { g.puzzles.host.skipcallfunction([&g] { finish39(g); }, kSolved39); });
    }
    // The goal is tested after each ring's turn, so the first test sees ring 1 turned and ring 2
    // not yet. Swapping or merging the two steps would change which positions solve it.
    kit::armClick(clip->child("n1"), "rotateFunh1", [&g] {
        DoubleRing& r = g.puzzles.rings39;
        turnRing(r.ring1);  // rotateFunh1
        showRings(r);
        checkfn3(g);
        turnRing(r.ring2);  // rotatez39fun1
        showRings(r);
        checkfn3(g);
    });
    // The rings start empty on each opening. That fits the counts and swap marks, which
    // bindRings39 clears when the view is bound.
    r.ring1.fill(kEmpty);
    r.ring2.fill(kEmpty);
    showRings(r);
    for (const char* name : {"i13", "i14"}) {
        rt::ClipPtr feeder = clip->child(name);
        if (!feeder) {
            g.warn(std::string("z39puz lacks its feeder ") + name);
            continue;
        }
        feeder->gotoAndStop(1);
        // The third character tells the feeders apart: '3' in i13 is the first ring's, '4' in i14
        // the second's.
        const bool first = name[2] == '3';
        kit::armClick(feeder, first ? "ssz39fun1" : "ssfun2", [&g, first] { feed(g, first); });
    }
}

void startz39(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    if (g.flag(kSolved39)) return kit::showLastFrame(clip);
    openOnEveryClick(g, clip, "puzzlesolved49", kSlide);
}

// Two items lie here at once, so each is offered on a register of its own.
void stopz39(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    offerChild(g, clip, "obj27", 27, 1);
    offerChild(g, clip, "obj26", 26, 2);
}

// --- zoom48
constexpr int kStart48[] = {0, 1, 4, 3, 10, 5, 8, 7, 6, 9, 2, 11, 12};
struct Switch {
    int place, needs, marked;
};
// Switch 1 fires when place 4 shows picture 8, which then becomes 13. From kStart48, switches 4
// and 6 can fire at once, 3 and 5 after two turns, 1 and 2 after ten. No two switches need the
// same picture, so marking one never blocks another.
constexpr Switch kSwitches[] = {{}, {4, 8, 13}, {12, 4, 14}, {2, 12, 15}, {10, 2, 16}, {6, 10, 17}, {8, 6, 18}};

void showRing(const RingSwitch& r) {
    rt::ClipPtr parts = kid(r.clip.lock(), "z48puzs");
    for (int k = 1; k <= 12; ++k)
        if (rt::ClipPtr p = kid(parts, "i" + std::to_string(k))) p->gotoAndStop(r.ring[k]);
}

// Solved once no switch is on frame 1, so the last one counts as soon as it starts to play, before
// its marking lands. A missing switch keeps the puzzle unsolved.
void checkfn2(GameMc7& g) {
    RingSwitch& r = g.puzzles.ring48;
    rt::ClipPtr clip = r.clip.lock();
    rt::ClipPtr parts = kid(clip, "z48puzs");
    if (!parts || g.flag(kSolved48)) return;
    for (int k = 1; k <= 6; ++k) {
        rt::ClipPtr sw = kid(parts, "c" + std::to_string(k));
        if (!sw || sw->currentFrame() == 1) return;
    }
    g.setFlag(kSolved48);
    kit::disarm(kid(parts, "n1"), "rotateFun");
    for (int k = 1; k <= 6; ++k) kit::disarm(kid(parts, "c" + std::to_string(k)), "sfun");
    const rt::WeakClip weak = clip;
    g.later(300, [&g, weak] {
        g.playsound(kSlide);
        if (rt::ClipPtr c = weak.lock()) c->gotoAndPlay(2);
    });
}

void rotateFun(GameMc7& g) {
    RingSwitch& r = g.puzzles.ring48;
    g.playsound(kClick);
    if (r.marking > 0) return;  // a marking still to come would land on another picture
    const int last = r.ring[12];
    for (int k = 12; k > 1; --k) r.ring[k] = r.ring[k - 1];
    r.ring[1] = last;
    showRing(r);
}

void sfun(GameMc7& g, int k) {
    RingSwitch& r = g.puzzles.ring48;
    rt::ClipPtr parts = kid(r.clip.lock(), "z48puzs");
    rt::ClipPtr sw = kid(parts, "c" + std::to_string(k));
    if (!sw) return;
    g.playsound(kClick);
    const Switch& s = kSwitches[k];
    // Frame 1 means not yet fired. gotoAndPlay(2) leaves it at once, so a second click during the
    // delay cannot fire the switch again.
    if (sw->currentFrame() == 1 && r.ring[s.place] == s.needs && !g.flag(kSolved48)) {
        sw->gotoAndPlay(2);
        ++r.marking;
        const int serial = r.serial;
        const rt::WeakClip weak = sw;
        g.later(300, [&g, &r, serial, weak, s] {
            // startz48 raises serial and zeroes marking on each visit. Without this test, a step
            // left from an earlier visit would take marking below zero and put a marked picture
            // into the fresh ring.
            if (serial != r.serial) return;
            --r.marking;
            r.ring[s.place] = s.marked;
            showRing(r);
            if (rt::ClipPtr c = weak.lock()) kit::showLastFrame(c);
        });
    }
    checkfn2(g);
}

void startz48(GameMc7& g, const rt::ClipPtr& clip) {
    RingSwitch& r = g.puzzles.ring48;
    clip->stop();
    ++r.serial;
    r.marking = 0;
    if (g.flag(kSolved48)) return kit::showLastFrame(clip);
    r.clip = clip;
    rt::ClipPtr parts = clip->child("z48puzs");
    if (!parts) return g.warn("z48puz lacks its parts z48puzs");
    kit::armClick(parts->child("n1"), "rotateFun", [&g] { rotateFun(g); });
    // Progress is not kept between visits: until solved, each one starts from this order with all
    // switches back on frame 1.
    std::copy(std::begin(kStart48), std::end(kStart48), r.ring.begin());
    showRing(r);
    for (int k = 1; k <= 6; ++k) {
        rt::ClipPtr sw = parts->child("c" + std::to_string(k));
        if (!sw) {
            g.warn("z48puzs lacks its switch c" + std::to_string(k));
            continue;
        }
        sw->gotoAndStop(1);
        kit::armClick(sw, "sfun", [&g, k] { sfun(g, k); });
    }
}

void stopz48(GameMc7& g, const rt::ClipPtr& clip) {
    clip->stop();
    offerChild(g, clip, "obj33", 33);
}

}  // namespace

// Three stops: the closed box on frame 1, the puzzle on frame 2, the items on the last. zoom48
// needs no middle one, as its puzzle lies on frame 1.
void bindRings39(GameMc7& g, const rt::ClipPtr& clip) {
    DoubleRing& r = g.puzzles.rings39;
    r.counth1 = r.scount1 = 0;
    r.v1 = r.v2 = false;
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) { midz39(g, c); });
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { startz39(g, c); }, [&g](const rt::ClipPtr& c) { stopz39(g, c); });
}

void bindRing48(GameMc7& g, const rt::ClipPtr& clip) {
    kit::bindFirstAndLast(
        clip, [&g](const rt::ClipPtr& c) { startz48(g, c); }, [&g](const rt::ClipPtr& c) { stopz48(g, c); });
}

std::span<const int> ringGoal39() { return kGoal1; }
// One of two accepted layouts; the places from secondRingEitherWay39 may also hold each other's
// piece.
std::span<const int> secondRingGoal39() { return kGoal2; }
std::array<int, 2> secondRingEitherWay39() { return kEitherWay2; }

}  // namespace wm::levels::level07
