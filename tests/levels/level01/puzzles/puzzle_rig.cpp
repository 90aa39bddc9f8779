/*
 * Builds a small package in code that stands in for the level's art, with the three puzzle clips
 * and a level clip that places them under its labels. Helper functions add one puzzle symbol each,
 * and puzzlePackage() adds the shared boxes first and the level last. The clip tests find
 * everything by instance name and frame range, so both must agree with the paths they tap.
 * PuzzleRig hands the finished package to the common rig.
 */
#include "puzzle_rig.h"

#include "tests/support/package_build.h"

namespace wm::levels::level01::test {

using wm::test::PackageBuilder;

namespace {

// The instance stands on the parent's frames first to last, both included.
void placeBox(rt::SymbolDesc& parent, const std::string& name, int first, int last, double x,
              double y) {
    PackageBuilder::place(parent, "Box", name, first, last, x, y);
}

// Ring puzzle: tiles m1 to m34 in two rows, its controls below; plays 2 to 10 when opened.
void ringPuzzle(PackageBuilder& b) {
    rt::SymbolDesc& s = b.symbol("RingPuzzle", 10);
    // Seventeen tiles to a row: 17 is the last at y 0, and 18 starts the next at x 0, y 22. They
    // stand on frame 1 alone, so they are gone once the opening plays, while lock1 and skip_btn
    // stay to the end.
    for (int k = 1; k <= 34; ++k)
        PackageBuilder::place(s, "Tile2", "m" + std::to_string(k), 1, 1, ((k - 1) % 17) * 22, (k - 1) / 17 * 22);
    placeBox(s, "n1", 1, 1, 0, 60);
    placeBox(s, "n2", 1, 1, 30, 60);
    placeBox(s, "lock1", 1, 10, 60, 60);
    placeBox(s, "skip_btn", 1, 10, 90, 60);
    placeBox(s, "oc", 10, 10, 120, 60);
}

// Colour sequence: buttons S1 to S5 of four frames, the progress clip chesld; plays 2 to 8.
void colourPuzzle(PackageBuilder& b) {
    rt::SymbolDesc& s = b.symbol("ColourPuzzle", 8);
    for (int k = 1; k <= 5; ++k) PackageBuilder::place(s, "Button4", "S" + std::to_string(k), 1, 1, (k - 1) * 30, 0);
    // Its symbol has 14 frames: the start and one for each of the thirteen right presses.
    PackageBuilder::place(s, "Progress", "chesld", 1, 1, 160, 0);
    placeBox(s, "lock1", 1, 8, 200, 0);
    placeBox(s, "oc", 8, 8, 230, 0);
}

// Sliding tiles: places m1 to m16 with stages a (1), b (5), c (10), d (15); the doors and the key
// after them.
void tilePuzzle(PackageBuilder& b) {
    rt::SymbolDesc& s = b.symbol("TilePuzzle", 20);
    s.labels = {{"a", 1}, {"b", 5}, {"b1", 6}, {"c", 10}, {"c1", 11}, {"d", 15}};
    // Drawn five to a row, which puts 16 at x 0, y 90. This grid does not decide who may move: 11
    // is drawn right above 16, yet the tests expect it to be refused there.
    for (int k = 1; k <= 16; ++k)
        PackageBuilder::place(s, "Tile16", "m" + std::to_string(k), 1, 4, ((k - 1) % 5) * 30, (k - 1) / 5 * 30);
    placeBox(s, "lock1", 1, 4, 0, 130);
    // On the timeline through all the stages, so it can still be tapped at the doors.
    placeBox(s, "skip_btn", 1, 20, 30, 130);
    placeBox(s, "m", 1, 4, 60, 130);
    PackageBuilder::place(s, "Hint", "hint_btn", 1, 4, 200, 0);
    placeBox(s, "mc1", 5, 9, 0, 160);
    placeBox(s, "mc2", 10, 14, 30, 160);
    placeBox(s, "oc", 15, 20, 60, 160);
}

}  // namespace

rt::PackagePtr puzzlePackage() {
    PackageBuilder b;
    b.box("Box", 20, 20);
    b.box("Tile2", 20, 20, 2);
    b.box("Tile16", 20, 20, 16);
    b.box("Button4", 20, 20, 4);
    b.box("Progress", 20, 20, 14);
    rt::SymbolDesc& hint = b.box("Hint", 100, 100, 2);
    PackageBuilder::place(hint, "Box", "clsbn", 2, 2, 70, 0);
    ringPuzzle(b);
    colourPuzzle(b);
    tilePuzzle(b);

    rt::SymbolDesc& lvl = b.symbol("Level", 6);
    lvl.labels = {{"blank", 1}, {"main6", 2}, {"zoom34", 3}, {"zoom35", 4}, {"main9", 5}, {"zoom46", 6}};
    // The same name is placed separately on each label's frame, which gives each view an instance
    // of its own. Frame 1, "blank", holds no puzzle.
    PackageBuilder::place(lvl, "RingPuzzle", "fmain6_puz1", 2, 2, 0, 0);
    PackageBuilder::place(lvl, "ColourPuzzle", "fmain6_color1", 2, 2, 0, 300);
    PackageBuilder::place(lvl, "RingPuzzle", "fmain6_puz1", 3, 3, 0, 0);
    PackageBuilder::place(lvl, "ColourPuzzle", "fmain6_color1", 4, 4, 0, 300);
    PackageBuilder::place(lvl, "TilePuzzle", "fmain9_puz1", 5, 5, 0, 0);
    PackageBuilder::place(lvl, "TilePuzzle", "fmain9_puz1", 6, 6, 0, 0);
    placeBox(lvl, "downbtn", 3, 4, 700, 550);
    placeBox(lvl, "downbtn", 6, 6, 700, 550);
    b.pkg->root = "Level";
    return b.done();
}

PuzzleRig::PuzzleRig() : wm::test::PuzzleRig(puzzlePackage(), "Level") {}

}  // namespace wm::levels::level01::test
