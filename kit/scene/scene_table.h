// A level's scene handlers by label. Each scene group of a level lists its handlers in a table;
// the level class hands the kit its groups, and every arrival at a label runs the first handler
// listed for it. A label no group lists runs nothing.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/game/game_mc.h"
#include "runtime/display/clip.h"

namespace wm::kit {

// The shapes of a level's scene code, named once: a level's header declares a run of its handlers
// in one declaration (kit::SceneHandler<GameMc1> main1Handler, main2Handler;) and defines each as
// an ordinary function.
template <class Game>
using SceneHandler = void(Game& g);
template <class Game>
using ViewHandler = void(Game& g, const char* label);  // a table-read view, given its label
template <class Game>
using ClipBinder = void(Game& g, const rt::ClipPtr& clip);

template <class Game>
struct SceneEntry;
template <class Game>
using SceneList = std::span<const SceneEntry<Game>>();  // a scene group's table

// A label's handler: one of the level's own, or (handler null) the entry of a table-read view
// (a level's call of a kit engine with its rows), given the label.
template <class Game>
struct SceneEntry {
    const char* label;
    SceneHandler<Game>* handler = nullptr;
    ViewHandler<Game>* view = nullptr;

    void run(Game& g) const {
        if (handler)
            handler(g);
        else if (view)
            view(g, label);
    }
};

template <class Game>
using SceneGroup = SceneList<Game>*;

// A group's table of table-read views, made from its rows: the view each row names, once, with the
// one handler that reads them all (a group keeps it for the run: the table hands out a span).
template <class Game, class... Rows>
std::vector<SceneEntry<Game>> viewEntries(ViewHandler<Game>* view, const Rows&... rows) {
    std::vector<SceneEntry<Game>> out;
    auto add = [&out, view](const char* label) {
        for (const SceneEntry<Game>& e : out)
            if (std::string_view(e.label) == label) return;
        out.push_back({label, nullptr, view});
    };
    (
        [&add](const auto& table) {
            for (const auto& row : table) add(row.view);
        }(rows),
        ...);
    return out;
}

// ... after the group's own handlers (the views that are more than rows).
template <class Game, class... Rows>
std::vector<SceneEntry<Game>> viewEntries(std::span<const SceneEntry<Game>> own, ViewHandler<Game>* view,
                                          const Rows&... rows) {
    std::vector<SceneEntry<Game>> out(own.begin(), own.end());
    for (const SceneEntry<Game>& e : viewEntries<Game>(view, rows...)) out.push_back(e);
    return out;
}

// The level class Game stands on this instead of GameMc: GameMc1 : SceneTableGame<GameMc1>.
template <class Game>
class SceneTableGame : public GameMc {
public:
    SceneTableGame(const LevelTables& tables, std::initializer_list<SceneGroup<Game>> groups)
        : GameMc(tables), groups_(groups) {}

    std::span<const SceneGroup<Game>> sceneGroups() const { return groups_; }

protected:
    void sceneHandler(const std::string& label) override {
        for (SceneGroup<Game> group : groups_)
            for (const SceneEntry<Game>& e : group())
                if (label == e.label) return e.run(static_cast<Game&>(*this));
    }

private:
    std::vector<SceneGroup<Game>> groups_;
};

}  // namespace wm::kit
