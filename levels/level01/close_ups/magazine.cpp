// "iner2": the magazine. A click opens it; the magnifier dropped on the open magazine plays the
// reading, comes back to the bar half-way and leaves the clue of "zoom11" at the end. It can be
// read again and again.
#include "levels/level01/common/steps.h"
#include "levels/level01/game_mc1.h"
#include "levels/level01/close_ups/item_close_up_handlers.h"

namespace wm::levels::level01 {

namespace {
constexpr const char* kBook = "finer2_book";
constexpr int kMagnifier = 15;

void startfiner2_book1(GameMc1& game) {
    rt::ClipPtr book = game.child(kBook);
    if (!book) return;
    book->stop();
    if (game.flag("finer2_book_click")) {
        showLastFrame(book);
        return;
    }
    game.Click_Movefun(book->child("mc1"), book, "finer2_book_click", "d1", "");
}

// The magnifier's drop rule waits for this stage.
void startfiner2_book(GameMc1& game) {
    game.enabletrue();
    if (rt::ClipPtr book = game.child(kBook)) book->stop();
}

void middlefiner2_book(GameMc1& game) { game.visibletrue(kMagnifier); }

void lastfiner2_book(GameMc1& game) {
    rt::ClipPtr book = game.child(kBook);
    game.enabletrue();
    if (book) book->stop();
    game.setFlag("Clue1_Saw");
    if (book) book->gotoAndStop("a");
}

// "d" shut, "a" open, "b" the magnifier comes back, "c" read.
constexpr StageStep kStages[] = {
    {"d", startfiner2_book1}, {"a", startfiner2_book}, {"b", middlefiner2_book}, {"c", lastfiner2_book}};
}  // namespace

void iner2Handler(GameMc1& game) {
    rt::ClipPtr book = game.child(kBook);
    if (!book) return;
    book->stop();
    bindLabelSteps(game, book, kStages);
}

}  // namespace wm::levels::level01
