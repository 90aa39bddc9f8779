// The dial locks of zoom47, zoom49, zoom52, zoom54 and zoom55.
#include "levels/level02/common/lock_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views_c/handlers.h"

namespace wm::levels::level02 {

namespace {

// zoom46's lock is open and the ATM card's close-up was looked at
constexpr LockView kZoom47{"zoom47", "main4", {31}, {{{"mc", 32, "greenkey", 2}}}, "puzzlesolved66",
                           {"puzzlesolved35", "puzzlesolved61"}};
// the four notes of the cash close-up were all seen
constexpr LockView kZoom49{"zoom49", "main4", {33}, {{{"mc", 34, "accesscard2", 1}, {"mc1", 35, "pendrive", 2}}},
                           "puzzlesolved71", {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69", "puzzlesolved70"}};
constexpr LockView kZoom52{"zoom52", "main5", {13}, {{{"mc", 36, "blackkey1", 1}}}};
constexpr LockView kZoom54{"zoom54", "main5", {}, {{{"mc", 38, "powder", 1}}}};
constexpr LockView kZoom55{"zoom55", "main5", {}, {{{"mc", 39, "glasssheet", 1}, {"mc1", 40, "brush", 2}}}};

}  // namespace

void zoom47Handler(GameMc2& g) { enterLockView(g, kZoom47); }
void zoom49Handler(GameMc2& g) { enterLockView(g, kZoom49); }
void zoom52Handler(GameMc2& g) { enterLockView(g, kZoom52); }
void zoom54Handler(GameMc2& g) { enterLockView(g, kZoom54); }
void zoom55Handler(GameMc2& g) { enterLockView(g, kZoom55); }

}  // namespace wm::levels::level02
