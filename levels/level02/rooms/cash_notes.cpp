// "iner10": the cash (item 33) with its four notes m1 to m4, one shown at a time. Each note shown
// once sets its flag; all four are the clue of the zoom49 lock. The notes start hidden on every
// opening: only the flags are kept.
#include <array>
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr int kNotes = 4;
constexpr std::array<const char*, kNotes + 1> kNoteFlags = {nullptr, "puzzlesolved67", "puzzlesolved68",
                                                            "puzzlesolved69", "puzzlesolved70"};

std::string noteName(int k) { return "m" + std::to_string(k); }

// puzin10m1click ... puzin10m4click: the others fold back (and are armed again by their first
// frame), this one shows.
void puzin10click(const rt::WeakClip& wcash, int k) {
    rt::ClipPtr cash = wcash.lock();
    if (!cash) return;
    for (int j = 1; j <= kNotes; ++j)
        if (j != k)
            if (rt::ClipPtr other = cash->child(noteName(j))) other->gotoAndStop(1);
    if (rt::ClipPtr note = cash->child(noteName(k))) note->gotoAndStop(2);
}

// startpuzin10m1 ... m4: the note waits folded, a button
void startNote(const rt::ClipPtr& cash, const rt::ClipPtr& note, int k) {
    note->stop();
    rt::WeakClip wcash = cash;
    armClick(note, "puzin10" + noteName(k) + "click", [wcash, k] { puzin10click(wcash, k); });
}

// stoppuzin10m1 ... m4: the note shows
void stopNote(GameMc2& g, const rt::ClipPtr& note, int k) {
    note->stop();
    g.setFlag(kNoteFlags[k]);
}

void startpuzin10(GameMc2& g, const rt::ClipPtr& cash) {
    cash->stop();
    for (int k = 1; k <= kNotes; ++k) {
        rt::ClipPtr note = cash->child(noteName(k));
        if (!note) continue;
        rt::WeakClip wcash = cash;
        bindEnds(
            note,
            [wcash, k](const rt::ClipPtr& n) {
                if (rt::ClipPtr c = wcash.lock()) startNote(c, n, k);
            },
            [&g, k](const rt::ClipPtr& n) { stopNote(g, n, k); });
    }
}

}  // namespace

void iner10Handler(GameMc2& g) {
    rt::ClipPtr cash = g.child("puzin10");
    if (!cash) return;
    cash->stop();
    rt::WeakClip weak = cash;
    cash->addFrameScript(1, [&g, weak] {
        if (rt::ClipPtr c = weak.lock()) startpuzin10(g, c);
    });
}

}  // namespace wm::levels::level02
