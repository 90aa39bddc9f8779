// The scene handlers of the close views "zoom23" to "zoom44", listed by viewScenesB(). Each
// view's callbacks are in the file of its concept.
#pragma once

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Items lying in the open (pickup_views.cpp)
void zoom23Handler(GameMc2& g);  // floppy disk
void zoom27Handler(GameMc2& g);  // mobile
void zoom29Handler(GameMc2& g);  // atm card
void zoom34Handler(GameMc2& g);  // hammer

// Clips opened by a click or a drop that hand out an item (opened_views.cpp)
void zoom24Handler(GameMc2& g);
void zoom25Handler(GameMc2& g);
void zoom26Handler(GameMc2& g);
void zoom35Handler(GameMc2& g);  // hammer slot
void zoom44Handler(GameMc2& g);  // screwdriver slot

// Readers and slots that send the player back to the room (room_return_views.cpp)
void zoom41Handler(GameMc2& g);  // hand-print reader
void zoom42Handler(GameMc2& g);  // key slot of the cash room

void zoom28Handler(GameMc2& g);  // symbol socket (symbol_socket.cpp)

// Dial locks (lock_views.cpp)
void zoom31Handler(GameMc2& g);
void zoom33Handler(GameMc2& g);
void zoom39Handler(GameMc2& g);

void zoom38Handler(GameMc2& g);  // the four saving boxes (saving_boxes.cpp)

// Sequence buttons and the clue of zoom37 (sequence_panels.cpp)
void zoom30Handler(GameMc2& g);  // card slot, then its code
void zoom36Handler(GameMc2& g);
void zoom37Handler(GameMc2& g);
void zoom40Handler(GameMc2& g);  // finger-print reader, then its code

void zoom32Handler(GameMc2& g);  // pair matching (pair_panel.cpp)
void zoom43Handler(GameMc2& g);  // token path (token_path.cpp)

}  // namespace wm::levels::level02
