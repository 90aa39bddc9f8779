// The game run with a script in a window on SDL's offscreen driver: its screenshots show the title
// screen and then the level menu, drawn, with buttons marked as taking the pointer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/frontend/png_reader.h"

namespace wm::frontend {
namespace {

namespace fs = std::filesystem;

struct Screens : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("wm-screens-" + std::to_string(::getpid()));

    void SetUp() override { fs::create_directories(dir / "data"); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game on script and returns its screenshot.
    test::PngImage shoot(const std::string& script) {
        fs::path png = dir / (script + ".png"), log = dir / (script + ".log");
        std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(WICKMOOR_EXE) +
                          "' --script '" + SCREEN_SCRIPTS + "/" + script + "' --screenshot '" + png.string() +
                          "' --set 'app.data_folder=" + (dir / "data").string() + "' >'" + log.string() + "' 2>&1";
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

    int differ = 0;
    for (size_t i = 0; i < title.rgba.size(); i += 4)
        if (title.rgba[i] != menu.rgba[i] || title.rgba[i + 1] != menu.rgba[i + 1] || title.rgba[i + 2] != menu.rgba[i + 2])
            ++differ;
    EXPECT_GT(differ, area / 10) << "the menu looks like the title";
}

}  // namespace
}  // namespace wm::frontend
