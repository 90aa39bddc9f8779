// Close views that show a clue: entering one records it.
#include <cstring>

#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

struct ClueView {
    const char* view;
    const char* back;
    const char* clue;
};

constexpr ClueView kClueViews[] = {
    {"zoom2", "main1", "mClue1_Saw"},   // the four clues of the lock of "zoom26"
    {"zoom3", "main1", "mClue2_Saw"},
    {"zoom17", "main2", "mClue3_Saw"},
    {"zoom18", "main2", "mClue4_Saw"},
    {"zoom6", "main1", "dClue1_Saw"},   // the four clues of the lock in the close-up of item 41
    {"zoom7", "main1", "dClue2_Saw"},
    {"zoom23", "main2", "dClue3_Saw"},
    {"zoom24", "main2", "dClue4_Saw"},
    {"zoom28", "main5", "Clue4_Saw"},   // the lock of "zoom29"
};

}  // namespace

void enterClueView(GameMc1& g, const char* view) {
    for (const ClueView& v : kClueViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        g.setFlag(v.clue);
        return;
    }
}

}  // namespace wm::levels::level01
