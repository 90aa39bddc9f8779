// Opening a level through its intro scene, binding its package, showing it again, and leaving it.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "runtime/amf/value.h"
#include "runtime/files/save_file.h"
#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

rt::ClipPtr introOf(ShellRig& rig) {
    auto scene = rig.shell->lastScene();
    return scene && scene->parent() ? scene->child("ep1_intro") : nullptr;
}

int depth(const rt::ClipPtr& c) { return c->parent()->childIndex(c.get()); }

TEST(LevelOpening, FirstOpeningPlaysTheIntroThenBindsTheLevel) {
    ShellRig rig;
    rig.toMenu();
    rig.downAt(rig.find("icon_clip2"));
    EXPECT_TRUE(rig.shell->loadingIndicator()->parent());
    EXPECT_EQ(rig.shell->loadingIndicator()->y(), 80);
    ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) != nullptr; }));
    EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
    EXPECT_EQ(rig.shell->lastScene()->y(), 80);
    EXPECT_EQ(rig.counts.made, 0);  // the level waits for its intro

    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->onScreenLevelClip() != nullptr; }));
    auto clip = rig.shell->onScreenLevelClip();
    EXPECT_EQ(introOf(rig), nullptr);
    EXPECT_EQ(rig.counts.made, 1);
    EXPECT_EQ(rig.counts.inits, 1);
    EXPECT_EQ(clip->y(), 60);
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_EQ(clip->parent(), rig.shell->clip().get());
    EXPECT_EQ(rig.shell->levelObject(1)->clipState().classInstance, rig.shell->levelObject(1));
    auto popup = rig.shell->pausePopup();
    EXPECT_FALSE(popup->visible());
    EXPECT_DOUBLE_EQ(popup->x(), 395.35);
    EXPECT_DOUBLE_EQ(popup->y(), 276.85);
    auto txt = rig.find("txtInfo");
    EXPECT_LT(depth(clip), depth(popup));
    EXPECT_LT(depth(popup), depth(txt));
    EXPECT_FALSE(rig.find("icon_clip2")->visible());
    EXPECT_TRUE(rig.find("pre_img")->visible());
    EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
}

// "load game" says that something is on its way: the intro scene, then the level's package. It is
// gone while the intro plays and once the level shows.
TEST(LevelOpening, TheLoadingWordShowsOnlyWhileSomethingLoads) {
    ShellRig rig;
    rig.toMenu();
    auto info = rig.find("txtInfo");
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "first opening" : "opened again");
        rig.downAt(rig.find("icon_clip2"));
        EXPECT_EQ(info->text(), "load game");
        ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) != nullptr; }));
        EXPECT_EQ(info->text(), "");
        rig.shell->promoskipfun1();
        if (first) {  // the package is on its way; a level opened before shows at once
            EXPECT_EQ(rig.shell->onScreenLevelClip(), nullptr);
            EXPECT_EQ(info->text(), "load game");
        }
        ASSERT_TRUE(rig.runUntil([&] { return rig.shell->onScreenLevelClip() != nullptr; }));
        EXPECT_EQ(info->text(), "");
        rig.level(1)->play();
        rig.run(5000);
        EXPECT_EQ(info->text(), "");
        rig.level(1)->goHome();
    }
}

TEST(LevelOpening, TheSkipButtonWorksFromFrame101Only) {
    ShellRig rig;
    rig.toMenu();
    rig.downAt(rig.find("icon_clip2"));
    ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) != nullptr; }));
    auto intro = introOf(rig);
    EXPECT_GE(intro->currentFrame(), 2);  // its first frame is never shown
    rig.runUntil([&] { return intro->currentFrame() >= 90; });
    rig.tapAt(intro->child("promoskipbtn"));
    rig.run(1);
    EXPECT_TRUE(rig.shell->lastScene()->parent());
    EXPECT_EQ(rig.counts.made, 0);

    ASSERT_TRUE(rig.runUntil([&] { return intro->currentFrame() >= 102; }));
    int at = intro->currentFrame();
    EXPECT_LT(at, intro->totalFrames());
    rig.tapAt(intro->child("promoskipbtn"));
    EXPECT_FALSE(rig.shell->lastScene()->parent());
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_FALSE(rig.shell->promoAutoload());
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->onScreenLevelClip() != nullptr; }));
}

TEST(LevelOpening, RepeatedOpeningShowsTheSameObjectWithoutDownloading) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto clip = rig.shell->onScreenLevelClip();
    shell::Level* first = rig.shell->levelObject(1);
    rig.level(1)->goHome();
    ASSERT_EQ(rig.shell->onScreenLevelClip(), nullptr);

    std::filesystem::remove(rig.storageDir() / "QZ5" / "QZ_1.json");  // no second download could work
    rig.downAt(rig.find("icon_clip2"));
    ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) != nullptr; })) << "the intro plays every time";
    ASSERT_TRUE(rig.runUntil([&] { return rig.shell->onScreenLevelClip() != nullptr; }));
    EXPECT_EQ(rig.shell->onScreenLevelClip(), clip);
    EXPECT_EQ(rig.shell->levelObject(1), first);
    EXPECT_EQ(rig.counts.made, 1);
    EXPECT_EQ(rig.counts.inits, 1);
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_FALSE(rig.find("pre_img")->visible());
}

TEST(LevelOpening, LeavingResetsTheLevelAndRereadsTheSaveFile) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    auto clip = level->thisAccess();
    level->play();
    rig.run(3000);
    EXPECT_EQ(level->secondsPlayed(), 3);
    rig.sound.play("music", 1, rt::kLoopForever);
    clip->setMouseEnabled(false);  // the level's input lock
    clip->setMouseChildren(false);
    level->clipState().pausevar = true;

    auto onDisk = rt::amf::Value::object();
    onDisk.set("written", "elsewhere");
    rt::files::SaveFile(*rig.folder, shell::AppShell::kSaveFileName).write(onDisk);

    int startsBefore = rig.counts.starts;
    level->clipState().removegame = true;
    rig.shell->rootcallfunction();

    EXPECT_FALSE(level->clipState().removegame);
    EXPECT_EQ(rig.counts.clockClears, 1);
    rig.run(3000);
    EXPECT_EQ(level->secondsPlayed(), 3);
    EXPECT_EQ(clip->currentLabel(), "start");
    EXPECT_EQ(rig.counts.starts, startsBefore + 1);
    EXPECT_EQ(rig.sound.playingCount(), 0);
    EXPECT_FALSE(level->clipState().sount);
    EXPECT_FALSE(level->clipState().pausevar);
    EXPECT_TRUE(clip->mouseEnabled());
    EXPECT_TRUE(clip->mouseChildren());
    EXPECT_FALSE(clip->parent());
    EXPECT_FALSE(rig.shell->pausePopup()->parent());
    EXPECT_EQ(rig.shell->currentLevel(), "");
    EXPECT_TRUE(rig.find("icon_clip2")->visible());
    EXPECT_FALSE(rig.find("pre_img")->visible());
    EXPECT_EQ(rig.shell->saveObject(), onDisk);
    EXPECT_EQ(rig.shell->levelClip(1), clip);  // kept for the next opening
}

// Leaving lifts the play's input lock before the level goes back to its start screen, so a lock
// that screen sets itself (level 1's boy plays under one) still holds when the level is opened again.
TEST(LevelOpening, LeavingKeepsTheLockTheStartScreenSets) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    auto clip = level->thisAccess();
    level->play();
    clip->setMouseChildren(false);  // a lock of the play, left on
    // the start screen's own lock; held weakly, as level code holds its clip, so no cycle is left
    clip->addFrameScript("start", [weak = std::weak_ptr<rt::Clip>(clip)] {
        if (auto c = weak.lock()) {
            c->setMouseEnabled(false);
            c->setMouseChildren(false);
        }
    });
    level->goHome();
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_FALSE(clip->mouseChildren());
    rig.openLevel(1);
    EXPECT_FALSE(clip->mouseChildren()) << "opened again under the start screen's lock";
}

TEST(LevelOpening, HomeWithoutRemovegameDoesNothing) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    rig.shell->rootcallfunction();
    EXPECT_NE(rig.shell->onScreenLevelClip(), nullptr);
    EXPECT_EQ(rig.counts.clockClears, 0);
}

TEST(LevelOpening, LevelsAAndBKeepTheirClipsButOnlyBIsOnScreen) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto a = rig.shell->onScreenLevelClip();
    rig.level(1)->goHome();
    rig.openLevel(2);
    auto b = rig.shell->onScreenLevelClip();
    EXPECT_NE(a, b);
    EXPECT_EQ(rig.shell->levelClip(1), a);
    EXPECT_EQ(rig.shell->levelClip(2), b);
    EXPECT_FALSE(a->parent());
    EXPECT_TRUE(b->parent());
    EXPECT_EQ(rig.counts.made, 2);
}

TEST(LevelOpening, TheEndingSceneHidesTheLevelUntilItIsOver) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto* level = rig.level(1);
    level->play();
    level->escape();
    auto clip = level->thisAccess();
    EXPECT_FALSE(clip->visible());
    EXPECT_EQ(clip->currentLabel(), "cong");
    ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) != nullptr; }));
    ASSERT_TRUE(rig.runUntil([&] { return introOf(rig) == nullptr; }, 10000)) << "plays to its last frame";
    EXPECT_TRUE(clip->visible());
    EXPECT_FALSE(rig.shell->promo_finishload());
}

TEST(LevelOpening, TheMenuBeneathALevelTakesNoTaps) {
    ShellRig rig;
    rig.toMenu();
    auto icon = rig.find("icon_clip1/a3");
    auto l2 = rig.find("L2");
    rig.openLevel(1);
    auto clip = rig.shell->onScreenLevelClip();
    clip->setMouseEnabled(false);  // an animation holds the level's input
    clip->setMouseChildren(false);
    rig.tapAt(icon);
    rig.tapAt(l2);
    EXPECT_EQ(rig.find("icon_clip2")->currentFrame(), 1);
    EXPECT_EQ(rig.find("icon_clip1")->currentFrame(), 1);
}

}  // namespace
}  // namespace wm::test

namespace wm::test {
namespace {

TEST(LevelOpening, ABrokenPackageOrAMissingClassEndsTheOpeningWithAClearWord) {
    struct Case {
        const char* name;
        std::function<void(ShellRig&)> breakIt;
        const char* status;
        const char* logged;  // part of a log line
        int made = 0;        // level objects made (and dropped) on the way
    };
    auto writePackage = [](ShellRig& rig, const std::string& text) {
        std::ofstream(rig.storageDir() / "QZ5" / "QZ_4.json", std::ios::binary) << text;
    };
    const Case cases[] = {
        {"not a package", [&](ShellRig& rig) { writePackage(rig, "{ \"format\": 3 }"); }, "Could not load the level", "QZ_4.json"},
        {"no gameMc",
         [&](ShellRig& rig) {
             writePackage(rig, R"({"format": "wickmoor-package", "version": 1, "root": "Main",
                                   "symbols": {"Main": {}}})");
         },
         "Could not load the level", "no gameMc"},
        {"no level class", [](ShellRig&) { shell::unregisterLevelClass("GameMc4"); }, "Level 4 is not ready yet",
         "no level class GameMc4"},
        // parses, but could never play: held against the level's needs before it binds
        {"lacks what the level needs",
         [&](ShellRig& rig) {
             std::string package = stubLevelPackage();
             package.replace(package.find(R"("add")"), 5, R"("added")");
             writePackage(rig, package);
         },
         "Could not load the level", "QZ_4.json: label \"add\" missing", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellRig rig;
        rig.toMenu();
        c.breakIt(rig);
        rig.find("icon_clip2")->gotoAndStop(4);
        rig.downAt(rig.find("icon_clip2"));
        ASSERT_TRUE(rig.runUntil([&] { return !rig.shell->openingLevel(); }));
        EXPECT_EQ(rig.shell->onScreenLevelClip(), nullptr);
        EXPECT_EQ(rig.shell->levelClip(4), nullptr);
        EXPECT_EQ(rig.counts.made, c.made);
        EXPECT_EQ(rig.counts.inits, 0);
        EXPECT_EQ(rig.find("txtInfo")->text(), c.status);
        EXPECT_FALSE(rig.shell->loadingIndicator()->parent());
        EXPECT_FALSE(rig.find("pre_img")->visible());
        bool found = false;
        for (const auto& line : rig.logged) found = found || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(found) << c.logged;

        // The menu is given back: a press on a picture whose package is sound opens it.
        rig.find("icon_clip2")->gotoAndStop(1);
        rig.downAt(rig.find("icon_clip2"));
        ASSERT_TRUE(rig.runUntil([&] { return !rig.shell->openingLevel(); }));
        EXPECT_NE(rig.shell->onScreenLevelClip(), nullptr);
    }
}

}  // namespace
}  // namespace wm::test
