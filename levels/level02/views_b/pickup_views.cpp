// Close views whose clip is itself an item lying there: offered at every entry until taken.
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_b/handlers.h"

namespace wm::levels::level02 {

namespace {

struct PickupView {
    const char* view;
    const char* clip;
    int picture;
    const char* taken;
};

constexpr PickupView kPickups[] = {
    {"zoom23", "puzz23", 14, "tape"},         // floppy disk
    {"zoom27", "puzz27", 18, "remotesymbol"},  // mobile
    {"zoom29", "puzz29", 19, "atmcard1"},      // atm card
    {"zoom34", "puzz34", 25, "hammer"},
};

void enterPickupView(GameMc2& g, const char* view) {
    g.backFrame = "main3";
    for (const PickupView& p : kPickups)
        if (std::strcmp(p.view, view) == 0) g.offerReward(g.child(p.clip), p.picture, p.taken, 1);
}

}  // namespace

void zoom23Handler(GameMc2& g) { enterPickupView(g, "zoom23"); }
void zoom27Handler(GameMc2& g) { enterPickupView(g, "zoom27"); }
void zoom29Handler(GameMc2& g) { enterPickupView(g, "zoom29"); }
void zoom34Handler(GameMc2& g) { enterPickupView(g, "zoom34"); }

}  // namespace wm::levels::level02
