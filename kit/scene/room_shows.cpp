/*
 * Sets a room's clips from a table of rows. showRoom picks the rows by room and flag and hands
 * each to apply, which acts on the clip or on the game's flags; conditions are read row by row, so
 * a SetsFlag row can affect the rows after it. stoppedFirst works on a table beforehand and
 * returns a longer copy in the same order.
 */
#include "kit/scene/room_shows.h"

#include <algorithm>
#include <string_view>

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

std::vector<RoomRow> stoppedFirst(std::span<const RoomRow> rows) {
    // Compares the text, not the addresses, of the names; both must be non-null, which the callers
    // test first.
    auto same = [](const RoomRow& a, const RoomRow& b) {
        return std::string_view(a.room) == b.room && std::string_view(a.clip) == b.clip;
    };
    auto framed = [&rows, &same](const RoomRow& row) {
        return std::any_of(rows.begin(), rows.end(), [&](const RoomRow& r) {
            return r.room && r.clip && same(r, row) && (r.show == RoomShow::LastFrame || r.show == RoomShow::Frame || r.show == RoomShow::Label);
        });
    };
    std::vector<RoomRow> out;
    for (const RoomRow& row : rows) {
        const bool first = row.room && row.clip &&
                           std::none_of(out.begin(), out.end(), [&](const RoomRow& r) { return r.room && r.clip && same(r, row); });
        // Rows Hidden, Frame for one clip become Stop, Hidden, Frame. The added row has no flag,
        // so it applies at every entry. Looking for earlier rows in out keeps it to one per clip.
        if (first && row.show != RoomShow::Stop && framed(row))
            out.push_back({.room = row.room, .clip = row.clip, .show = RoomShow::Stop});
        out.push_back(row);
    }
    return out;
}

bool showRoom(GameMc& g, std::span<const RoomRow> rows, const std::string& room) {
    bool found = false;
    for (const RoomRow& row : rows) {
        if (room != row.room) continue;
        // Set before the flag test, so a room whose rows are all held back still counts as found.
        found = true;
        // Skips an unset flag when whileUnset is false, and a set flag when it is true.
        if (row.when && g.flag(row.when) == row.whileUnset) continue;
        if (rt::ClipPtr clip = g.child(row.clip)) apply(g, row, clip);
    }
    return found;
}

}  // namespace wm::kit
