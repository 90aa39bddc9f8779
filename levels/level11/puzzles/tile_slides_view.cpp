#include "levels/level11/puzzles/tile_slides_view.h"

#include "kit/scene/clip_steps.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/puzzles/hint_button.h"
#include "levels/level11/tables/tile_slides.h"

namespace wm::levels::level11 {

namespace {

constexpr const char* kStore = "main6";
constexpr rt::GlowFilter kWhiteGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

void hintOf(GameMc11& g, const rt::ClipPtr& hint, const char* view) {
    if (const kit::HintButton* row = hintButtonOf(view)) kit::bindHintButton(g, hint, *row);
}

// The cover opens on a tap at every entry until the slide is solved; its flag, set on each tap, is
// read by nothing.
void coverTap(GameMc11& g, const rt::ClipPtr& cover) { g.clickOpenEachVisit(cover, "puzzlesolved33", "a1", "epi1click"); }

}  // namespace

// Solved only once the clue paper was opened, which it then uses up; taps make no sound.
const kit::SlidingTilesTable& slidingTiles63() {
    static const kit::SlidingTilesTable kTable{
        .name = "puzzle_clip3",
        .view = "zoom63",
        .tiles = slideZoom63(),
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kWhiteGlow,
        .solvedFlag = "puzzlesolved21",
        .clueFlag = "puzzlesolved43",
        .confirmButton = nullptr,
        .skip = {"skip_btn", "puzzlesolved43", "skipclkfun2"},
        .solvedStage = nullptr,
        .openDelayMs = 200,
        .openSound = "epi1slide",
        .reward = {"obj47", 47, "obj47_taken"},
        .lockClipOnly = true,
        .takesOut = 68,
    };
    return kTable;
}

// Needs no clue; the id card's close-up lets its skip button work, the licence leaves with the solve.
// The store's copy plays as the close view's own, skip button and all: no view is named.
const kit::SlidingTilesTable& slidingTiles67() {
    static const kit::SlidingTilesTable kTable{
        .name = "puzzle4",
        .view = nullptr,
        .tiles = slideZoom67(),
        .placeStem = "i",
        .moveSeconds = 0.5,
        .glow = kWhiteGlow,
        .solvedFlag = "puzzlesolved36",
        .clueFlag = nullptr,
        .confirmButton = nullptr,
        .skip = {"skip_btn", "puzzlesolved28", "skipclkfun3"},
        .solvedStage = nullptr,
        .openDelayMs = 200,
        .openSound = "epi1slide",
        .reward = {"obj49", 49, "obj49_taken"},
        .pressSound = "epi1click",
        .lockClipOnly = true,
        .takesOut = 67,
    };
    return kTable;
}

// The cover comes back on every entry until the slide is solved; its tap plays on to the board of
// frame 2, whose hint button is the board's own child.
void zoom63Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child("puzzle_clip3");
    if (!clip) return g.warn("zoom63 lacks puzzle_clip3");
    clip->stop();
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) {  // startz63
        c->stop();
        if (g.flag(slidingTiles63().solvedFlag)) return kit::showLastFrame(c);
        coverTap(g, c);
    });
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {  // midz63
        g.enabletrue();
        c->stop();
        hintOf(g, c->child("hint_btn"), "zoom63");
        g.hexAndSlides.slide63.start(c);
    });
    kit::bindFrame(clip, 0, [&g](const rt::ClipPtr& c) { g.hexAndSlides.slide63.stop(c); });  // stopz63
}

void bindSlide67(GameMc11& g, const rt::ClipPtr& puzzle4) {
    kit::bindFirstAndLast(
        puzzle4,
        [&g](const rt::ClipPtr& c) {  // startz67fun
            g.enabletrue();
            g.hexAndSlides.slide67.start(c);
        },
        [&g](const rt::ClipPtr& c) { g.hexAndSlides.slide67.stop(c); });  // stopz67fun
}

void zoom67Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child("puzzle4");
    if (!clip) return g.warn("zoom67 lacks puzzle4");
    bindSlide67(g, clip);
    hintOf(g, g.child("hint_btn2"), "zoom67");
}

}  // namespace wm::levels::level11
