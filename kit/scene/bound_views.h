// Close views whose clip a binder of the level's own binds (a puzzle of its own, a clip that is
// more than rows): one row a view, naming its back arrow's room, the clip and the binder, so the
// view's handler and the room's copy of the clip both read the one row.
#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "kit/game/game_mc.h"
#include "kit/tables/row_named.h"

namespace wm::kit {

template <class Game>
struct BoundView {
    const char* view;
    const char* back = nullptr;  // where its back arrow leads; nullptr: left as it is
    const char* clip;            // a child of the level clip
    void (*bind)(Game& g, const rt::ClipPtr& clip);  // given null when the package lacks the clip
};

// The view's row: its back arrow, then its clip bound. False, nothing done, when no row is the
// view's.
template <class Game>
bool enterBoundView(Game& g, std::type_identity_t<std::span<const BoundView<Game>>> rows, const char* view) {
    const BoundView<Game>* row = rowNamed<BoundView<Game>>(rows, &BoundView<Game>::view, view);
    if (!row) return false;
    if (row->back) g.backFrame = row->back;
    row->bind(g, g.child(row->clip));
    return true;
}

// A room's copy of a row's clip, found by its name, bound by the row's binder. False when no row
// has that clip.
template <class Game>
bool bindBoundCopy(Game& g, std::type_identity_t<std::span<const BoundView<Game>>> rows, const rt::ClipPtr& copy) {
    if (!copy) return false;
    const std::string& name = copy->name();
    const BoundView<Game>* row = rowNamed<BoundView<Game>>(rows, &BoundView<Game>::clip, name.c_str());
    if (!row) return false;
    row->bind(g, copy);
    return true;
}

}  // namespace wm::kit
