/*
 * Runs the sound backends against SDL's dummy audio driver, a driver name that does not exist, and
 * whatever the machine really has. Each test settles SDL_AUDIODRIVER first and only then asks for
 * a backend, because one process shares one device.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/sound/sdl/sdl_backend.h"
#include "tests/runtime/sound/sound_fixture.h"

namespace wm::rt {
namespace {

using testing::soundPackage;

// ctest runs each test in its own process, so each may pick its audio driver.
TEST(SdlBackend, PlaysStopsAndReusesChannelsOnTheDummyDriver) {
    // SDL reads this variable when it opens audio, so it has to be set before the backend is made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto backend = makeSdlBackend(&why);
    ASSERT_NE(backend, nullptr) << why;
    EXPECT_EQ(makeSdlBackend(), backend);  // one device per process

    VirtualClock clock;
    SoundSystem sound(backend, clock);
    sound.addPackage(soundPackage("p.json", {{"music", "triangle", 220, 500, 0.4},
                                             {"beep", "sine", 880, 30, 0.5},
                                             {"hiss", "noise", 0, 80, 0.3},
                                             {"buzz", "square", 110, 40, 0.3}}));
    Channel music = sound.play("music", 0.5, kLoopForever);
    ASSERT_TRUE(music->valid());
    music->setVolume(0.1);
    // More sounds than mixer channels: the extra ones are refused, nothing breaks.
    for (int i = 0; i < 40; ++i) sound.play(i % 3 == 0 ? "beep" : i % 3 == 1 ? "hiss" : "buzz", 0.3);
    sound.stopAll();
    EXPECT_TRUE(sound.play("beep", 1)->valid());  // channels free again after stopAll
    music = sound.play("music", 0.5, kLoopForever);
    music->stop();
    EXPECT_FALSE(music->playing());
}

TEST(SdlBackend, WithoutADeviceFallsBackToSilenceSayingSoOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> log;
    auto a = makeBestBackend([&](const std::string& l) { log.push_back(l); });
    auto b = makeBestBackend([&](const std::string& l) { log.push_back(l); });
    EXPECT_NE(dynamic_cast<SilentBackend*>(a.get()), nullptr);
    EXPECT_NE(dynamic_cast<SilentBackend*>(b.get()), nullptr);
    // Both callbacks write to the same log, so a single line means the second call fell back
    // without repeating the message.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("silently"), std::string::npos);
}

// Whatever devices the machine has, finding out prints nothing but the one line of ours.
TEST(SdlBackend, ProbingTheDevicesLeavesNothingOnStderr) {
    unsetenv("SDL_AUDIODRIVER");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("wm-stderr-" + std::to_string(::getpid()) + ".txt");
    std::fflush(stderr);
    // Sound libraries may write to descriptor 2 directly, past any C++ stream, so the descriptor
    // itself is pointed at a file. The saved copy lets the test put the real stderr back.
    const int saved = dup(2);
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(out, 0);
    dup2(out, 2);
    close(out);
    std::vector<std::string> log;
    auto backend = makeBestBackend([&](const std::string& l) { log.push_back(l); });
    // Flushing before the switch back sends any buffered text to the file, where the check can see
    // it.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    EXPECT_EQ(written, "");
    EXPECT_NE(backend, nullptr);
    // The machine decides whether there is anything to report, so only the upper limit is fixed.
    EXPECT_LE(log.size(), 1u);
}

}  // namespace
}  // namespace wm::rt
