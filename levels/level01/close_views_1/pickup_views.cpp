// Close views that only offer an item: the clip's child oc is the pick-up.
#include <cstring>

#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/game_mc1.h"

namespace wm::levels::level01 {

namespace {

struct PickupView {
    const char* view;
    const char* back;
    const char* clip;
    int picture;
    const char* taken;
};

// Each view has one row, because the search stops at the first match.
constexpr PickupView kPickupViews[] = {
    {"zoom1", "main1", "fmain1_card", 1, "card_taken1"},
    {"zoom4", "main1", "fmain1_bone", 2, "bone_taken1"},
    {"zoom8", "main1", "fmain1_cutter", 3, "cutter_taken1"},
    {"zoom10", "main2", "fmain2_book", 4, "book_taken1"},
    {"zoom12", "main2", "fmain2_umbrella", 5, "umbrella_taken1"},
    {"zoom13", "main2", "fmain2_light", 6, "light_taken1"},
    {"zoom19", "main2", "fmain2_dustbin", 7, "dustbin_taken1"},
};

}  // namespace

void enterPickupView(GameMc1& g, const char* view) {
    for (const PickupView& v : kPickupViews) {
        if (std::strcmp(v.view, view) != 0) continue;
        // Set before the clip is looked up, so the way back is right even when the clip is not
        // there and nothing can be offered.
        g.backFrame = v.back;
        rt::ClipPtr clip = g.child(v.clip);
        if (!clip) return;
        // Holds the clip still while its child oc is on offer. "zoom8", for example, stops
        // fmain1_cutter and offers picture 3 under cutter_taken1.
        clip->stop();
        g.offerReward(clip->child("oc"), v.picture, v.taken);
        return;
    }
}

}  // namespace wm::levels::level01
