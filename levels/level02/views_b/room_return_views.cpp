// The hand-print reader of zoom41 and the key slot of zoom42: once used, they send the player
// back to the room whose door they open.
#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr int kReaderWaits = 65;  // puzz41 pauses here with input given back
constexpr int kBackToCashRoomMs = 500;

void startpuzz41(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    if (g.flag("handprint_hit")) showLastFrame(reader);
}

void midpuzz41(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    g.enabletrue();
}

// Until "main3" has shown its door open, the reader leads there.
void stoppuzz41(GameMc2& g, const rt::ClipPtr& reader) {
    reader->stop();
    g.enabletrue();
    if (!g.flag("puzzlesolved76") && levelShows(g, "zoom41")) goToRoom(g, "main3");
}

void startpuzz42(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    if (g.flag("blackkey_hit")) showLastFrame(slot);
}

// The drop itself left for "main2" at once; every later entry goes back there by itself, unless
// the player has left this view (or opened an item close-up) in the meantime.
void stoppuzz42(GameMc2& g, const rt::ClipPtr& slot) {
    slot->stop();
    g.enabletrue();
    if (!g.flag("puzzlesolved75")) return;
    g.later(kBackToCashRoomMs, [&g] {
        if (levelShows(g, "zoom42")) goToRoom(g, "main2");
    });
}

}  // namespace

void zoom41Handler(GameMc2& g) {
    g.backFrame = "main3";
    rt::ClipPtr reader = g.child("puzz41");
    bindFirstAndLast(reader, [&g](const rt::ClipPtr& c) { startpuzz41(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz41(g, c); });
    // a reader whose pause is its last frame has only the last step
    if (reader && reader->totalFrames() > kReaderWaits)
        bindFrame(reader, kReaderWaits, [&g](const rt::ClipPtr& c) { midpuzz41(g, c); });
}

void zoom42Handler(GameMc2& g) {
    g.backFrame = "main2";
    bindFirstAndLast(g.child("puzz42"), [&g](const rt::ClipPtr& c) { startpuzz42(g, c); },
                     [&g](const rt::ClipPtr& c) { stoppuzz42(g, c); });
}

}  // namespace wm::levels::level02
