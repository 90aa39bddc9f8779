// The stand-in art a player plays by hand: every clip drawn by its part with the words the player
// reads, hotspots apart and large enough to tap, the bar and the fly-in showing the item table's
// names, and words that read against what they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "kit/manifest/needs.h"
#include "tests/tools/levelpkg/package_probe.h"
#include "tools/levelpkg/engine/clip_tree.h"
#include "tools/levelpkg/engine/generate.h"
#include "tools/levelpkg/engine/look.h"
#include "tools/levelpkg/engine/roles.h"
#include "tools/levelpkg/engine/slot_words.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::test {
namespace {

using kit::ClipNeed;

// Two rooms and three close views on level 1's kit family: a dial lock with its reward, a card to
// take, a box to use an item on with a puzzle's skip button, an item close-up, and a room copy.
constexpr kit::LabelRange kLabels[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 2},
                                       {"zoom", 1, 3}, {"iner", 1, 1}, {"cong"}};
constexpr ClipNeed kMain1[] = {{.path = "main2"}, {.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"},
                               {.path = "fmain1_box", .frames = 6}};
constexpr ClipNeed kMain2[] = {{.path = "main1"}, {.path = "zoom3"}};
constexpr ClipNeed kZoom1[] = {
    {.path = "downbtn"},
    {.path = "fmain1_lock", .frames = 8, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "fmain1_lock/N", .count = 4, .frames = 11, .on = {1, 1}},
    {.path = "fmain1_lock/lock1", .on = {1, 1}},
    {.path = "fmain1_lock/oc", .on = {8, 8}},
};
constexpr ClipNeed kZoom2[] = {{.path = "downbtn"}, {.path = "fmain1_card"}, {.path = "fmain1_card/oc"}};
constexpr ClipNeed kZoom3[] = {
    {.path = "downbtn"},
    {.path = "fmain1_box", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain1_box/f", .on = {1, 1}},
    {.path = "fmain1_puz", .frames = 2},
    {.path = "fmain1_puz/skip_btn"},
};
constexpr ClipNeed kIner1[] = {{.path = "closeBtn"}};
constexpr kit::SceneNeeds kScenes[] = {{"main1", kMain1}, {"main2", kMain2}, {"zoom1", kZoom1},
                                       {"zoom2", kZoom2}, {"zoom3", kZoom3}, {"iner1", kIner1}};

const kit::Needs& needs() {
    static const kit::Needs n = [] {
        kit::Needs built = kit::levelPackageNeeds({.level = 1, .labels = kLabels, .pictures = 3, .scenes = kScenes});
        built.items = {{"", ""}, {"Card", "zoom2"}, {"Brass key", "zoom1"}, {"cutting plier", ""}};
        built.dropTargets = {{"zoom3", "fmain1_box"}};
        return built;
    }();
    return n;
}

rt::Package& package() {
    static rt::Package pkg = [] {
        tools::Generated g = tools::generatePackage(needs());
        if (!g.faults.empty()) ADD_FAILURE() << g.faults.front();
        return g.package;
    }();
    return pkg;
}

int frameOf(const std::string& scene) { return labelFrame(levelSymbol(package()), scene); }

// The words drawn on a clip: its own label, or its art child's (a clip hidden on frame 1).
std::string wordsOf(const rt::SymbolDesc& s) {
    if (s.label) return s.label->text;
    for (const rt::PlacementDesc& p : s.children)
        if (p.name.empty() && package().symbols.at(p.symbol).label && package().symbols.at(p.symbol).shape)
            return package().symbols.at(p.symbol).label->text;
    return "";
}

TEST(StandInArt, EveryRoleIsDrawnWithItsMarkingAndWords) {
    struct Case {
        const char* scene;
        const char* path;
        tools::Role role;
        const char* words;
    } cases[] = {
        {"main1", "main2", tools::Role::Way, "\u2192 Room 2"},
        {"main2", "main1", tools::Role::Way, "\u2192 Room 1"},
        {"main1", "zoom1", tools::Role::Look, "Look:\nBrass key"},
        {"zoom1", "downbtn", tools::Role::Back, "Back"},
        {"iner1", "closeBtn", tools::Role::Back, "Close"},
        {"zoom1", "fmain1_lock/lock1", tools::Role::Confirm, "OK"},
        {"zoom1", "fmain1_lock/oc", tools::Role::Pickup, "Take\nBrass key"},
        {"zoom2", "fmain1_card/oc", tools::Role::Pickup, "Take\nCard"},
        {"zoom3", "fmain1_box/f", tools::Role::DropTarget, "Use an item here"},
        {"zoom3", "fmain1_puz/skip_btn", tools::Role::Button, "Skip \u25b6"},
        {"start", "btnPlay", tools::Role::Button, "Play level 1"},
        {"start", "btnContinue", tools::Role::Button, "Continue"},
        {"cong", "playagnbtn", tools::Role::Button, "Play again"},
        {"cong", "Final_Share", tools::Role::Button, "Share"},
        {"game", "menuclip/mc1", tools::Role::Button, "Menu"},
        {"game", "pauseMc/MC", tools::Role::Button, "Continue"},
        {"game", "pauseMc", tools::Role::Popup, "Paused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        const int frame = std::string(c.scene) == "game" ? frameOf("main1") : frameOf(c.scene);
        // nested clips stand on their parent's frame they are shown on
        rt::SymbolDesc* s = &levelSymbol(package());
        std::string rest = c.path;
        int at = frame;
        while (true) {
            const size_t slash = rest.find('/');
            const std::string name = rest.substr(0, slash);
            rt::PlacementDesc* p = placementOn(*s, name, at);
            for (int f = 1; !p && f <= s->frames; ++f) p = placementOn(*s, name, f);
            ASSERT_NE(p, nullptr) << name;
            s = &package().symbols.at(p->symbol);
            if (slash == std::string::npos) break;
            rest = rest.substr(slash + 1);
            at = 1;
        }
        EXPECT_EQ(wordsOf(*s), c.words);
        const uint32_t fill = tools::lookOf(c.role, c.words).fill;
        if (c.role == tools::Role::Popup) {
            EXPECT_NE(wordsOf(*s), "");
        } else {
            EXPECT_EQ(s->color, fill) << "each role in its own colour";
        }
    }
    // the scoreboard's words stand beside the score code writes
    const rt::SymbolDesc& score = clipSymbol(package(), frameOf("cong"), "score");
    ASSERT_TRUE(score.text && score.label);
    EXPECT_EQ(score.label->align, "left");
    EXPECT_EQ(score.text->align, "right");
}

TEST(StandInArt, DialsShowTheirValueOnEveryFrame) {
    const rt::SymbolDesc& dial = clipSymbol(package(), frameOf("zoom1"), "fmain1_lock/N3");
    EXPECT_EQ(dial.color, tools::lookOf(tools::Role::Dial, "").fill);
    for (int f = 1; f <= dial.frames; ++f) {
        int shown = 0;
        for (const rt::PlacementDesc& p : dial.children)
            if (p.first <= f && f <= p.last) {
                const rt::SymbolDesc& words = package().symbols.at(p.symbol);
                ASSERT_TRUE(words.label);
                EXPECT_EQ(words.label->text, std::to_string(f));
                EXPECT_FALSE(words.shape) << "words alone take no pointer";
                ++shown;
            }
        EXPECT_EQ(shown, 1) << "frame " << f;
    }
}

TEST(StandInArt, BackButtonsShareOneColourAndOnePlace) {
    const rt::PlacementDesc* first = nullptr;
    for (const char* scene : {"zoom1", "zoom2", "zoom3", "iner1", "inst"}) {
        const int frame = frameOf(scene);
        const std::string s = scene;
        const char* name = s == "iner1" ? "closeBtn" : s == "inst" ? "backbtn" : "downbtn";
        rt::PlacementDesc* p = placementOn(levelSymbol(package()), name, frame);
        ASSERT_NE(p, nullptr) << scene;
        EXPECT_EQ(package().symbols.at(p->symbol).color, tools::lookOf(tools::Role::Back, "").fill) << scene;
        if (!first) first = p;
        EXPECT_EQ(p->y, first->y) << scene;
    }
}

// Every hotspot of every scene, where it lies on the level clip, at least 44 by 44, none on
// another that can be shown with it (two children of one clip on frames apart never are). The
// slots of the bar are at least 40.
TEST(StandInArt, HotspotsStandApartAndAreLargeEnoughToTap) {
    const tools::RoleRules rules(needs());
    // each clip of a path, outermost first, with the frames it stands on in its parent; two clips
    // can be shown together unless, where their paths part, the two clips' frames do
    struct Step {
        std::string name;
        int first, last;
    };
    using Spans = std::vector<Step>;
    auto together = [](const Spans& a, const Spans& b) {
        for (size_t k = 0; k < std::min(a.size(), b.size()); ++k)
            if (a[k].name != b[k].name) return a[k].first <= b[k].last && b[k].first <= a[k].last;
        return true;
    };
    for (const kit::SceneNeed& scene : needs().scenes) {
        if (scene.playScreen) continue;
        const int frame = frameOf(scene.label);
        std::vector<kit::Need> clips = scene.clips;
        for (const kit::Need& n : needs().scene("game", true)->clips) clips.push_back(n);
        std::vector<tools::ClipNode> tree = tools::clipTree(clips);
        tools::markTree(tree, rules, scene.label);
        struct Spot {
            std::string path;
            tools::Box box;
            Spans spans;
        };
        std::vector<Spot> spots;
        std::function<void(const std::vector<tools::ClipNode>&, rt::SymbolDesc&, int, double, double, double,
                           const std::string&, const Spans&)>
            walk = [&](const std::vector<tools::ClipNode>& nodes, rt::SymbolDesc& parent, int at, double x,
                       double y, double scale, const std::string& path, const Spans& outer) {
                for (const tools::ClipNode& n : nodes) {
                    rt::PlacementDesc* p = placementOn(parent, n.name, at);
                    if (!p) p = placementOn(parent, n.name, n.need.on.firstOn(parent.frames));
                    if (!p || n.mark.role == tools::Role::Copy || n.need.overlay) continue;
                    rt::SymbolDesc& s = package().symbols.at(p->symbol);
                    const double sx = x + p->x * scale, sy = y + p->y * scale, sc = scale * p->scaleX;
                    Spans spans = outer;
                    // (the level clip's children all stand on the scene's frame)
                    spans.push_back({n.name, outer.empty() ? frame : p->first, outer.empty() ? frame : p->last});
                    if (tools::isHotspot(n.mark.role) && s.shape) {
                        const tools::Box b{sx + s.shape->x * sc, sy + s.shape->y * sc, s.shape->w * sc, s.shape->h * sc};
                        EXPECT_GE(b.w, tools::kMinHotspot) << scene.label << " " << path + n.name;
                        EXPECT_GE(b.h, tools::kMinHotspot) << scene.label << " " << path + n.name;
                        // a hit area lies inside the clip it belongs to
                        for (const Spot& other : spots) {
                            if (path.rfind(other.path + "/", 0) != 0 && together(spans, other.spans)) {
                                EXPECT_FALSE(tools::overlaps(b, other.box)) << scene.label << ": " << path + n.name << " on " << other.path;
                            }
                        }
                        spots.push_back({path + n.name, b, spans});
                    }
                    walk(n.children, s, 1, sx, sy, sc, path + n.name + "/", spans);
                }
            };
        walk(tree, levelSymbol(package()), frame, 0, 0, 1, "", {});
    }
    const rt::SymbolDesc& slot = clipSymbol(package(), frameOf("main1"), "mcContent/mcContainer/i34");
    ASSERT_TRUE(slot.shape);
    EXPECT_GE(slot.shape->w, 40);
    EXPECT_GE(slot.shape->h, 40);
}

// The slots, the fly-in and the drag clip: frame n shows the item table's name of picture n, on
// every frame, drawn round the clip's origin so the fly-in lands on the slot's middle.
TEST(StandInArt, PicturesShowTheItemTableOnEveryFrameRoundTheirOrigin) {
    rt::Package& pkg = package();
    const int main1 = frameOf("main1");
    const rt::SymbolDesc* pictures[] = {&clipSymbol(pkg, main1, "mcContent/mcContainer/i1"),
                                        &clipSymbol(pkg, main1, "_tween"),
                                        &pkg.symbols.at(kit::levelPackageNeeds({.level = 1}).classes.front().path)};
    const char* expected[] = {"", "Card", "Brass\nkey", "cutting\nplier"};
    for (const rt::SymbolDesc* s : pictures) {
        SCOPED_TRACE(s->name);
        ASSERT_TRUE(s->shape) << "art on every frame, the first included";
        EXPECT_DOUBLE_EQ(s->shape->x, -s->shape->w / 2);
        EXPECT_DOUBLE_EQ(s->shape->y, -s->shape->h / 2);
        ASSERT_EQ(s->frames, 3);
        for (int f = 1; f <= 3; ++f) {
            const rt::PlacementDesc* words = nullptr;
            for (const rt::PlacementDesc& p : s->children)
                if (p.first <= f && f <= p.last) words = &p;
            ASSERT_NE(words, nullptr) << f;
            const rt::TextDesc& label = *pkg.symbols.at(words->symbol).label;
            EXPECT_EQ(label.text, expected[f]);
            // no number, at least 12 px, and every line inside the slot
            EXPECT_GE(label.size, 12);
            const double lines = static_cast<double>(std::count(label.text.begin(), label.text.end(), '\n') + 1);
            EXPECT_LE(lines * label.size * 1.164, s->shape->h) << label.text;  // the font's line height
            size_t start = 0;
            while (start <= label.text.size()) {  // each line in the slot and a pixel of the gap either side
                size_t end = label.text.find('\n', start);
                if (end == std::string::npos) end = label.text.size();
                EXPECT_LE(tools::pixelWidth(label.text.substr(start, end - start), label.size), s->shape->w + 2) << label.text;
                start = end + 1;
            }
        }
    }
}

// Every label and text field of the package against the fill it is drawn on.
TEST(StandInArt, WordsReadAtLeastFourAndAHalfToOne) {
    rt::Package& pkg = package();
    int checked = 0;
    std::function<void(const rt::SymbolDesc&, uint32_t)> walk = [&](const rt::SymbolDesc& s, uint32_t behind) {
        const uint32_t own = s.shape && !s.text ? s.color : behind;
        if (s.label) {
            EXPECT_GE(tools::contrast(s.label->color, own), 4.5) << s.name;
            ++checked;
        }
        if (s.text) {
            EXPECT_GE(tools::contrast(s.text->color, behind), 4.5) << s.name;
            ++checked;
        }
        for (const rt::PlacementDesc& p : s.children) walk(pkg.symbols.at(p.symbol), own);
    };
    walk(levelSymbol(pkg), tools::kBackdropColour);
    EXPECT_GT(checked, 20);
}

// A room's copy of a close view's clip shows state only: small, dim and without words.
TEST(StandInArt, RoomCopiesAreDrawnSmallAndDim) {
    rt::PlacementDesc* copy = placementOn(levelSymbol(package()), "fmain1_box", frameOf("main1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_LT(copy->scaleX, 1);
    const rt::SymbolDesc& s = package().symbols.at(copy->symbol);
    EXPECT_FALSE(s.label);
    EXPECT_LT(tools::contrast(s.color, tools::kBackdropColour), 1.6);
    rt::PlacementDesc* view = placementOn(levelSymbol(package()), "fmain1_box", frameOf("zoom3"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->scaleX, 1);
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// The same small level under every level number: each family's screens build, and the ways the
// level's click dispatcher knows by name are marked with where they lead.
TEST(StandInArt, EveryLevelsFormBuildsAndMarksItsOwnWays) {
    static constexpr ClipNeed kRoom[] = {{.path = "dmain3"}, {.path = "bmain7"}, {.path = "main11"}, {.path = "zoom2"}};
    static constexpr kit::LabelRange kRooms[] = {{"add"},         {"start"},      {"inst"},        {"game"},
                                                 {"main", 1, 12}, {"zoom", 1, 2}, {"cong"}};
    static constexpr kit::SceneNeeds kOne[] = {{"main1", kRoom}};
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const kit::Needs n = kit::levelPackageNeeds({.level = level, .labels = kRooms, .pictures = 5, .scenes = kOne});
        tools::Generated g = tools::generatePackage(n);
        ASSERT_TRUE(g.faults.empty()) << g.faults.front();
        const int frame = labelFrame(levelSymbol(g.package), "main1");
        const tools::RoleRules rules(n);
        for (const ClipNeed& c : kRoom) {
            const tools::Marking m = rules.mark("main1", *n.clip("main1", c.path), nullptr, {});
            const rt::SymbolDesc& s = clipSymbol(g.package, frame, c.path);
            EXPECT_EQ(s.label ? s.label->text : "", m.words) << c.path;
            if (m.role == tools::Role::Way) {
                EXPECT_EQ(m.words.rfind("\u2192 Room ", 0), 0u) << c.path;
            }
        }
    }
    const kit::Needs two = kit::levelPackageNeeds({.level = 2, .labels = kRooms, .scenes = kOne});
    EXPECT_EQ(tools::RoleRules(two).mark("main1", *two.clip("main1", "dmain3"), nullptr, {}).words, "\u2192 Room 3");
    const kit::Needs one = kit::levelPackageNeeds({.level = 1, .labels = kRooms, .scenes = kOne});
    EXPECT_EQ(tools::RoleRules(one).mark("main1", *one.clip("main1", "bmain7"), nullptr, {}).words, "\u2192 Room 7");
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// The fade overlay rests on its last frame after every fade: drawn there, it would hide the whole
// scene from then on. Its art stands from frame 2 to the one before the last.
TEST(StandInArt, TheFadeOverlayShowsOnlyWhileItPlays) {
    rt::PlacementDesc* fade = placementOn(levelSymbol(package()), "_fade", frameOf("main1"));
    ASSERT_NE(fade, nullptr);
    const rt::SymbolDesc& s = package().symbols.at(fade->symbol);
    ASSERT_FALSE(s.shape) << "drawn by a child of its own";
    ASSERT_EQ(s.children.size(), 1u);
    EXPECT_EQ(s.children[0].first, 2);
    EXPECT_EQ(s.children[0].last, s.frames - 1);
}

TEST(StandInArt, AClipsOwnFrameWordsShowEachOnItsFrameOnly) {
    static constexpr const char* kPieceWords[] = {nullptr, "1", "2"};
    static constexpr ClipNeed kBoard[] = {{.path = "downbtn"},
                                          {.path = "board", .w = 200, .h = 100},
                                          {.path = "board/cell", .frames = 3, .x = 10, .y = 10, .w = 20, .h = 20,
                                           .role = kit::ClipRole::Plain, .frameWords = kPieceWords},
                                          {.path = "board/N1", .frames = 3, .x = 60, .y = 10, .frameWords = kPieceWords}};
    static constexpr kit::SceneNeeds kOne[] = {{"zoom1", kBoard}};
    kit::Needs n = kit::levelPackageNeeds({.level = 1, .labels = kLabels, .pictures = 3, .scenes = kOne});
    tools::Generated g = tools::generatePackage(n);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const int zoom1 = labelFrame(levelSymbol(g.package), "zoom1");
    for (const char* path : {"board/cell", "board/N1"}) {  // a dial's own words stand in for its numbers
        const rt::SymbolDesc& cell = clipSymbol(g.package, zoom1, path);
        for (int f = 1; f <= 3; ++f) {
            std::vector<std::string> shown;
            for (const rt::PlacementDesc& p : cell.children)
                if (p.first <= f && f <= p.last && g.package.symbols.at(p.symbol).label)
                    shown.push_back(g.package.symbols.at(p.symbol).label->text);
            EXPECT_EQ(shown, f == 1 ? std::vector<std::string>{} : std::vector<std::string>{std::to_string(f - 1)})
                << path << ", frame " << f;
        }
    }
}

TEST(StandInArt, APickUpNamedByItsPictureSaysWhatItGives) {
    static constexpr ClipNeed kBox[] = {{.path = "downbtn"},
                                        {.path = "box", .frames = 3},
                                        {.path = "box/obj2"},
                                        {.path = "box/obj9"}};
    static constexpr kit::SceneNeeds kOne[] = {{"zoom1", kBox}};
    kit::Needs n = kit::levelPackageNeeds({.level = 1, .labels = kLabels, .pictures = 3, .scenes = kOne});
    n.items = needs().items;
    tools::Generated g = tools::generatePackage(n);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const int zoom1 = labelFrame(levelSymbol(g.package), "zoom1");
    EXPECT_EQ(clipSymbol(g.package, zoom1, "box/obj2").color, tools::lookOf(tools::Role::Pickup, "").fill);
    const rt::SymbolDesc& key = clipSymbol(g.package, zoom1, "box/obj2");
    ASSERT_TRUE(key.label);
    EXPECT_EQ(key.label->text, "Take\nBrass key");
    const rt::SymbolDesc& none = clipSymbol(g.package, zoom1, "box/obj9");
    EXPECT_FALSE(none.label && none.label->text.starts_with("Take")) << "picture 9 is no item of the table";
}

// The words drawn under the named pick-up on frame f (before it, inside its box, words alone),
// one line each; nullptr where none.
const rt::PlacementDesc* wordsUnder(const rt::Package& pkg, const rt::SymbolDesc& parent, const std::string& name, int f,
                                    std::string& text) {
    const auto on = [f](const rt::PlacementDesc& p) { return p.first <= f && f <= p.last; };
    const auto item = std::find_if(parent.children.begin(), parent.children.end(),
                                   [&](const rt::PlacementDesc& p) { return p.name == name && on(p); });
    if (item == parent.children.end()) return nullptr;
    const rt::SymbolDesc& box = pkg.symbols.at(item->symbol);
    const double w = box.shape->w * item->scaleX, h = box.shape->h * item->scaleY;
    for (auto p = parent.children.begin(); p != item; ++p) {
        const rt::SymbolDesc& s = pkg.symbols.at(p->symbol);
        if (!p->name.empty() || !on(*p) || !s.label || s.shape || !s.children.empty()) continue;
        if (p->x <= item->x || p->x >= item->x + w || p->y <= item->y || p->y >= item->y + h) continue;
        // the pick-up's box hides them all while it stands
        const double size = s.label->size * p->scaleX;
        const double lines = static_cast<double>(std::count(s.label->text.begin(), s.label->text.end(), '\n') + 1);
        EXPECT_LE(tools::widestLine(s.label->text) * size * tools::kCharWidth, w) << s.label->text;
        EXPECT_LE(lines * size * tools::kLineHeight, h) << s.label->text;
        text = s.label->text;
        return &*p;
    }
    return nullptr;
}

// A view whose item is taken (and its pick-up hidden) is not an empty box: under the pick-up,
// hidden while it stands, the view says what was taken there; only on the frames the pick-up
// stands on, so a lock not yet open says nothing of its reward.
TEST(StandInArt, APickUpHidesWordsUnderItThatSayWhatWasTaken) {
    rt::Package& pkg = package();
    std::string text;
    ASSERT_TRUE(wordsUnder(pkg, clipSymbol(pkg, frameOf("zoom2"), "fmain1_card"), "oc", 1, text));
    EXPECT_EQ(text, "Taken:\nCard");
    rt::SymbolDesc& lock = clipSymbol(pkg, frameOf("zoom1"), "fmain1_lock");
    ASSERT_TRUE(wordsUnder(pkg, lock, "oc", 8, text));
    EXPECT_EQ(text, "Taken:\nBrass key");
    EXPECT_TRUE(std::none_of(lock.children.begin(), lock.children.end(), [&](const rt::PlacementDesc& p) {
        return p.first <= 1 && pkg.symbols.at(p.symbol).label && pkg.symbols.at(p.symbol).label->text.starts_with("Taken");
    })) << "nothing is taken before the lock opens";

    // a scene's own clip that is its pick-up: the words under it are the level clip's
    static constexpr ClipNeed kNeedle[] = {{.path = "downbtn"}, {.path = "fmain1_needle"}};
    static constexpr kit::SceneNeeds kOne[] = {{"zoom1", kNeedle}};
    kit::Needs n = kit::levelPackageNeeds({.level = 1, .labels = kLabels, .pictures = 3, .scenes = kOne});
    n.items = needs().items;
    n.items[2].scene = "zoom1";
    tools::Generated g = tools::generatePackage(n);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    rt::SymbolDesc& level = levelSymbol(g.package);
    const rt::PlacementDesc* under = wordsUnder(g.package, level, "fmain1_needle", labelFrame(level, "zoom1"), text);
    ASSERT_TRUE(under);
    EXPECT_EQ(text, "Taken:\nBrass key");
    EXPECT_GE(g.package.symbols.at(under->symbol).label->size * under->scaleX, tools::kMinWordsSize);
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

// What a hotspot says of where it leads: the view's item, its dials, the clip an item is used on,
// the level's own words; a room by its number. No label anywhere is a bare "Look" or a name of
// the level clip's labels.
TEST(StandInArt, HotspotsSayWhatTheyLeadToInAPlayersWords) {
    static constexpr ClipNeed kRoom[] = {{.path = "main2"}, {.path = "zoom1"}, {.path = "zoom2"},
                                         {.path = "zoom3"}, {.path = "zoom4", .words = "drawer"}, {.path = "zoom5"}};
    static constexpr ClipNeed kLock[] = {{.path = "downbtn"}, {.path = "box"}, {.path = "box/N", .count = 3, .frames = 11}};
    static constexpr ClipNeed kDog[] = {{.path = "downbtn"}, {.path = "fmain1_dog"}};
    static constexpr ClipNeed kBare[] = {{.path = "downbtn"}, {.path = "mc3"}};
    static constexpr kit::LabelRange kRooms[] = {{"add"}, {"start"}, {"inst"}, {"game"}, {"main", 1, 2}, {"zoom", 1, 5}, {"cong"}};
    static constexpr kit::SceneNeeds kScenes[] = {{"main1", kRoom}, {"zoom2", kLock}, {"zoom3", kDog}, {"zoom5", kBare}};
    kit::Needs n = kit::levelPackageNeeds({.level = 1, .labels = kRooms, .pictures = 3, .scenes = kScenes});
    n.items = {{"", ""}, {"umbrella", "zoom1"}, {"chinese lantern", "zoom1"}};
    n.dropTargets = {{"zoom3", "fmain1_dog"}};
    tools::Generated g = tools::generatePackage(n);
    ASSERT_TRUE(g.faults.empty()) << g.faults.front();
    const std::pair<const char*, const char*> cases[] = {{"main2", "\u2192 Room 2"},
                                                         {"zoom1", "Look:\numbrella,\nchinese\nlantern"},
                                                         {"zoom2", "Look:\ndial lock"},
                                                         {"zoom3", "Look: dog"},
                                                         {"zoom4", "Look:\ndrawer"},
                                                         {"zoom5", "Look closer"}};
    const int main1 = labelFrame(levelSymbol(g.package), "main1");
    for (auto [path, words] : cases) {
        const rt::SymbolDesc& s = clipSymbol(g.package, main1, path);
        ASSERT_TRUE(s.label) << path;
        EXPECT_EQ(s.label->text, words) << path;
    }
    for (const rt::Package* pkg : {&g.package, &package()})
        for (const auto& [name, s] : pkg->symbols) {
            if (!s.label) continue;
            EXPECT_NE(s.label->text, "Look") << name;
            std::string word;
            for (char c : s.label->text + " ") {
                if (std::isalnum(static_cast<unsigned char>(c))) {
                    word += c;
                    continue;
                }
                const bool internal = word == "mc3" || std::find(n.labels.begin(), n.labels.end(), word) != n.labels.end();
                EXPECT_FALSE(internal) << name << ": " << s.label->text;
                word.clear();
            }
        }
}

}  // namespace
}  // namespace wm::test
