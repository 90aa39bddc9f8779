// The rows of "zoom45" to "zoom67" that the kit's view engines read, and the group's scene table:
// clips that wait on their first frame until a drop (zoom48, zoom50, zoom51, zoom53; the drops
// themselves are the level's drop rules), a click (zoom57, zoom58) or a dial lock opens them (their
// last frame gives input back, takes the used items out of the bar and hands out what lay inside),
// the locks' clues, the floppy disk's stages and the puzzles bound by the kit's puzzle clips.
#include "kit/scene/bound_views.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/staged_views.h"
#include "levels/level02/common/lock_views.h"
#include "levels/level02/common/need_parts.h"
#include "levels/level02/game_mc2.h"
#include "levels/level02/views/c/handlers.h"

namespace wm::levels::level02 {

namespace {

using kit::Opens;

// startpuzz<n> and stoppuzz<n>
constexpr kit::StatefulClip kClips[] = {
    {.view = "zoom48", .back = "main4", .clip = "puzz48", .doneFlag = "greenkey_hit",
     .rewards = {{{"mc", 33, "moneyclue", 2}}}},
    {.view = "zoom50", .back = "main4", .clip = "puzz50", .doneFlag = "pendrive_hit"},
    {.view = "zoom51", .back = "main4", .clip = "puzz51", .doneFlag = "money_hit"},
    {.view = "zoom53", .back = "main5", .clip = "puzz53", .doneFlag = "blackkey_hit1",
     .rewards = {{{"mc", 37, "money", 1}}}},
    {.view = "zoom57", .back = "main5", .clip = "puzz57", .opens = Opens::ByClick, .doneFlag = "puzzlesolved42",
     .sound = kClickSound},
    {.view = "zoom58", .back = "main5", .clip = "puzz58", .opens = Opens::ByClick, .doneFlag = "puzzlesolved43",
     .sound = kClickSound, .rewards = {{{"mc", 43, "salotape", 1}}}},
    kit::lockedClip({.view = "zoom47", .back = "main4", .clip = "puzz47",
                     .takesOut = {31}, .rewards = {{{"mc", 32, "greenkey", 2}}}}),
    kit::lockedClip({.view = "zoom49", .back = "main4", .clip = "puzz49",
                     .takesOut = {33}, .rewards = {{{"mc", 34, "accesscard2", 1}, {"mc1", 35, "pendrive", 2}}}}),
    kit::lockedClip({.view = "zoom52", .back = "main5", .clip = "puzz52",
                     .takesOut = {13}, .rewards = {{{"mc", 36, "blackkey1", 1}}}}),
    kit::lockedClip({.view = "zoom54", .back = "main5", .clip = "puzz54", .rewards = {{{"mc", 38, "powder", 1}}}}),
    kit::lockedClip({.view = "zoom55", .back = "main5", .clip = "puzz55",
                     .rewards = {{{"mc", 39, "glasssheet", 1}, {"mc1", 40, "brush", 2}}}}),
};

constexpr kit::StatefulClips kSet = bankClips(kClips);

constexpr kit::ClueView kClues[] = {
    // zoom46's lock is open and the ATM card's close-up was looked at
    {.view = "zoom47", .clue = "puzzlesolved66", .needs = {"puzzlesolved35", "puzzlesolved61"}},
    // the four notes of the cash close-up were all seen
    {.view = "zoom49", .clue = "puzzlesolved71",
     .needs = {"puzzlesolved67", "puzzlesolved68", "puzzlesolved69", "puzzlesolved70"}},
};

// zoom46: the floppy disk goes in at "a1" (a drop rule), which brings up a seven-dial lock at
// "a2"; the lock opens on to "a3", where the book that held its code leaves the bar. Every entry
// runs the stages from "a1" and stops at the first one still waiting (puzz46a1, a2, a3).
constexpr kit::StagedClip kFloppy[] = {
    {.view = "zoom46", .back = "main4", .clip = "puzz46",
     .stages = {{{.label = "a1", .doneFlag = "tape_hit"},
                 {.label = "a2", .opens = Opens::ByLock},
                 {.label = "a3", .takesOut = {30}}}}},  // the book
};
constexpr kit::StagedClips kFloppySet{.rows = kFloppy, .lockOf = lockOfView, .dialStem = kDialStem};

// The step-dial panel and the tile swap (their rows: tables/puzzles/).
constexpr kit::BoundView<GameMc2> kPuzzles[] = {
    {.view = "zoom45", .back = "main4", .clip = "puzz45",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.dials45.bind(c); }},
    {.view = "zoom59", .back = "main5", .clip = "puzz59",
     .bind = [](GameMc2& g, const rt::ClipPtr& c) { g.puzzles.swap59.bind(c); }},
};

void rowView(GameMc2& g, const char* view) {
    if (kit::enterStagedView(g, kFloppySet, view) || kit::enterBoundView(g, kPuzzles, view)) return;
    kit::enterStatefulView(g, kSet, view);
    kit::enterClueView(g, kClues, view);
}

// Labels no hotspot leads to; the kit has recorded the resume point.
void backToMain2(GameMc2& g) { g.backFrame = "main2"; }

// zoom56 and zoom60 the evidence benches (evidence_benches.cpp), zoom61 the way out (escape.cpp).
constexpr SceneEntry kOwn[] = {
    {"zoom56", zoom56Handler}, {"zoom60", zoom60Handler}, {"zoom61", zoom61Handler}, {"zoom62", backToMain2},
    {"zoom63", backToMain2},   {"zoom64", backToMain2},   {"zoom65", backToMain2},   {"zoom66", backToMain2},
    {"zoom67", backToMain2},
};

}  // namespace

std::span<const SceneEntry> viewScenesC() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc2>(kOwn, rowView, kClips, kFloppy, kPuzzles);
    return scenes;
}

std::span<const kit::StatefulClip> need_parts::clipsC() { return kClips; }

}  // namespace wm::levels::level02
