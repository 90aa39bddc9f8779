// The dial locks of zoom31, zoom33 and zoom39.
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"

namespace wm::levels::level02 {

namespace {

constexpr LockView kZoom31{"zoom31", "main3", {45}, {{{"mc", 21, "map", 1}, {"mc1", 22, "pinkpig", 2}}}};
constexpr LockView kZoom33{"zoom33", "main3", {23}, {{{"mc", 24, "purplepig", 2}}}};
// the lock's clue: every saving box has been put in its box at zoom38
constexpr LockView kZoom39{"zoom39", "main3", {22, 24, 26, 27}, {{{"mc", 28, "blackkey", 2}}}, "puzzlesolved65",
                           {"puzzlesolved28", "puzzlesolved29", "puzzlesolved30", "puzzlesolved31"}};

}  // namespace

void zoom31Handler(GameMc2& g) { enterLockView(g, kZoom31); }
void zoom33Handler(GameMc2& g) { enterLockView(g, kZoom33); }
void zoom39Handler(GameMc2& g) { enterLockView(g, kZoom39); }

}  // namespace wm::levels::level02
