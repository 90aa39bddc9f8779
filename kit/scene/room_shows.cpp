#include "kit/scene/room_shows.h"

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"

namespace wm::kit {

namespace {

void apply(GameMc& g, const RoomRow& row, const rt::ClipPtr& clip) {
    switch (row.show) {
        case RoomShow::Stop: clip->stop(); break;
        case RoomShow::LastFrame: clip->gotoAndStop(clip->totalFrames()); break;
        case RoomShow::Frame: clip->gotoAndStop(row.frame); break;
        case RoomShow::Label:
            if (clip->hasLabel(row.name))
                clip->gotoAndStop(row.name);
            else
                g.warn(std::string("room clip ") + row.clip + " has no label \"" + row.name + "\"");
            break;
        case RoomShow::Hidden: clip->setVisible(false); break;
        case RoomShow::Mark:
            if (rt::ClipPtr c = clip->child(row.name)) markButton(c);
            break;
        case RoomShow::HideChild:
            if (rt::ClipPtr c = clip->child(row.name)) c->setVisible(false);
            break;
        case RoomShow::SetsFlag:
            if (!g.flag(row.name)) g.setFlag(row.name);
            break;
        case RoomShow::Offer: offerReward(g, clip, {.child = row.name, .picture = row.picture}); break;
    }
}

}  // namespace

bool showRoom(GameMc& g, std::span<const RoomRow> rows, const std::string& room) {
    bool found = false;
    for (const RoomRow& row : rows) {
        if (room != row.room) continue;
        found = true;
        if (row.when && g.flag(row.when) == row.whileUnset) continue;
        if (rt::ClipPtr clip = g.child(row.clip)) apply(g, row, clip);
    }
    return found;
}

}  // namespace wm::kit
