#include "kit/drop/socket_holes.h"

#include <algorithm>
#include <string>

#include "kit/game/game_mc.h"
#include "kit/scene/clip_steps.h"

namespace wm::kit {

int holeCount(const SocketHoles& row) { return row.flags.empty() ? row.holes : static_cast<int>(row.flags.size()); }

std::string holeFlag(const SocketHoles& row, int k) {
    if (!row.flags.empty()) return row.flags[k - 1];
    return std::string(row.flagStem ? row.flagStem : "") + std::to_string(k);
}

namespace {

// Every hole but one (0: none) filled.
bool full(const GameMc& g, const SocketHoles& row, int but = 0) {
    const int n = holeCount(row);
    for (int k = 1; k <= n; ++k)
        if (k != but && !g.flag(holeFlag(row, k))) return false;
    return n > 0;
}

void goStage(const rt::ClipPtr& clip, const char* stage) {
    if (clip && clip->hasLabel(stage)) clip->gotoAndStop(stage);
}

// Hole k's end: the socket moves on once the others are filled. Its own flag may come only after
// its filling played (a drop rule sets it then), and a hole at its end is filled.
void holeEnded(GameMc& g, const SocketHoles& row, int k, const rt::ClipPtr& socket) {
    if (!socket || !full(g, row, k)) return;
    if (row.fullStage) return goStage(socket, row.fullStage);
    if (row.fullPlaysFrom) socket->gotoAndPlay(row.fullPlaysFrom);
}

}  // namespace

SocketHoles socketHoles(std::span<const DropRule> rules, std::string_view target) {
    for (const DropRule& rule : rules) {
        const PieceSocket* s = rule.socket;
        if (!s || !s->target || target != s->target) continue;
        const int holes = std::min<int>(s->holes, static_cast<int>(s->holeFlags.size()));
        if (s->holeFlags[0]) return {.flags = std::span(s->holeFlags.data(), holes), .holeStem = s->holeStem};
        return {.flagStem = s->flagStem, .holes = s->holes, .holeStem = s->holeStem};
    }
    return {};
}

void bindSocketHoles(GameMc& g, const rt::ClipPtr& socket, const SocketHoles& row) {
    if (!socket) return;
    if (holeCount(row) <= 0) return g.warn(socket->name() + " has no holes to bind");
    if ((row.fullStage || row.fullPlaysFrom) && full(g, row)) {
        if (row.fullStage) return goStage(socket, row.fullStage);
        return showLastFrame(socket);
    }
    rt::WeakClip ws = socket;
    for (int k = 1, n = holeCount(row); k <= n; ++k) {
        bindFirstAndLast(
            socket->child(row.holeStem + std::to_string(k)),
            [&g, flag = holeFlag(row, k)](const rt::ClipPtr& hole) {
                hole->stop();
                if (g.flag(flag)) showLastFrame(hole);
            },
            // the row by value: a caller's row may be a temporary
            [&g, row, k, ws](const rt::ClipPtr& hole) {
                g.enabletrue();
                hole->stop();
                holeEnded(g, row, k, ws.lock());
            });
    }
}

}  // namespace wm::kit
