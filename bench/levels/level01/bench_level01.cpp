// Level 1 as a whole: the walkthrough from the app's start to the congratulations and Home, in
// virtual time, with its wall time and the process's peak memory (aims: 1 s and 64 MB); and the
// level package loaded and bound to a new GameMc1 as on a first opening (aim: 20 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/script/script_runner.h"
#include "bench/levels/level01/headless_app.h"
#include "levels/all_levels.h"
#include "runtime/display/clip.h"
#include "runtime/package/loader.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/level.h"
#include "shell/contract/level_registry.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Filled by the benchmarks for the summary printed at the end.
struct Figures {
    double walkMs = 0, walkVirtualS = 0, bindMs = 0;
    bool walked = false, bound = false;
} figures;

fs::path freshFolder(const char* name) {
    fs::path p = fs::temp_directory_path() / ("wickmoor-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

void BM_Level1Walkthrough(benchmark::State& state) {
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = freshFolder("walk");
        state.ResumeTiming();
        const auto t0 = Clock::now();
        wm::bench::HeadlessApp app(folder);
        const wm::app::ScriptOutcome outcome = app.play(LEVEL1_WALKTHROUGH_SCRIPT);
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++runs;
        if (!outcome.passed) {
            state.SkipWithError(outcome.failure.c_str());
            return;
        }
        figures.walkVirtualS = static_cast<double>(app.virtualMs()) / 1000.0;
    }
    figures.walkMs = totalMs / runs;
    figures.walked = true;
    state.counters["virtual_s"] = figures.walkVirtualS;
    state.counters["peak_MB"] = wm::bench::peakResidentMb();
}
BENCHMARK(BM_Level1Walkthrough)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string packageText() {
    std::ifstream in(fs::path(WM_SOURCE_DIR) / "store" / "QZ5" / "QZ_1.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the shell does once the package has arrived: load it, make the root, add its sounds, make
// the level object, bind it to gameMc and send the clip to "add".
void BM_Level1PackageLoadAndBind(benchmark::State& state) {
    const std::string text = packageText();
    wm::bench::HeadlessApp app(freshFolder("bind"));
    wm::levels::registerAllLevels();
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        wm::rt::PackageResult result = wm::rt::loadPackageText(text, "QZ_1.json");
        if (!result) {
            state.SkipWithError(result.error.what().c_str());
            return;
        }
        wm::rt::ClipPtr root = wm::rt::Clip::fromSymbol(result.package, result.package->root);
        wm::rt::ClipPtr clip = root ? root->child("gameMc") : nullptr;
        std::unique_ptr<wm::shell::Level> level = wm::shell::createLevel("GameMc1");
        if (!clip || !level) {
            state.SkipWithError("no gameMc or no GameMc1");
            return;
        }
        app.sound().addPackage(result.package);
        level->init(clip, app.shell());
        level->clipState().classInstance = level.get();
        clip->gotoAndStop("add");
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++runs;
        state.PauseTiming();
        app.sound().removePackage(result.package);
        level.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(clip);
    }
    figures.bindMs = totalMs / runs;
    figures.bound = true;
}
BENCHMARK(BM_Level1PackageLoadAndBind)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.walked)
        std::printf("level 1 walkthrough: %.0f ms wall for %.0f s of play, peak memory %.1f MB (aims: 1000 ms, 64 MB)\n",
                    figures.walkMs, figures.walkVirtualS, wm::bench::peakResidentMb());
    if (figures.bound)
        std::printf("level 1 package load and bind: %.2f ms (aim: 20 ms)\n", figures.bindMs);
    std::error_code ignored;
    fs::remove_all(fs::temp_directory_path() / ("wickmoor-bench-" + std::to_string(::getpid())), ignored);
    return 0;
}
