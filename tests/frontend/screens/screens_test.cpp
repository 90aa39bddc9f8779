// The game run with a script in a window on SDL's offscreen driver: its screenshots show the title
// screen and then the level menu, drawn, with buttons marked as taking the pointer; and level 1's
// start screen, a room, the bar with items, a lock, a clue and the congratulation screen, each its
// own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/frontend/png_reader.h"

namespace wm::frontend {
namespace {

namespace fs = std::filesystem;

struct Screens : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("wm-screens-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game on script (in folder, with options) and returns its screenshot. Each run has
    // a data folder of its own, so no run sees another's saved game.
    test::PngImage shoot(const std::string& script, const std::string& folder = SCREEN_SCRIPTS,
                         const std::string& options = "") {
        const std::string shot = script + options;
        fs::path png = dir / (shot + ".png"), log = dir / (shot + ".log"), data = dir / (shot + ".data");
        fs::create_directories(data);
        std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(WICKMOOR_EXE) + "' " +
                          options + " --script '" + folder + "/" + script + "' --screenshot '" + png.string() +
                          "' --set 'app.data_folder=" + data.string() + "' >'" + log.string() + "' 2>&1";
        int rc = std::system(cmd.c_str());
        std::ifstream f(log);
        std::stringstream out;
        out << f.rdbuf();
        EXPECT_EQ(rc, 0) << out.str();
        return test::readPng(png);
    }
};

struct Census {
    int drawn = 0;        // pixels unlike the screen's back (taken at its top edge)
    int pointerMark = 0;  // pixels of the bright outline of what takes the pointer
};

Census census(const test::PngImage& img) {
    Census c;
    auto back = img.pixel(img.width / 2, 2);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            auto p = img.pixel(x, y);
            if (p != back) ++c.drawn;
            if (p[0] == 0xff && p[1] == 0xd2 && p[2] == 0x1f) ++c.pointerMark;
        }
    return c;
}

// Pixels where a and b (of one size) differ.
int pixelsApart(const test::PngImage& a, const test::PngImage& b) {
    int n = 0;
    for (size_t i = 0; i + 2 < a.rgba.size() && i + 2 < b.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++n;
    return n;
}

// Pixels of the solid backs the painter puts under captions.
int captionBacks(const test::PngImage& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            auto p = img.pixel(x, y);
            if ((p[0] == 0x10 && p[1] == 0x12 && p[2] == 0x14) || (p[0] == 0x6b && p[1] == 0x4f && p[2] == 0x00)) ++n;
        }
    return n;
}

TEST_F(Screens, TheTitleAndThenTheLevelMenuAreDrawn) {
    test::PngImage title = shoot("title.txt");
    ASSERT_EQ(title.error, "");
    test::PngImage menu = shoot("title_to_menu.txt");
    ASSERT_EQ(menu.error, "");
    ASSERT_EQ(title.width, menu.width);
    ASSERT_EQ(title.height, menu.height);

    const int area = title.width * title.height;
    Census t = census(title), m = census(menu);
    EXPECT_GT(t.drawn, area / 100) << "the title screen is blank";
    EXPECT_GT(m.drawn, area / 20) << "the level menu is blank";
    EXPECT_GT(t.pointerMark, 100) << "the title's continue button is not marked";
    EXPECT_GT(m.pointerMark, 5 * t.pointerMark) << "the menu's buttons are not marked";

    EXPECT_GT(pixelsApart(title, menu), area / 10) << "the menu looks like the title";
}

TEST_F(Screens, LevelOnesScreensAreDrawnAndEachLooksItsOwn) {
    struct Shot {
        const char* script;
        test::PngImage image;
    };
    std::vector<Shot> shots;
    for (const char* script : {"start.txt", "room.txt", "bar.txt", "lock.txt", "clue.txt", "cong.txt"}) {
        shots.push_back({script, shoot(script, LEVEL1_SCRIPTS)});
        ASSERT_EQ(shots.back().image.error, "") << script;
    }
    const int area = shots[0].image.width * shots[0].image.height;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.script);
        ASSERT_EQ(s.image.width, shots[0].image.width);
        ASSERT_EQ(s.image.height, shots[0].image.height);
        Census c = census(s.image);
        EXPECT_GT(c.drawn, area / 100) << "blank";
        EXPECT_GT(c.pointerMark, 100) << "nothing on it is marked as taking the pointer";
    }
    for (size_t i = 0; i < shots.size(); ++i)
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(pixelsApart(shots[i].image, shots[j].image), area / 50)
                << shots[i].script << " looks like " << shots[j].script;

    // The developers' captions come with --captions only.
    test::PngImage captioned = shoot("lock.txt", LEVEL1_SCRIPTS, "--captions");
    ASSERT_EQ(captioned.error, "");
    EXPECT_GT(captionBacks(captioned), area / 200);
    EXPECT_EQ(captionBacks(shots[3].image), 0);
}

}  // namespace
}  // namespace wm::frontend
