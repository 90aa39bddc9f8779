// Panels of named buttons whose names, pressed in order, spell a code (their rows:
// tables/puzzles/sequence_codes.cpp): behind the card slot of zoom30 and behind the finger-print
// reader of zoom40 (the shelf of zoom37 is bound from its row, views_b_rows.cpp).
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

// --- zoom30: the access card goes in, then the code opens the door to "main5"
void startpuzz30(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    if (g.flag("accesscard_hit1")) showLastFrame(slot);
}

void stoppuzz30(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    g.enabletrue();
    if (!g.flag(cardSlotCode().solvedFlag)) g.puzzles.code30.arm(slot);
}

// --- zoom40: stages "a1" (waits for the finger print), "a2" (the code), "a3" (opened)
void puzz40a1(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    if (g.flag("thumbprint_hit")) reader->gotoAndStop("a2");
}

void puzz40a2(GameMc2& g, const rt::ClipPtr& reader) {
    g.enabletrue();
    g.puzzles.code40.start(reader);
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
    bindFirstAndLast(g.child(cardSlotCode().name), [&g](const rt::ClipPtr& c) { startpuzz30(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz30(g, c); });
}

void zoom40Handler(GameMc2& g) {
    g.backFrame = "main3";
    rt::ClipPtr reader = g.child(readerCode().name);
    if (!reader) return;
    reader->gotoAndStop(1);
    bindStage(reader, "a1", [&g](const rt::ClipPtr& c) { puzz40a1(g, c); });
    bindStage(reader, "a2", [&g](const rt::ClipPtr& c) { puzz40a2(g, c); });
    bindStage(reader, "a3", [&g](const rt::ClipPtr& c) { puzz40a3(g, c); });
}

}  // namespace wm::levels::level02
