/*
 * Registers two benchmarks for one level, runs them and prints their figures against the aims. The
 * walkthrough builds a new app in an emptied folder for each iteration and plays the script
 * through; the other loads the package text and binds a new level object again and again inside
 * one app. Both leave their averages in a shared Figures, from which runLevelBenchmarks prints the
 * summary once the benchmarks are done.
 */
#include "bench/levels/common/level_bench.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/script/script_runner.h"
#include "bench/levels/common/headless_app.h"
#include "levels/all_levels.h"
#include "runtime/display/clip.h"
#include "runtime/package/loader.h"
#include "runtime/sound/sound_system.h"
#include "shell/contract/level.h"
#include "shell/contract/level_registry.h"

namespace wm::bench {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Filled by the benchmarks for the summary printed at the end.
struct Figures {
    double walkMs = 0, walkVirtualS = 0, bindMs = 0;
    // Set only after a benchmark's loop has run to its end, so one that a filter left out gets no
    // summary line. Google Benchmark may call a function several times to settle the iteration
    // count; each completed call overwrites the figures of the one before.
    bool walked = false, bound = false;
};

// The process id keeps two benchmark programs running at once out of each other's folders, and the
// common root lets a single remove_all clear up at the end.
fs::path benchRoot() { return fs::temp_directory_path() / ("wickmoor-bench-" + std::to_string(::getpid())); }

fs::path freshFolder(const char* name) {
    fs::path p = benchRoot() / name;
    // Emptied first, so that saves of an earlier iteration do not give the next app a head start.
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

void walkthrough(benchmark::State& state, const std::string& script, Figures& figures) {
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = freshFolder("walk");
        state.ResumeTiming();
        // This clock covers building the app and playing the script. It is read again before the
        // app is destroyed, whereas the benchmark's own timer also counts that destruction.
        const auto t0 = Clock::now();
        HeadlessApp app(folder);
        const app::ScriptOutcome outcome = app.play(script);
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
    state.counters["peak_MB"] = peakResidentMb();
}

// A file that cannot be opened gives an empty string here and no error.
std::string packageText(const std::string& fileName) {
    std::ifstream in(fs::path(WM_SOURCE_DIR) / "store" / "QZ5" / fileName, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the shell does once the package has arrived: load it, make the root, add its sounds, make
// the level object, bind it to gameMc and send the clip to "add".
void loadAndBind(benchmark::State& state, int levelNumber, Figures& figures) {
    const std::string fileName = "QZ_" + std::to_string(levelNumber) + ".json";
    const std::string className = "GameMc" + std::to_string(levelNumber);
    // Read once, ahead of the loop, so the disk is not part of the load time.
    const std::string text = packageText(fileName);
    HeadlessApp app(freshFolder("bind"));
    // createLevel finds the class by its name, so the levels are registered before the first
    // iteration.
    levels::registerAllLevels();
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        rt::PackageResult result = rt::loadPackageText(text, fileName);
        if (!result) {
            state.SkipWithError(result.error.what().c_str());
            return;
        }
        rt::ClipPtr root = rt::Clip::fromSymbol(result.package, result.package->root);
        // A missing root turns into a missing clip, so the one test below covers both, along with
        // an unknown class name.
        rt::ClipPtr clip = root ? root->child("gameMc") : nullptr;
        std::unique_ptr<shell::Level> level = shell::createLevel(className);
        if (!clip || !level) {
            state.SkipWithError(("no gameMc or no " + className).c_str());
            return;
        }
        app.sound().addPackage(result.package);
        level->init(clip, app.shell());
        // The clip's state borrows the pointer; the unique_ptr still owns the level and deletes it
        // in the reset below.
        level->clipState().classInstance = level.get();
        clip->gotoAndStop("add");
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++runs;
        // Undoing the binding is not timed. The package leaves the sound system on each round, so
        // that packages do not pile up over the iterations.
        state.PauseTiming();
        app.sound().removePackage(result.package);
        level.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(clip);
    }
    figures.bindMs = totalMs / runs;
    figures.bound = true;
}

}  // namespace

int runLevelBenchmarks(int level, const std::string& script, int argc, char** argv) {
    Figures figures;
    const std::string n = std::to_string(level);
    benchmark::RegisterBenchmark(("BM_Level" + n + "Walkthrough").c_str(),
                                 [&](benchmark::State& s) { walkthrough(s, script, figures); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Level" + n + "PackageLoadAndBind").c_str(),
                                 [&](benchmark::State& s) { loadAndBind(s, level, figures); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    // Initialize takes the library's own flags out of argv; whatever is left is unknown and ends
    // the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The registered lambdas hold references to this function's script, level and figures, so they
    // have to run before it returns.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.walked)
        std::printf("level %d walkthrough: %.0f ms wall for %.0f s of play, peak memory %.1f MB (aims: 1000 ms, 64 MB)\n",
                    level, figures.walkMs, figures.walkVirtualS, peakResidentMb());
    if (figures.bound) std::printf("level %d package load and bind: %.2f ms (aim: 20 ms)\n", level, figures.bindMs);
    std::error_code ignored;
    // With an error_code the removal does not throw, and a leftover folder does not change the
    // exit code.
    fs::remove_all(benchRoot(), ignored);
    return 0;
}

}  // namespace wm::bench
