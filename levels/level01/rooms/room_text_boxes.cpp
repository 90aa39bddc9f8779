// The text boxes of "main4" and "main8": shown on every entry until the player closes them once.
#include "levels/level01/game_mc1.h"
#include "levels/level01/puzzles/puzzle_controls.h"
#include "levels/level01/rooms/frame_steps.h"
#include "levels/level01/rooms/room_clips.h"

namespace wm::levels::level01 {

namespace {

struct TextBox {
    const char* clip;
    const char* closedFlag;
    void (*start)(GameMc1&);
    void (*close)(GameMc1&);
};

constexpr TextBox kBoytext{"Boytext", "Flat_saw", Boytext_starffun, Boytext_fun};
constexpr TextBox kTextbox3{"firsttextbox3", "firsttextbox3_saw", firsttextbox3_starffun, firsttextbox3_fun};

// Its first frame gets the step; the box itself plays on.
void bind(GameMc1& game, const TextBox& t) {
    bindFrame(game.child(t.clip), 1, [&game, &t](const rt::ClipPtr&) { t.start(game); });
}

void start(GameMc1& game, const TextBox& t) {
    rt::ClipPtr box = game.child(t.clip);
    if (!box) return;
    if (game.flag(t.closedFlag)) {
        box->setVisible(false);
        return;
    }
    armClick(box->child("clsbn"), "close", [&game, &t] { t.close(game); });
}

void close(GameMc1& game, const TextBox& t) {
    rt::ClipPtr box = game.child(t.clip);
    if (box) box->stop();
    game.enabletrue();
    game.setFlag(t.closedFlag);
    if (box) box->setVisible(false);
}

}  // namespace

void bindBoytext(GameMc1& game) { bind(game, kBoytext); }
void Boytext_starffun(GameMc1& game) { start(game, kBoytext); }
void Boytext_fun(GameMc1& game) { close(game, kBoytext); }

void bindFirsttextbox3(GameMc1& game) { bind(game, kTextbox3); }
void firsttextbox3_starffun(GameMc1& game) { start(game, kTextbox3); }
void firsttextbox3_fun(GameMc1& game) { close(game, kTextbox3); }

}  // namespace wm::levels::level01
