// The scene handlers of the close views "zoom23" to "zoom44", listed by viewScenesB(). Each
// view's callbacks are in the file of its concept.
#pragma once

namespace wm::levels {
class GameMc2;
}

namespace wm::levels::level02 {

// Views read from tables, given their label:
void enterPickupView(GameMc2& g, const char* view);   // items lying in the open (pickup_views.cpp)
void enterOpenedViewB(GameMc2& g, const char* view);  // clips opened by a click or a drop (opened_views.cpp)
void enterLockViewB(GameMc2& g, const char* view);    // dial locks (lock_views.cpp)

// Readers and slots that send the player back to the room (room_return_views.cpp)
void zoom41Handler(GameMc2& g);  // hand-print reader
void zoom42Handler(GameMc2& g);  // key slot of the cash room

void zoom28Handler(GameMc2& g);  // symbol socket (symbol_socket.cpp)

void zoom38Handler(GameMc2& g);  // the four saving boxes (saving_boxes.cpp)

// Sequence buttons and the clue of zoom37 (sequence_panels.cpp)
void zoom30Handler(GameMc2& g);  // card slot, then its code
void zoom36Handler(GameMc2& g);
void zoom37Handler(GameMc2& g);
void zoom40Handler(GameMc2& g);  // finger-print reader, then its code

void zoom32Handler(GameMc2& g);  // pair matching (pair_panel.cpp)
void zoom43Handler(GameMc2& g);  // token path (token_path.cpp)

}  // namespace wm::levels::level02
