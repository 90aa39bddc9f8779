/*
 * Measures how much memory one more play of a level leaves behind in an app that keeps running. It
 * resets the kernel's peak, plays the scripts in a single HeadlessApp, and reads peak and heap
 * after the first play and after the last. The difference, divided by the plays in between, goes
 * into the counters. The readings depend on Linux's /proc and on glibc's mallinfo2.
 */
#include "bench/levels/common/level_replay.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script/script_runner.h"
#include "bench/levels/common/headless_app.h"

namespace wm::bench {

namespace {

namespace fs = std::filesystem;

// The process's peak resident memory in kilobytes, as the kernel counts it since the last reset.
double peakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return peakResidentMb() * 1024;
}

// Starts the peak anew, so that one level's replay is not measured against another's peak.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double heapKb() {
    const struct mallinfo2 m = mallinfo2();
    // Large blocks are mapped outside the malloc arenas and counted in hblkhd, so both sums are
    // needed.
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024.0;
}

struct Reading {
    double peak, heap;
};

Reading read() { return {peakKb(), heapKb()}; }

}  // namespace

void replayLevel(benchmark::State& state, const ReplayScripts& scripts, int plays) {
    const fs::path folder = fs::temp_directory_path() / ("wickmoor-replay-" + std::to_string(::getpid()));
    for (auto _ : state) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        resetPeak();
        Reading afterFirst{}, afterLast{};
        {
            HeadlessApp app(folder);
            // Play 0 only brings the app to the menu, so plays = 16 runs 17 scripts: start, first,
            // and 15 times again.
            for (int k = 0; k <= plays; ++k) {
                const std::string& script = k == 0 ? scripts.start : k == 1 ? scripts.first : scripts.again;
                const app::ScriptOutcome outcome = app.play(script);
                if (!outcome.passed) {
                    state.SkipWithError(("play " + std::to_string(k) + ": " + outcome.failure).c_str());
                    // This return bypasses the clean-up at the end, so the folder is removed here
                    // as well.
                    fs::remove_all(folder);
                    return;
                }
                if (k == 1) afterFirst = read();
            }
            // Read while the app is still alive; after the block its own memory would be gone from
            // the heap figure.
            afterLast = read();
        }
        // With 16 plays the divisor is 15: a heap of 30000 KB after the first and 30600 KB after
        // the last gives 40 KB a play. With a single play it is 1, which avoids dividing by zero.
        const double later = plays > 1 ? plays - 1 : 1;
        state.counters["peak_KB_per_play"] = (afterLast.peak - afterFirst.peak) / later;
        state.counters["heap_KB_per_play"] = (afterLast.heap - afterFirst.heap) / later;
        state.counters["peak_MB"] = afterLast.peak / 1024;
        state.counters["plays"] = plays;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace wm::bench
