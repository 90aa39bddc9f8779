// The coin holder puzz7 of "zoom7": the three coins fill its places c1, c2, c3 in that order
// (the drop rules' group socket); once all are in, the holder opens and gives the key, item 4.
#include <string>

#include "kit/scene/stateful_views.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/a/handlers.h"
#include "levels/level02/common/clip_steps.h"

namespace wm::levels::level02 {

namespace {

constexpr int kPlaces = 3;
constexpr const char* kFilledStem = "starcoin_hit";  // place k is filled once starcoin_hit<k> is set
constexpr const char* kSolved = "puzzlesolved7";
constexpr int kKey = 4;

// An item lying in a view: hidden once taken, else offered through pick-up register 1.
void offerItem(GameMc2& g, const rt::ClipPtr& mc, int picture) {
    if (!mc) return g.warn("no child mc to offer item " + std::to_string(picture) + " in");
    kit::offerReward(g, mc, {.picture = picture});
}

std::string filledFlag(int k) { return kFilledStem + std::to_string(k); }

// A filled place shows its last frame; going there again runs nothing.
void showPlace(GameMc2& g, const rt::ClipPtr& place, int k) {
    place->stop();
    if (g.flag(filledFlag(k))) showLastFrame(place);
}

void startpuzz7(GameMc2& g, const rt::ClipPtr& puzz7) {
    puzz7->stop();
    if (g.flag(kSolved)) return showLastFrame(puzz7);
    for (int k = 1; k <= kPlaces; ++k) {
        rt::ClipPtr place = puzz7->child("c" + std::to_string(k));
        if (!place) {
            g.warn("puzz7 of zoom7 lacks its place c" + std::to_string(k));
            continue;
        }
        // startc<k> and stopc<k>: a place's filling plays under the input lock, lifted at its end
        bindEnds(
            place, [&g, k](const rt::ClipPtr& c) { showPlace(g, c, k); },
            [&g](const rt::ClipPtr& c) {
                c->stop();
                g.enabletrue();
            });
        showPlace(g, place, k);
    }
}

void stoppuzz7(GameMc2& g, const rt::ClipPtr& puzz7) {
    puzz7->stop();
    g.enabletrue();
    offerItem(g, puzz7->child("mc"), kKey);
}

}  // namespace

void zoom7Handler(GameMc2& g) {
    g.backFrame = "main1";
    rt::ClipPtr puzz7 = g.child("puzz7");
    if (!puzz7) return g.warn("zoom7 has no clip puzz7");
    bindEnds(
        puzz7, [&g](const rt::ClipPtr& c) { startpuzz7(g, c); }, [&g](const rt::ClipPtr& c) { stoppuzz7(g, c); });
}

}  // namespace wm::levels::level02
