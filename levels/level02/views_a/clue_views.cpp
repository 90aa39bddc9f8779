// Close views that only record, on every entry, that their clue has been seen.
#include <cstring>

#include "levels/level02/game_mc2.h"
#include "levels/level02/views_a/handlers.h"

namespace wm::levels::level02 {

namespace {

struct ClueView {
    const char* view;
    const char* back;
    const char* seenFlag;
};

constexpr ClueView kClueViews[] = {
    {"zoom2", "main1", "puzzlesolved72"},   // the clue of the lock at "zoom3"; the cabinet leads here once
    {"zoom13", "main2", "puzzlesolved63"},  // the clue of the lock at "zoom14"
};

}  // namespace

void enterClueView(GameMc2& g, const char* view) {
    for (const ClueView& v : kClueViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        g.backFrame = v.back;
        g.setFlag(v.seenFlag);
        return;
    }
}

}  // namespace wm::levels::level02
