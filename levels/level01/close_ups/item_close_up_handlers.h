// Scene handlers of level 1's item close-ups "iner1" to "iner13", opened by pressing their item in
// the bar, and of "zoom64", the final gate, whose last frame is the level's escape.
#pragma once

#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

// Item close-ups record no resume point and keep the back target of the scene they opened from.
// Those read from tables are in opened_items.h.
kit::SceneHandler<GameMc1> iner2Handler, iner13Handler, zoom64Handler;

// The magazine of "iner2", read with the magnifier (magazine.cpp): its stages "d" shut, "a" open,
// "b" the magnifier comes back, "c" read.
kit::SceneHandler<GameMc1> startfiner2_book1, startfiner2_book, middlefiner2_book, lastfiner2_book;

// The box with a button of "iner13" (button_box.cpp).
kit::SceneHandler<GameMc1> startfmain9_box, middlefmain9_box, fmain9_box_btn_fun, middlefmain9_box2, lastffmain9_box;

// The final gate of "zoom64" (final_gate.cpp); the second is the escape step.
kit::SceneHandler<GameMc1> fzoom64_gatestartfun1, fzoom64_gatestopfun2;

}  // namespace wm::levels::level01
