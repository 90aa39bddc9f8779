// "iner7", the file: opens with one click. "iner8", the book: opens in two clicks, the second on
// its child hit; each step is kept in its flag, so the book reopens at the first stage not done.
#include "levels/level02/game_mc2.h"
#include "levels/level02/common/clip_steps.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

void startpuzin7(GameMc2& g, const rt::ClipPtr& file) {
    file->stop();
    if (g.flag("puzzlesolved46")) return showLastFrame(file);
    g.Click_Movefun(file, file, "puzzlesolved46", "a1", "bankclick");
}

void stoppuzin7(GameMc2& g, const rt::ClipPtr& file) {
    file->stop();
    g.enabletrue();
}

void puzin8a1(GameMc2& g, const rt::ClipPtr& book) {
    book->stop();
    if (g.flag("puzzlesolved47")) return book->gotoAndStop("a2");
    g.Click_Movefun(book, book, "puzzlesolved47", "a1", "bankclick");
}

void puzin8a2(GameMc2& g, const rt::ClipPtr& book) {
    book->stop();
    g.enabletrue();
    if (g.flag("puzzlesolved48")) {
        if (book->hasLabel("a3")) book->gotoAndStop("a3");
        return;
    }
    g.Click_Movefun(book->child("hit"), book, "puzzlesolved48", "a2", "bankclick");
}

void puzin8a3(GameMc2& g, const rt::ClipPtr& book) {
    book->stop();
    g.enabletrue();
}

}  // namespace

void iner7Handler(GameMc2& g) {
    bindEnds(g.child("puzin7"), [&g](const rt::ClipPtr& c) { startpuzin7(g, c); },
             [&g](const rt::ClipPtr& c) { stoppuzin7(g, c); });
}

void iner8Handler(GameMc2& g) {
    rt::ClipPtr book = g.child("puzin8");
    if (!book) return;
    book->stop();
    rt::WeakClip weak = book;
    g.bindStages(book, [&g, weak](const std::string& stage) {
        rt::ClipPtr b = weak.lock();
        if (!b) return;
        if (stage == "a1") return puzin8a1(g, b);
        if (stage == "a2") return puzin8a2(g, b);
        if (stage == "a3") return puzin8a3(g, b);
    });
}

}  // namespace wm::levels::level02
