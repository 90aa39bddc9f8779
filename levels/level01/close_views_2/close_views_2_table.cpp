// The scene handlers of the close views "zoom34" to "zoom67" ("zoom43" does not exist; "zoom64",
// the final gate, comes with the escape). Each records nothing itself (the kit has recorded the
// resume point): it sets the back target and binds its clips (close_view_entry.cpp).
#include "levels/level01/close_views_2/close_view_entry.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

// The handlers differ only in the name they pass on. It is a plain string, so a line copied with
// its old name still compiles and enters the wrong view: check that the function name and the
// argument carry the same number.
void zoom34Handler(GameMc1& g) { enterCloseView(g, "zoom34"); }
void zoom35Handler(GameMc1& g) { enterCloseView(g, "zoom35"); }
void zoom36Handler(GameMc1& g) { enterCloseView(g, "zoom36"); }
void zoom37Handler(GameMc1& g) { enterCloseView(g, "zoom37"); }
void zoom38Handler(GameMc1& g) { enterCloseView(g, "zoom38"); }
void zoom39Handler(GameMc1& g) { enterCloseView(g, "zoom39"); }
void zoom40Handler(GameMc1& g) { enterCloseView(g, "zoom40"); }
void zoom41Handler(GameMc1& g) { enterCloseView(g, "zoom41"); }
void zoom42Handler(GameMc1& g) { enterCloseView(g, "zoom42"); }
// The numbers jump from 42 to 44, so do not work out a view's place in the table from its number:
// "zoom42" is the ninth handler and "zoom44" the tenth.
void zoom44Handler(GameMc1& g) { enterCloseView(g, "zoom44"); }
void zoom45Handler(GameMc1& g) { enterCloseView(g, "zoom45"); }
void zoom46Handler(GameMc1& g) { enterCloseView(g, "zoom46"); }
void zoom47Handler(GameMc1& g) { enterCloseView(g, "zoom47"); }
void zoom48Handler(GameMc1& g) { enterCloseView(g, "zoom48"); }
void zoom49Handler(GameMc1& g) { enterCloseView(g, "zoom49"); }
void zoom50Handler(GameMc1& g) { enterCloseView(g, "zoom50"); }
void zoom51Handler(GameMc1& g) { enterCloseView(g, "zoom51"); }
void zoom52Handler(GameMc1& g) { enterCloseView(g, "zoom52"); }
void zoom53Handler(GameMc1& g) { enterCloseView(g, "zoom53"); }
void zoom54Handler(GameMc1& g) { enterCloseView(g, "zoom54"); }
void zoom55Handler(GameMc1& g) { enterCloseView(g, "zoom55"); }
void zoom56Handler(GameMc1& g) { enterCloseView(g, "zoom56"); }
void zoom57Handler(GameMc1& g) { enterCloseView(g, "zoom57"); }
void zoom58Handler(GameMc1& g) { enterCloseView(g, "zoom58"); }
void zoom59Handler(GameMc1& g) { enterCloseView(g, "zoom59"); }
void zoom60Handler(GameMc1& g) { enterCloseView(g, "zoom60"); }
void zoom61Handler(GameMc1& g) { enterCloseView(g, "zoom61"); }
void zoom62Handler(GameMc1& g) { enterCloseView(g, "zoom62"); }
void zoom63Handler(GameMc1& g) { enterCloseView(g, "zoom63"); }
// zoom64Handler is defined in final_gate.cpp and listed by opened_items.cpp among the item
// close-ups. A row for it here as well would give the same scene name two entries.
void zoom65Handler(GameMc1& g) { enterCloseView(g, "zoom65"); }
void zoom66Handler(GameMc1& g) { enterCloseView(g, "zoom66"); }
void zoom67Handler(GameMc1& g) { enterCloseView(g, "zoom67"); }

namespace {

// Pairs each scene name with its handler: the row "zoom50" leads to zoom50Handler, which passes
// "zoom50" to enterCloseView. A new view needs both a handler above and a row here; with the
// handler alone the code compiles, but closeViewScenes2 does not report the scene.
constexpr SceneEntry kScenes[] = {
    {"zoom34", zoom34Handler},
    {"zoom35", zoom35Handler},
    {"zoom36", zoom36Handler},
    {"zoom37", zoom37Handler},
    {"zoom38", zoom38Handler},
    {"zoom39", zoom39Handler},
    {"zoom40", zoom40Handler},
    {"zoom41", zoom41Handler},
    {"zoom42", zoom42Handler},
    {"zoom44", zoom44Handler},
    {"zoom45", zoom45Handler},
    {"zoom46", zoom46Handler},
    {"zoom47", zoom47Handler},
    {"zoom48", zoom48Handler},
    {"zoom49", zoom49Handler},
    {"zoom50", zoom50Handler},
    {"zoom51", zoom51Handler},
    {"zoom52", zoom52Handler},
    {"zoom53", zoom53Handler},
    {"zoom54", zoom54Handler},
    {"zoom55", zoom55Handler},
    {"zoom56", zoom56Handler},
    {"zoom57", zoom57Handler},
    {"zoom58", zoom58Handler},
    {"zoom59", zoom59Handler},
    {"zoom60", zoom60Handler},
    {"zoom61", zoom61Handler},
    {"zoom62", zoom62Handler},
    {"zoom63", zoom63Handler},
    {"zoom65", zoom65Handler},
    {"zoom66", zoom66Handler},
    {"zoom67", zoom67Handler},
};

}  // namespace

// The span takes its length from the array, so added rows need no count to be updated. It points
// at static storage and stays valid after the return.
std::span<const SceneEntry> closeViewScenes2() { return kScenes; }

}  // namespace wm::levels::level01
