// Panels of named buttons whose names, pressed in order, spell a code: behind the card slot of
// zoom30, on the shelf of zoom37 (its clue is the view zoom36) and behind the finger-print reader
// of zoom40. None of them plays a sound or takes the input lock.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/views_b/sequence_entry.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

using rt::EventType;

enum class OnSolve {
    ToMain2,            // the level clip goes to "main2", where the door shows open
    PlayFromFrame2,     // the panel's clip plays its opening
    PlayOnFromA2Later,  // 200 ms later the clip plays on from its stage "a2"
};

struct SequencePanel {
    const char* clip;
    int buttons;  // n1 to n<buttons>
    const char* answer;
    const char* gate;  // the answer does nothing until this is set
    const char* solved;
    std::string ViewsB::*entered;
    rt::GlowFilter ViewsB::*glow;  // a pressed button shows it for 100 ms; nullptr: none
    bool handCursor;               // the buttons are marked as buttons
    OnSolve onSolve;
};

constexpr SequencePanel kCardSlotCode{"puzz30", 10, "n2n3n7n5n8", "pendrive_hit", "puzzlesolved38",
                                      &ViewsB::puzz30st, nullptr, false, OnSolve::ToMain2};
// n1 four times, n2 seven times, n3 twice, n4 nine times
constexpr SequencePanel kShelfCode{"puzz37", 4, "n1n1n1n1n2n2n2n2n2n2n2n3n3n4n4n4n4n4n4n4n4n4", "puzzlesolved64",
                                   "puzzlesolved27", &ViewsB::puzz37st, &ViewsB::myGlow, true,
                                   OnSolve::PlayFromFrame2};
constexpr SequencePanel kReaderCode{"puzz40", 10, "n5n3n7n2n8", "puzzlesolved44", "puzzlesolved33",
                                    &ViewsB::puzz40st, &ViewsB::myGlow1, true, OnSolve::PlayOnFromA2Later};

constexpr int kGlowMs = 100;
constexpr int kPlayOnMs = 200;
constexpr const char* kPressKey = "sequencePress";

std::string buttonName(int k) { return "n" + std::to_string(k); }

void disarmPanel(const SequencePanel& p, const rt::ClipPtr& clip) {
    for (int k = 1; k <= p.buttons; ++k) {
        if (rt::ClipPtr b = clip->child(buttonName(k))) {
            b->removeEventListener(EventType::Click, kPressKey);
            b->setButtonMode(false);
        }
    }
}

void solvePanel(GameMc2& g, const SequencePanel& p, const rt::ClipPtr& clip) {
    g.setFlag(p.solved);
    disarmPanel(p, clip);
    switch (p.onSolve) {
        case OnSolve::ToMain2: goToRoom(g, "main2"); break;
        case OnSolve::PlayFromFrame2: clip->gotoAndPlay(2); break;
        case OnSolve::PlayOnFromA2Later: {
            rt::WeakClip weak = clip;
            g.later(kPlayOnMs, [&g, weak] {
                if (rt::ClipPtr c = weak.lock()) g.playFromStage(c, "a2");
            });
            break;
        }
    }
}

void pressPanel(GameMc2& g, const SequencePanel& p, const rt::ClipPtr& clip, const rt::ClipPtr& button) {
    std::string& entered = g.viewsB.*p.entered;
    const SequencePress r = pressSequence(entered, button->name(), p.answer);
    if (p.glow) {
        button->filters() = {g.viewsB.*p.glow};
        rt::WeakClip weak = clip;
        g.later(kGlowMs, [&p, weak] {
            rt::ClipPtr c = weak.lock();
            if (!c) return;
            for (int k = 1; k <= p.buttons; ++k)
                if (rt::ClipPtr b = c->child(buttonName(k))) b->filters().clear();
        });
    }
    if (r == SequencePress::Spelt && g.flag(p.gate)) solvePanel(g, p, clip);
}

// Every arming starts a new entry.
void armPanel(GameMc2& g, const SequencePanel& p, const rt::ClipPtr& clip) {
    (g.viewsB.*p.entered).clear();
    if (p.glow) g.viewsB.*p.glow = rt::GlowFilter{.color = 0xffffff, .inner = false};
    rt::WeakClip weakClip = clip;
    for (int k = 1; k <= p.buttons; ++k) {
        rt::ClipPtr b = clip->child(buttonName(k));
        if (!b) continue;
        if (p.handCursor) b->setButtonMode(true);
        rt::WeakClip weakButton = b;
        b->removeEventListener(EventType::Click, kPressKey);
        b->addEventListener(EventType::Click, kPressKey, [&g, &p, weakClip, weakButton](rt::Event&) {
            rt::ClipPtr c = weakClip.lock();
            rt::ClipPtr button = weakButton.lock();
            if (c && button && !g.flag(p.solved)) pressPanel(g, p, c, button);
        });
    }
}

// --- zoom30: the access card goes in, then the code opens the door to "main5"
void startpuzz30(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    if (g.flag("accesscard_hit1")) showLastFrame(slot);
}

void stoppuzz30(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    g.enabletrue();
    if (!g.flag(kCardSlotCode.solved)) armPanel(g, kCardSlotCode, slot);
}

// --- zoom37
void startpuzz37(GameMc2& g, const rt::ClipPtr& shelf) {
    shelf->stop();
    if (g.flag(kShelfCode.solved)) return showLastFrame(shelf);
    armPanel(g, kShelfCode, shelf);
}

// The solve took no input lock, so there is none to lift.
void stoppuzz37(GameMc2& g, const rt::ClipPtr& shelf) {
    shelf->stop();
    g.offerReward(shelf->child("mc"), 27, "brownpig", 2);
}

// --- zoom40: stages "a1" (waits for the finger print), "a2" (the code), "a3" (opened)
void puzz40a1(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    if (g.flag("thumbprint_hit")) reader->gotoAndStop("a2");
}

void puzz40a2(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    g.enabletrue();
    if (g.flag(kReaderCode.solved)) return showLastFrame(reader);
    armPanel(g, kReaderCode, reader);
}

// Until "main3" has shown its door's first stage, the reader leads there.
void puzz40a3(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    g.enabletrue();
    if (!g.flag("puzzlesolved77") && levelShows(g, "zoom40")) goToRoom(g, "main3");
}

void bindStage(const rt::ClipPtr& clip, const char* stage, ClipStep step) {
    if (std::optional<int> f = clip->frameOf(stage)) bindFrame(clip, *f, std::move(step));
}

}  // namespace

void zoom30Handler(GameMc2& g) {
    g.backFrame = "main2";
    bindFirstAndLast(g.child(kCardSlotCode.clip), [&g](const rt::ClipPtr& c) { startpuzz30(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz30(g, c); });
}

// The clue of zoom37's code: seeing it is enough.
void zoom36Handler(GameMc2& g) {
    g.backFrame = "main3";
    g.setFlag("puzzlesolved64");
}

void zoom37Handler(GameMc2& g) {
    g.backFrame = "main3";
    bindFirstAndLast(g.child(kShelfCode.clip), [&g](const rt::ClipPtr& c) { startpuzz37(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz37(g, c); });
}

void zoom40Handler(GameMc2& g) {
    g.backFrame = "main3";
    rt::ClipPtr reader = g.child(kReaderCode.clip);
    if (!reader) return;
    reader->gotoAndStop(1);
    bindStage(reader, "a1", [&g](const rt::ClipPtr& c) { puzz40a1(g, c); });
    bindStage(reader, "a2", [&g](const rt::ClipPtr& c) { puzz40a2(g, c); });
    bindStage(reader, "a3", [&g](const rt::ClipPtr& c) { puzz40a3(g, c); });
}

}  // namespace wm::levels::level02
