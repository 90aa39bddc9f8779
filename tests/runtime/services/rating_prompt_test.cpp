/*
 * Runs the rating prompt against a real temporary folder and checks what it remembers, raises and
 * opens. A Rig keeps the folder, the log lines and a count of opened pages, and builds prompts
 * over them, so two prompts from one rig act like two runs of the app. show puts a prompt up,
 * answerLater or answerRate closes it, and the matching events reach handlers only at poll. The
 * rated state goes through a file and counts for one version.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "runtime/files/private_folder.h"
#include "runtime/services/rating_prompt.h"

namespace wm::rt {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string tmpl = (fs::temp_directory_path() / "wm-rating-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
        // and not a literal.
        path = mkdtemp(tmpl.data());
    }
    ~TempFolder() { fs::remove_all(path); }
};

struct Rig {
    TempFolder dir;
    // Built from dir.path, so dir has to be declared first; members are destroyed in reverse
    // order, which removes the directory last.
    files::PrivateFolder folder{dir.path};
    std::vector<std::string> log;
    int pagesOpened = 0;

    std::unique_ptr<RatingPrompt> prompt(const std::string& version, bool supported = true) {
        // The callbacks capture this Rig, so it must outlive the prompts it hands out.
        auto p = std::make_unique<RatingPrompt>(folder, version, supported,
                                                [this](const std::string& l) { log.push_back(l); });
        p->setPageOpener([this] { ++pagesOpened; });
        p->create("", "Rate This App", "If you like this app, Please rate it 5 stars!");
        p->setAutoPrompt(false);
        return p;
    }
};

TEST(RatingPrompt, RatedStateOutlivesTheServiceAndBelongsToOneVersion) {
    Rig rig;
    {
        // This prompt is gone at the end of the block, so the ones created after it can learn of
        // the rating only from the folder.
        auto first = rig.prompt("1.0");
        EXPECT_FALSE(first->ratedForThisVersion());
        first->show("Rate This App", "Please rate this if you like it!");
        first->answerLater();
        first->show("Rate This App", "Please rate this if you like it!");
        EXPECT_EQ(first->shownLog().size(), 2u);  // asked again until rated
        first->answerRate();
        EXPECT_TRUE(first->ratedForThisVersion());
        EXPECT_EQ(rig.pagesOpened, 1);
    }
    EXPECT_TRUE(rig.prompt("1.0")->ratedForThisVersion());
    EXPECT_FALSE(rig.prompt("1.1")->ratedForThisVersion());
    // The log is indexed only when the check fails, and then it has at least one line.
    EXPECT_TRUE(rig.log.empty()) << rig.log[0];
}

TEST(RatingPrompt, AnswersComeAsEventsOnPollAndNeedAPromptOnScreen) {
    Rig rig;
    auto p = rig.prompt("1.0");
    std::vector<RatingEventKind> heard;
    for (auto k : {RatingEventKind::Shown, RatingEventKind::Rated, RatingEventKind::Dismissed})
        p->on(k, [&](const RatingEvent& e) { heard.push_back(e.kind); });

    p->answerRate();  // nothing on screen: ignored
    EXPECT_FALSE(p->ratedForThisVersion());
    p->show("Rate This App", "Please rate this if you like it!");
    EXPECT_TRUE(heard.empty());
    p->poll();
    p->answerLater();
    p->poll();
    // The exact list also shows that the answer given with nothing on screen left no event behind.
    EXPECT_EQ(heard, (std::vector<RatingEventKind>{RatingEventKind::Shown, RatingEventKind::Dismissed}));
    EXPECT_EQ(rig.pagesOpened, 0);

    p->openRatingPage();  // the rate button: at once, without a prompt
    EXPECT_EQ(rig.pagesOpened, 1);
}

TEST(RatingPrompt, ARunOfUnansweredPromptsKeepsOnlyTheLatest) {
    Rig rig;
    auto p = rig.prompt("1.0");
    for (int i = 0; i < 200; ++i) p->show("Rate This App", "asked " + std::to_string(i));
    ASSERT_EQ(p->shownLog().size(), RatingPrompt::kShownKept);
    EXPECT_EQ(p->shownLog().back().message, "asked 199");
    EXPECT_EQ(p->shownLog().front().message, "asked " + std::to_string(200 - RatingPrompt::kShownKept));
}

TEST(RatingPrompt, UnsupportedDeviceShowsAndOpensNothing) {
    Rig rig;
    auto p = rig.prompt("1.0", false);
    p->show("Rate This App", "Please rate this if you like it!");
    p->answerRate();
    p->openRatingPage();
    EXPECT_TRUE(p->shownLog().empty());
    EXPECT_EQ(rig.pagesOpened, 0);
    // The answer was not recorded either: no state file was created.
    EXPECT_FALSE(fs::exists(p->file()));
}

TEST(RatingPrompt, UnreadableFileIsMovedAsideNamedAndWrittenAnew) {
    Rig rig;
    { std::ofstream(rig.dir.path / RatingPrompt::kFileName) << "not amf at all"; }
    auto p = rig.prompt("1.0");
    EXPECT_FALSE(p->ratedForThisVersion());
    ASSERT_EQ(rig.log.size(), 1u);
    EXPECT_NE(rig.log[0].find(RatingPrompt::kFileName), std::string::npos);

    int aside = 0;
    for (auto& e : fs::directory_iterator(rig.dir.path))
        if (e.path().filename().string().find(".bad-") != std::string::npos) ++aside;
    // Exactly one file is set aside, so the damaged content is kept under another name and not
    // overwritten.
    EXPECT_EQ(aside, 1);

    p->show("Rate This App", "Please rate this if you like it!");
    p->answerRate();
    // A new prompt reads the state back, which proves that the rewritten file is readable.
    EXPECT_TRUE(rig.prompt("1.0")->ratedForThisVersion());
}

}  // namespace
}  // namespace wm::rt
