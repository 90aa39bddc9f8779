// The scene handlers of "zoom1" to "zoom33", and the clips of these views that room views show too.
#include <cstring>

#include "levels/level01/close_views_1/close_views_1.h"
#include "levels/level01/close_views_1/handlers.h"
#include "levels/level01/scenes/scene_table.h"

namespace wm::levels::level01 {

// The string is the key into the table of pickup_views.cpp, compared whole: a name without a row
// there returns with backFrame unchanged and nothing offered. "zoom1" finds the row that goes back
// to "main1" and offers picture 1 from fmain1_card under card_taken1.
void zoom1Handler(GameMc1& g) { enterPickupView(g, "zoom1"); }
// Entering is enough to record the clue, with no clip or click involved: "zoom2" sets backFrame to
// "main1" and then the flag mClue1_Saw.
void zoom2Handler(GameMc1& g) { enterClueView(g, "zoom2"); }
void zoom3Handler(GameMc1& g) { enterClueView(g, "zoom3"); }
void zoom4Handler(GameMc1& g) { enterPickupView(g, "zoom4"); }
void zoom6Handler(GameMc1& g) { enterClueView(g, "zoom6"); }
void zoom7Handler(GameMc1& g) { enterClueView(g, "zoom7"); }
void zoom8Handler(GameMc1& g) { enterPickupView(g, "zoom8"); }
void zoom10Handler(GameMc1& g) { enterPickupView(g, "zoom10"); }
// The row in stateful_views.cpp decides what the first frame does. For "zoom11" it arms the dial
// lock ansarr1, or shows the last frame at once when num1_Corrected is set; the last frame offers
// picture 16.
void zoom11Handler(GameMc1& g) { enterStatefulView(g, "zoom11"); }
void zoom12Handler(GameMc1& g) { enterPickupView(g, "zoom12"); }
void zoom13Handler(GameMc1& g) { enterPickupView(g, "zoom13"); }
void zoom14Handler(GameMc1& g) { enterStagedView(g, "zoom14"); }
void zoom15Handler(GameMc1& g) { enterStatefulView(g, "zoom15"); }
void zoom16Handler(GameMc1& g) { enterStatefulView(g, "zoom16"); }
void zoom17Handler(GameMc1& g) { enterClueView(g, "zoom17"); }
void zoom18Handler(GameMc1& g) { enterClueView(g, "zoom18"); }
void zoom19Handler(GameMc1& g) { enterPickupView(g, "zoom19"); }
void zoom20Handler(GameMc1& g) { enterStatefulView(g, "zoom20"); }
void zoom21Handler(GameMc1& g) { enterStatefulView(g, "zoom21"); }
void zoom23Handler(GameMc1& g) { enterClueView(g, "zoom23"); }
void zoom24Handler(GameMc1& g) { enterClueView(g, "zoom24"); }
void zoom25Handler(GameMc1& g) { enterStatefulView(g, "zoom25"); }
void zoom26Handler(GameMc1& g) { enterStatefulView(g, "zoom26"); }
void zoom27Handler(GameMc1& g) { enterStatefulView(g, "zoom27"); }
void zoom28Handler(GameMc1& g) { enterClueView(g, "zoom28"); }
void zoom29Handler(GameMc1& g) { enterStatefulView(g, "zoom29"); }
void zoom30Handler(GameMc1& g) { enterStatefulView(g, "zoom30"); }
void zoom31Handler(GameMc1& g) { enterStatefulView(g, "zoom31"); }
void zoom32Handler(GameMc1& g) { enterStatefulView(g, "zoom32"); }
void zoom33Handler(GameMc1& g) { enterStagedView(g, "zoom33"); }

namespace {

// A view's name stands here, in its handler's argument and in the row of its view table, and the
// compiler checks none of these against the others, so rename them together. zoom5Handler is in
// power_box.cpp because it also has a text box to show or hide before it binds its clip.
constexpr SceneEntry kScenes[] = {
    {"zoom1", zoom1Handler},   {"zoom2", zoom2Handler},   {"zoom3", zoom3Handler},   {"zoom4", zoom4Handler},
    {"zoom5", zoom5Handler},   {"zoom6", zoom6Handler},   {"zoom7", zoom7Handler},   {"zoom8", zoom8Handler},
    {"zoom9", zoom9Handler},   {"zoom10", zoom10Handler}, {"zoom11", zoom11Handler}, {"zoom12", zoom12Handler},
    {"zoom13", zoom13Handler}, {"zoom14", zoom14Handler}, {"zoom15", zoom15Handler}, {"zoom16", zoom16Handler},
    {"zoom17", zoom17Handler}, {"zoom18", zoom18Handler}, {"zoom19", zoom19Handler}, {"zoom20", zoom20Handler},
    {"zoom21", zoom21Handler}, {"zoom22", zoom22Handler}, {"zoom23", zoom23Handler}, {"zoom24", zoom24Handler},
    {"zoom25", zoom25Handler}, {"zoom26", zoom26Handler}, {"zoom27", zoom27Handler}, {"zoom28", zoom28Handler},
    {"zoom29", zoom29Handler}, {"zoom30", zoom30Handler}, {"zoom31", zoom31Handler}, {"zoom32", zoom32Handler},
    {"zoom33", zoom33Handler},
};

// Clips that room views show as their close view does, besides the table-read ones.
struct ClipBinder {
    // Compared with the name of the clip itself, not with that of a view.
    const char* clip;
    void (*bind)(GameMc1&, const rt::ClipPtr&);
};

// These names are tried before the stateful and staged tables, so a clip listed here is bound by
// its own function even if one of those tables names it too.
constexpr ClipBinder kClipBinders[] = {
    {"fmain2_candy", bindFmain2Candy},
    {"fmain2_board", bindFmain2Board},
};

}  // namespace

// The array has static storage, so the span stays valid after the return.
std::span<const SceneEntry> closeViewScenes1() { return kScenes; }

// Returns true when some binder took the clip, and false for a null clip or a name that nobody
// knows.
bool bindCloseViewClip(GameMc1& g, const rt::ClipPtr& clip) {
    if (!clip) return false;
    for (const ClipBinder& b : kClipBinders) {
        if (clip->name() != b.clip) continue;
        b.bind(g, clip);
        return true;
    }
    // At most one binder takes the clip, since the second call runs only if the first found no
    // row. "fmain2_dog" misses both rows above, is bound by bindStatefulClip and never reaches
    // bindStagedClip. That path binds the clip's steps but leaves backFrame alone, which suits a
    // clip shown inside a room.
    return bindStatefulClip(g, clip) || bindStagedClip(g, clip);
}

}  // namespace wm::levels::level01
