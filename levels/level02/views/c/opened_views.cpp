// Clips that wait on their first frame until a drop (zoom48, zoom50, zoom51, zoom53) or a click
// (zoom57, zoom58) opens them; their last frame gives input back and hands out what lay inside.
// The drops themselves are the level's drop rules.
#include "levels/level02/common/need_parts.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"
#include "levels/level02/common/lock_views.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

// startpuzz48 ... startpuzz58 and their stoppuzz<n>
constexpr kit::StatefulClip kViews[] = {
    {.view = "zoom48", .back = "main4", .clip = "puzz48", .doneFlag = "greenkey_hit",
     .rewards = {{{"mc", 33, "moneyclue", 2}}}},
    {.view = "zoom50", .back = "main4", .clip = "puzz50", .doneFlag = "pendrive_hit"},
    {.view = "zoom51", .back = "main4", .clip = "puzz51", .doneFlag = "money_hit"},
    {.view = "zoom53", .back = "main5", .clip = "puzz53", .doneFlag = "blackkey_hit1",
     .rewards = {{{"mc", 37, "money", 1}}}},
    {.view = "zoom57", .back = "main5", .clip = "puzz57", .opens = Opens::ByClick, .doneFlag = "puzzlesolved42",
     .sound = kClickSound},
    {.view = "zoom58", .back = "main5", .clip = "puzz58", .opens = Opens::ByClick, .doneFlag = "puzzlesolved43",
     .sound = kClickSound, .rewards = {{{"mc", 43, "salotape", 1}}}},
};

constexpr kit::StatefulClips kSet = bankClips(kViews);

}  // namespace

void enterOpenedViewC(GameMc2& g, const char* view) { kit::enterStatefulView(g, kSet, view); }

std::span<const kit::StatefulClip> need_parts::openedClipsC() { return kViews; }

}  // namespace wm::levels::level02
