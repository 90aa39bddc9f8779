// One thing taken out of a good package gives exactly one line naming it.
#include <gtest/gtest.h>

#include <functional>

#include "kit/manifest/needs.h"
#include "runtime/package/loader.h"
#include "tests/tools/levelpkg/fake_level.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "kit/manifest/package_check.h"
#include "tools/levelpkg/engine/generate.h"

namespace wm::test {
namespace {

// Built on the first call and shared by the tests here. It is const, so a test can spoil its
// package but not the needs it is checked against.
const kit::Needs& needs() {
    static const kit::Needs n = kit::levelPackageNeeds(fakeLevel());
    return n;
}

// The frame of a label on the level clip. The cases look it up rather than write a number, so they
// hold when labels are added or moved.
int frameOf(rt::Package& pkg, const char* label) { return labelFrame(levelSymbol(pkg), label); }

// Drops each placement of that name from the parent, on whatever frames it stands. The symbol it
// showed stays in the package, so the gap is the missing placement and not a missing symbol.
void removeChild(rt::SymbolDesc& parent, const std::string& name) {
    std::erase_if(parent.children, [&](const rt::PlacementDesc& p) { return p.name == name; });
}

// One way to spoil a package: spoil changes the copy it is given, line is the complete text the
// checker must answer with, and what tells a failed case from the others.
struct GapCase {
    const char* what;
    std::function<void(rt::Package&)> spoil;
    const char* line;
};

const GapCase kCases[] = {
    {"a dial of a lock",
     [](rt::Package& p) { removeChild(clipSymbol(p, frameOf(p, "zoom1"), "fmain1_lock"), "N3"); },
     "QZ_1.json: scene \"zoom1\": clip \"fmain1_lock/N3\" missing"},
    {"a lock with its dials: only the lock is named",
     [](rt::Package& p) {
         // Without the lock its dials and Lock1 cannot be reached either, yet one line is
         // expected: a missing parent is reported once and its children are not listed after it.
         rt::SymbolDesc& level = levelSymbol(p);
         std::erase_if(level.children, [](const rt::PlacementDesc& c) { return c.name == "fmain1_lock"; });
     },
     "QZ_1.json: scene \"zoom1\": clip \"fmain1_lock\" missing"},
    {"a label of the label table, which is a scene as well",
     [](rt::Package& p) {
         // The clips needed on "zoom2" lose their frame along with the label, but the expected
         // answer is the label's line alone.
         std::erase_if(levelSymbol(p).labels, [](const rt::LabelDesc& l) { return l.name == "zoom2"; });
     },
     "QZ_1.json: label \"zoom2\" missing"},
    {"frames of a dial", [](rt::Package& p) { clipSymbol(p, frameOf(p, "zoom1"), "fmain1_lock/N1").frames = 5; },
     "QZ_1.json: scene \"zoom1\": clip \"fmain1_lock/N1\" has 5 frames, needs 11"},
    {"a sound", [](rt::Package& p) { p.sounds.erase("Level1_slide"); },
     "QZ_1.json: sound \"Level1_slide\" missing"},
    {"a stage label",
     [](rt::Package& p) {
         std::erase_if(clipSymbol(p, frameOf(p, "main1"), "fmain1_drain").labels,
                       [](const rt::LabelDesc& l) { return l.name == "b1"; });
     },
     "QZ_1.json: scene \"main1\": clip \"fmain1_drain\" lacks label \"b1\""},
    {"a stage label on the wrong frame",
     [](rt::Package& p) {
         // The label stays and only its frame changes, from 31 to 20, so the expected line gives
         // both frames instead of saying the label is lacking.
         for (rt::LabelDesc& l : clipSymbol(p, frameOf(p, "game"), "menuclip").labels)
             if (l.name == "s22") l.frame = 20;
     },
     "QZ_1.json: scene \"game\": clip \"menuclip\" has label \"s22\" on frame 20, needs 31"},
    {"a text field", [](rt::Package& p) { clipSymbol(p, frameOf(p, "zoom2"), "note").text.reset(); },
     "QZ_1.json: scene \"zoom2\": clip \"note\" is not a text field"},
    {"a slot of the bar", [](rt::Package& p) { removeChild(clipSymbol(p, frameOf(p, "game"), "mcContent/mcContainer"), "i7"); },
     "QZ_1.json: scene \"game\": clip \"mcContent/mcContainer/i7\" missing"},
    {"the clock on the last scene only",
     [](rt::Package& p) { placementOn(levelSymbol(p), "timeText", frameOf(p, "game"))->last = frameOf(p, "iner1") - 1; },
     "QZ_1.json: scene \"game\": clip \"timeText\" missing"},
    {"a menu button off the open menu's frame",
     [](rt::Package& p) {
         // The button is still in the menu, but only on frame 31. The expected line calls it
         // missing, so a clip must stand on the frames its need asks for, not just somewhere in
         // its parent.
         rt::PlacementDesc* mc2 = placementOn(clipSymbol(p, frameOf(p, "game"), "menuclip"), "mc2", 30);
         mc2->first = mc2->last = 31;
     },
     "QZ_1.json: scene \"game\": clip \"menuclip/mc2\" missing"},
    {"a class", [](rt::Package& p) { p.symbols.erase("hintPanel"); }, "QZ_1.json: class \"hintPanel\" missing"},
    {"a child of a class", [](rt::Package& p) { removeChild(p.symbols.at("hintPanel"), "okBtn"); },
     "QZ_1.json: class \"hintPanel\": clip \"hintPanel/okBtn\" missing"},
    {"frames of the drag clip class", [](rt::Package& p) { p.symbols.at("tweenMc1").frames = 1; },
     "QZ_1.json: class \"tweenMc1\" has 1 frame, needs 12"},
    {"the level clip", [](rt::Package& p) { placementOn(p.symbols.at(p.root), "gameMc", 1)->name = "gamemc"; },
     "QZ_1.json: the root has no level clip \"gameMc\" on its frame 1"},
};

// Each case must give its own line and nothing more.
TEST(PackageCheck, EachGapIsOneLine) {
    rt::Package good = tools::generatePackage(needs()).package;
    // The unspoiled package must pass first, or its own gaps would turn up in every case below.
    ASSERT_TRUE(kit::checkPackage(good, needs(), "QZ_1.json").empty());
    for (const GapCase& c : kCases) {
        // A fresh copy for each case keeps the gaps from adding up.
        rt::Package pkg = good;
        c.spoil(pkg);
        // Comparing the whole list also fails a case that gives a second line, not just one with
        // the wrong text.
        EXPECT_EQ(kit::checkPackage(pkg, needs(), "QZ_1.json"), std::vector<std::string>{c.line}) << c.what;
    }
}

// A hand-made package laid out otherwise still passes: the checker asks only for what the code
// fetches, wherever the art put it.
TEST(PackageCheck, AsksNothingOfLayoutOrNames) {
    rt::Package pkg = tools::generatePackage(needs()).package;
    rt::SymbolDesc& level = levelSymbol(pkg);
    for (rt::PlacementDesc& p : level.children) {
        p.x += 13;
        p.y -= 7;
    }
    // the dial of a hand-made lock on every frame of its own art, in a symbol of any name
    rt::SymbolDesc& lock = clipSymbol(pkg, frameOf(pkg, "zoom1"), "fmain1_lock");
    rt::PlacementDesc* dial = placementOn(lock, "N2", 1);
    // A copy under a new name leaves the generated symbol as it was for any other placement that
    // shows it.
    rt::SymbolDesc renamed = pkg.symbols.at(dial->symbol);
    renamed.name = "Dial";
    // The need is 11 frames, so 20 shows that more frames than asked for are accepted.
    renamed.frames = 20;
    pkg.symbols["Dial"] = renamed;
    dial->symbol = "Dial";
    // a longer drain, its hit area throughout, its reward on its own last frame
    rt::SymbolDesc& drain = clipSymbol(pkg, frameOf(pkg, "main1"), "fmain1_drain");
    // The need for "oc" is on the last frame, not on a fixed number, so with 20 frames it must be
    // found on 20 instead of 12.
    drain.frames = 20;
    placementOn(drain, "f", 1)->last = 20;
    // Looked up on 12, the last frame of the generated drain, before it is moved to 20.
    rt::PlacementDesc* oc = placementOn(drain, "oc", 12);
    ASSERT_NE(oc, nullptr);
    oc->first = oc->last = 20;
    const auto gaps = kit::checkPackage(pkg, needs(), "QZ_1.json");
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(gaps.empty()) << gaps.front();
}

}  // namespace
}  // namespace wm::test
