// What levels call on the shell besides opening and leaving: skips, links, the rating prompt,
// the clock report, and the share and message operations.
#include <gtest/gtest.h>

#include "tests/shell/shell_rig.h"

namespace wm::test {
namespace {

TEST(ShellOperations, ASkipRunsItsFinishingRoutineInsideTheCall) {
    ShellRig rig;
    rig.toMenu();
    int ran = 0;
    rig.shell->skipcallfunction([&] { ++ran; }, "puzzlesolved45");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(rig.shell->pausePopup()->visible());
    rig.shell->skipcallfunction({}, "nothing");  // no routine: nothing to run, nothing fails
}

TEST(ShellOperations, ReportsAndUndefinedOperationsChangeNothing) {
    ShellRig rig;
    rig.toMenu();
    rig.openLevel(1);
    auto saved = rig.shell->saveObject();
    auto text = rig.find("txtInfo")->text();
    rig.shell->timerFun(2, 59);
    rig.shell->gamecompletefunction();
    rig.shell->sFun();
    rig.shell->sendGenericMessage();
    EXPECT_EQ(rig.shell->saveObject(), saved);
    EXPECT_EQ(rig.find("txtInfo")->text(), text);
    EXPECT_EQ(rig.shell->currentLevel(), "1");
    EXPECT_TRUE(rig.browser.opened().empty());
    EXPECT_EQ(rig.shell->Game_url(), "");
    EXPECT_EQ(rig.shell->Game_Name(), "");
}

TEST(ShellOperations, WalkthroughAndCommentPagesComeFromSettings) {
    ShellRig rig;
    ASSERT_TRUE(rig.settings.applyOverride("shell.walkthrough_page6=https://walk.example/6"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.walkthrough_page7=https://walk.example/7"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.comment_page7=https://talk.example/7"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.store_page=https://store.example/wickmoor"));
    ASSERT_TRUE(rig.settings.applyOverride("shell.share_url=https://share.example/"));
    rig.toMenu();
    rig.shell->walktr(6);
    rig.shell->commentFun(6);  // no comment page of its own: the walkthrough page
    rig.shell->commentFun(7);
    rig.shell->walktr(0);
    rig.shell->walktr(13);
    rig.shell->commentFun(-1);
    rig.shell->walktr(5);  // no address set
    rig.tapAt(rig.find("storePageBtn"));
    EXPECT_EQ(rig.browser.opened(),
              (std::vector<std::string>{"https://walk.example/6", "https://walk.example/6", "https://talk.example/7",
                                        "https://store.example/wickmoor"}));
    EXPECT_EQ(rig.shell->Game_url(), "https://share.example/");
}

TEST(ShellOperations, TheRatingPromptShowsAtEveryCompletionUntilRated) {
    ShellRig rig;
    rig.toMenu();
    rig.shell->checkRFun();
    rig.shell->checkRFun();
    ASSERT_EQ(rig.rating->shownLog().size(), 2u);
    EXPECT_EQ(rig.rating->shownLog()[0].title, "Rate This App");
    EXPECT_EQ(rig.rating->shownLog()[0].message, "Please rate this if you like it!");
    rig.rating->answerRate();
    rig.shell->checkRFun();
    EXPECT_EQ(rig.rating->shownLog().size(), 2u);
}

TEST(ShellOperations, WithoutARatingServiceNothingIsShownOrOpened) {
    ShellRig rig;
    rig.rating = std::make_unique<rt::RatingPrompt>(*rig.folder, "1.0", false);
    ASSERT_TRUE(rig.settings.applyOverride("shell.rating_page=https://store.example/rate"));
    rig.toMenu();
    rig.shell->checkRFun();
    rig.tapAt(rig.find("rateBtn"));
    EXPECT_TRUE(rig.rating->shownLog().empty());
    EXPECT_TRUE(rig.browser.opened().empty());
}

TEST(ShellOperations, TheRateButtonOpensTheRatingPage) {
    ShellRig rig;
    ASSERT_TRUE(rig.settings.applyOverride("shell.rating_page=https://store.example/rate"));
    rig.toMenu();
    rig.tapAt(rig.find("rateBtn"));
    rig.tapAt(rig.find("messageBtn"));
    EXPECT_EQ(rig.browser.opened(), std::vector<std::string>{"https://store.example/rate"});
}

}  // namespace
}  // namespace wm::test
