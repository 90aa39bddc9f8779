/*
 * Checks the samples synthesise returns: their number, loudness and quiet ends for the four known
 * waves, then an empty or bounded result for broken descriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/sound/synth.h"

namespace wm::rt {
namespace {

TEST(Synth, EachWaveHasItsLengthLoudnessAndQuietEnds) {
    for (const char* wave : {"sine", "square", "triangle", "noise"}) {
        SCOPED_TRACE(wave);
        auto s = synthesise({"x", wave, 440, 250, 0.5}, 44100);
        // 250 ms is a quarter of a second, so 44100 / 4 = 11025 samples.
        ASSERT_EQ(s.size(), 44100u / 4);
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 12000);   // audible
        EXPECT_LE(peak, 16000);   // gain 0.5 of full scale
        // The fades: first and last samples near silence, so nothing clicks.
        EXPECT_LT(std::abs(int(s.front())), 200);
        EXPECT_LT(std::abs(int(s.back())), 200);
    }
}

TEST(Synth, BrokenDescriptionsGiveNothingOrABoundedSound) {
    EXPECT_TRUE(synthesise({"x", "organ", 440, 200, 0.5}, 44100).empty());
    EXPECT_TRUE(synthesise({"x", "sine", 440, 0, 0.5}, 44100).empty());
    EXPECT_TRUE(synthesise({"x", "sine", 440, -10, 0.5}, 44100).empty());
    // At 8000 Hz a millisecond is 8 samples, so the huge length is cut to kMaxSynthMs.
    EXPECT_EQ(synthesise({"x", "sine", 440, 2'000'000'000, 0.5}, 8000).size(), size_t(kMaxSynthMs) * 8);
    auto wild = synthesise({"x", "square", 1e12, 100, 9}, 8000);  // clamped, not overflowing
    // 100 ms at 8 samples each gives 800, whatever the frequency and gain.
    ASSERT_EQ(wild.size(), 800u);
    for (int16_t v : wild) EXPECT_LE(std::abs(int(v)), 32000);
}

}  // namespace
}  // namespace wm::rt
