// Item close-ups that only record, on every opening, that the player has looked at the item;
// most of those flags are the clues of dial locks elsewhere.
#include <string>

#include "levels/level02/game_mc2.h"
#include "levels/level02/rooms/room_handlers.h"

namespace wm::levels::level02 {

namespace {

struct LookedAt {
    const char* label;
    const char* flag;
};

constexpr LookedAt kLookedAt[] = {
    {"iner1", "puzzlesolved56"},  // clue of the zoom22 lock
    {"iner2", "puzzlesolved57"},  // clue of the zoom52 lock
    {"iner3", "puzzlesolved58"},
    {"iner5", "puzzlesolved59"},  // clue of the zoom31 lock
    {"iner6", "puzzlesolved60"},
    {"iner9", "puzzlesolved61"},  // with puzzlesolved35, clue of the zoom47 lock
    {"iner11", "puzzlesolved62"},
};

void lookedAt(GameMc2& g, const char* label) {
    for (const LookedAt& l : kLookedAt)
        if (std::string(label) == l.label) g.setFlag(l.flag);
}

}  // namespace

void iner1Handler(GameMc2& g) { lookedAt(g, "iner1"); }
void iner2Handler(GameMc2& g) { lookedAt(g, "iner2"); }
void iner3Handler(GameMc2& g) { lookedAt(g, "iner3"); }
void iner5Handler(GameMc2& g) { lookedAt(g, "iner5"); }
void iner6Handler(GameMc2& g) { lookedAt(g, "iner6"); }
void iner9Handler(GameMc2& g) { lookedAt(g, "iner9"); }
void iner11Handler(GameMc2& g) { lookedAt(g, "iner11"); }

}  // namespace wm::levels::level02
