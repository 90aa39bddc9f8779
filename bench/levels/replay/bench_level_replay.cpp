// Levels 3 and 11 each played sixteen times in one app: how much memory every play after the
// first adds to the peak and to the heap in use (aim: 64 KB a play).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/levels/common/level_replay.h"

namespace {

constexpr int kPlays = 16;
constexpr double kAimKb = 64;

wm::bench::ReplayScripts scriptsOf(int level) {
    const std::string base = std::string(REPLAY_SCRIPTS) + "/level" + std::to_string(level) + ".replay.";
    return {base + "start.txt", base + "first.txt", base + "again.txt"};
}

}  // namespace

int main(int argc, char** argv) {
    for (int level : {3, 11})
        benchmark::RegisterBenchmark(("BM_Level" + std::to_string(level) + "Replay").c_str(),
                                     [level](benchmark::State& s) { wm::bench::replayLevel(s, scriptsOf(level), kPlays); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("each level played %d times in one app; aim: at most %.0f KB of peak and of heap a play\n", kPlays,
                kAimKb);
    return 0;
}
