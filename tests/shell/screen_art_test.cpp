// What a player sees of the shell's own screens: every button lies inside the stage and says in
// words what it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

constexpr double kStageW = 800, kStageH = 480;
// A button flush with the stage's edge reads as cut off: it keeps this far inside.
constexpr double kMargin = 4;

// The words drawn on a clip and on its present children.
std::string wordsOf(const rt::Clip& c) {
    std::string out;
    if (c.isText()) out += c.text();
    if (const rt::PackagePtr& p = c.package())
        if (const rt::SymbolDesc* s = p->symbol(c.symbolName()); s && s->label) out += s->label->text;
    for (const rt::ClipPtr& child : c.children())
        if (child->visible()) out += wordsOf(*child);
    return out;
}

// Every shown clip under root that answers a press or a click, leaving out the level's own clip.
void collectButtons(const rt::ClipPtr& root, const rt::Clip* skip, std::vector<rt::ClipPtr>& out) {
    for (const rt::ClipPtr& c : root->children()) {
        if (!c->visible() || c.get() == skip) continue;
        if (c->hasListeners(rt::EventType::MouseDown) || c->hasListeners(rt::EventType::Click)) out.push_back(c);
        collectButtons(c, skip, out);
    }
}

void expectButtonsFit(ShellRig& rig, const char* screen, size_t atLeast) {
    SCOPED_TRACE(screen);
    std::vector<rt::ClipPtr> buttons;
    collectButtons(rig.shell->clip(), rig.shell->onScreenLevelClip().get(), buttons);
    EXPECT_GE(buttons.size(), atLeast);
    for (const rt::ClipPtr& b : buttons) {
        const rt::Rect r = b->stageBounds();
        EXPECT_TRUE(r.x >= kMargin && r.y >= kMargin && r.x + r.w <= kStageW - kMargin &&
                    r.y + r.h <= kStageH - kMargin)
            << b->name() << " at " << r.x << ", " << r.y << " size " << r.w << " x " << r.h;
        EXPECT_NE(wordsOf(*b), "") << b->name() << " is blank";
    }
}

TEST(ShellScreens, EveryButtonLiesInsideTheStageAndSaysWhatItDoes) {
    ShellRig rig;
    rig.toTitle();
    expectButtonsFit(rig, "title", 1);

    rig.tapAt(rig.find("Titlecontinue"));
    // six icons, the next arrow, the picture, rate, store page, message
    expectButtonsFit(rig, "level menu, first page", 11);
    rig.downAt(rig.find("L2"));
    expectButtonsFit(rig, "level menu, last page", 11);

    rig.openLevel(1);
    rig.level(1)->play();
    rig.shell->promocallfunction();  // the episode list, over the pause popup
    expectButtonsFit(rig, "episode list and pause popup", 5);
}

// The picture names the level a press on it opens, and the icon of that level is marked on its
// page, whichever page was turned to.
TEST(ShellScreens, ThePictureNamesTheChosenLevelAndItsIconIsMarked) {
    ShellRig rig;
    rig.toMenu();
    auto picture = rig.find("icon_clip2");
    auto marked = [&] {
        std::vector<int> out;
        for (int n = 1; n <= 12; ++n)
            if (auto icon = rig.find("icon_clip1/a" + std::to_string(n)); icon && icon->currentFrame() == 2)
                out.push_back(n);
        return out;
    };
    auto names = [&](int n) {
        const std::string words = wordsOf(*picture);
        return words.find("Level " + std::to_string(n)) != std::string::npos &&
               words.find("play level " + std::to_string(n) + " ") != std::string::npos;
    };
    EXPECT_EQ(marked(), std::vector<int>{1});
    EXPECT_TRUE(names(1));

    rig.downAt(rig.find("icon_clip1/a4"));
    EXPECT_EQ(marked(), std::vector<int>{4});
    EXPECT_TRUE(names(4));

    rig.downAt(rig.find("L2"));
    EXPECT_EQ(marked(), std::vector<int>{});  // level 4 stays chosen, on the other page
    rig.downAt(rig.find("icon_clip1/a7"));
    EXPECT_EQ(marked(), std::vector<int>{7});
    EXPECT_TRUE(names(7));
    EXPECT_FALSE(names(1));

    rig.downAt(rig.find("L1"));
    EXPECT_EQ(marked(), std::vector<int>{});
    rig.downAt(rig.find("L2"));
    EXPECT_EQ(marked(), std::vector<int>{7});
    rig.downAt(picture);
    EXPECT_EQ(rig.shell->currentLevel(), "7");
}

}  // namespace
}  // namespace wm::test
