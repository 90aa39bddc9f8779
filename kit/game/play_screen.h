// The parts of the play screen a level class object owns: the play clock, the in-game menu with
// the pause screen and the information overlay, the more-games line, the links, the inventory
// bar's scroll list and the drawing layers on the stage.
#pragma once

#include "kit/clock/play_clock.h"
#include "kit/feed/links.h"
#include "kit/feed/more_games.h"
#include "kit/menu/menu.h"
#include "kit/scroll_list/scroll_list.h"
#include "kit/stage_layers/stage_layers.h"

namespace wm::kit {

struct PlayScreen {
    explicit PlayScreen(PlayHost& host) : clock(host), links(host), menu(host, links), feed(host), scroll(host) {}

    PlayClock clock;
    Links links;
    InGameMenu menu;
    MoreGames feed;
    ScrollList scroll;
    StageLayers layers;
};

}  // namespace wm::kit
