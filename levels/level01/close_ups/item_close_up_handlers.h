// Scene handlers of level 1's item close-ups "iner1" to "iner13", opened by pressing their item in
// the bar, and of "zoom64", the final gate, whose last frame is the level's escape.
#pragma once

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

// Item close-ups record no resume point and keep the back target of the scene they opened from.
// Those read from tables are in opened_items.h.
void iner2Handler(GameMc1& game);
void iner13Handler(GameMc1& game);
void zoom64Handler(GameMc1& game);

// The magazine of "iner2", read with the magnifier (magazine.cpp).
void startfiner2_book1(GameMc1& game);  // stage "d": shut
void startfiner2_book(GameMc1& game);   // stage "a": open
void middlefiner2_book(GameMc1& game);  // stage "b": the magnifier comes back
void lastfiner2_book(GameMc1& game);    // stage "c": read

// The box with a button of "iner13" (button_box.cpp).
void startfmain9_box(GameMc1& game);
void middlefmain9_box(GameMc1& game);
void fmain9_box_btn_fun(GameMc1& game);
void middlefmain9_box2(GameMc1& game);
void lastffmain9_box(GameMc1& game);

// The final gate of "zoom64" (final_gate.cpp).
void fzoom64_gatestartfun1(GameMc1& game);
void fzoom64_gatestopfun2(GameMc1& game);  // the escape step

}  // namespace wm::levels::level01
