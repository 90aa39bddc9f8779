// The hex board of zoom34 and the store's tile slides of zoom63 (puzzle_clip3, behind a cover) and
// zoom67 (puzzle4), each with its hint button, and the scene group of the puzzles' close views.
#include "levels/level11/puzzles/hex_and_slides.h"

#include "kit/scene/clip_steps.h"
#include "kit/scene/hint_button.h"
#include "kit/tables/row_named.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/puzzles/wheel_and_grid.h"
#include "levels/level11/scenes/scene_table.h"
#include "levels/level11/tables/hex_board.h"
#include "levels/level11/tables/tile_slides.h"

namespace wm::levels::level11 {

namespace {

// clang-format off
constexpr kit::HintButton kHints[] = {
    {.view = "zoom34", .clueFlag = "puzzlesolved27", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btnclk", .closeKey = "hint_btnclk1"},
    {.view = "zoom63", .clueFlag = "puzzlesolved43", .openButton = "btn", .closeButton = "btn", .openKey = "hint_btnclkf", .closeKey = "hint_btnclkf1"},
    {.view = "zoom67", .clueFlag = "puzzlesolved14", .openButton = "btn1", .closeButton = "btn", .openKey = "hint_btn2fn", .closeKey = "hint_btn2fn1"},
};
// clang-format on

void hintOf(GameMc11& g, const rt::ClipPtr& hint, const char* view) {
    if (const kit::HintButton* row = kit::rowNamed<kit::HintButton>(kHints, &kit::HintButton::view, view))
        kit::bindHintButton(g, hint, *row);
}

constexpr rt::GlowFilter kWhiteGlow{.color = 0xffffff, .alpha = 1, .blurX = 10, .blurY = 10, .inner = true};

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
        .skip = {"skip_btn", "puzzlesolved43", "skipclkfun2"},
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
        .skip = {"skip_btn", "puzzlesolved28", "skipclkfun3"},
        .openDelayMs = 200,
        .openSound = "epi1slide",
        .reward = {"obj49", 49, "obj49_taken"},
        .pressSound = "epi1click",
        .lockClipOnly = true,
        .takesOut = 67,
    };
    return kTable;
}

// The board stands beside the hint button, which stays available once the board is solved.
void zoom34Handler(GameMc11& g) {
    g.hexAndSlides.hex34.bind(g.child("puzzle_clip1"));
    hintOf(g, g.child("hint_btn"), "zoom34");
}

// The cover comes back on every entry until the slide is solved (its flag, set on each tap, is read
// by nothing); its tap plays on to the board of frame 2, whose hint button is the board's own child.
void zoom63Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child("puzzle_clip3");
    if (!clip) return g.warn("zoom63 lacks puzzle_clip3");
    clip->stop();
    kit::bindFrame(clip, 1, [&g](const rt::ClipPtr& c) {  // startz63
        c->stop();
        if (g.flag(slidingTiles63().solvedFlag)) return kit::showLastFrame(c);
        g.clickOpenEachVisit(c, "puzzlesolved33", "a1", "epi1click");
    });
    kit::bindFrame(clip, 2, [&g](const rt::ClipPtr& c) {  // midz63
        g.enabletrue();
        c->stop();
        hintOf(g, c->child("hint_btn"), "zoom63");
        g.hexAndSlides.slide63.start(c);
    });
    kit::bindFrame(clip, 0, [&g](const rt::ClipPtr& c) { g.hexAndSlides.slide63.stop(c); });  // stopz63
}

void zoom67Handler(GameMc11& g) {
    rt::ClipPtr clip = g.child("puzzle4");
    if (!clip) return g.warn("zoom67 lacks puzzle4");
    bindSlide67(g, clip);
    hintOf(g, g.child("hint_btn2"), "zoom67");
}

constexpr SceneEntry kScenes[] = {
    {"zoom34", zoom34Handler}, {"zoom63", zoom63Handler}, {"zoom67", zoom67Handler},
    {"zoom52", zoom52Handler}, {"zoom59", zoom59Handler},  // wheel_transfer.cpp, twin_grid.cpp
};

}  // namespace

HexAndSlides::HexAndSlides(kit::GameMc& level)
    : host(level), hex34(host, hexSwap()), slide63(host, slidingTiles63()), slide67(host, slidingTiles67()) {}

void bindSlide67(GameMc11& g, const rt::ClipPtr& puzzle4) {
    kit::bindFirstAndLast(
        puzzle4,
        [&g](const rt::ClipPtr& c) {  // startz67fun
            g.enabletrue();
            g.hexAndSlides.slide67.start(c);
        },
        [&g](const rt::ClipPtr& c) { g.hexAndSlides.slide67.stop(c); });  // stopz67fun
}

std::span<const SceneEntry> puzzleScenes() { return kScenes; }

}  // namespace wm::levels::level11
