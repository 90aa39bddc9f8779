// Loading level-sized packages of 0.25, 1, 2.2 (ten levels' worth) and 4 MB: parse and validate,
// and load and build the root clip. The time should grow in step with the size (aim: 5 ms per MB,
// bind included): bytes_per_second stays flat across the sizes when it does.
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "runtime/display/clip.h"
#include "runtime/package/loader.h"

namespace {

// Shaped and laid out like a hand-written level package: a level clip of many labelled frames,
// each a scene of named objects, one placement per line, over a library of small symbols.
std::string levelPackage(std::size_t targetBytes) {
    std::string s = R"({"format": "wickmoor-package", "version": 1, "root": "Main", "symbols": {)";
    s += R"("Main": {"children": [{"symbol": "Level", "name": "gameMc"}]}, )";
    std::string level, children, library;
    int frames = 0;
    while (s.size() + level.size() + children.size() + library.size() < targetBytes) {
        ++frames;
        std::string f = std::to_string(frames);
        level += std::string(frames > 1 ? ",\n        " : "") + R"({"name": "main)" + f + R"(", "frame": )" + f + "}";
        for (int k = 0; k < 8; ++k) {
            std::string id = f + "_" + std::to_string(k);
            children += R"(,
        {"symbol": "Obj)" + id + R"(", "name": "obj)" + std::to_string(k) +
                        R"(", "frame": )" + f + R"(, "x": )" + std::to_string(40 * k) +
                        R"(, "y": 120, "scaleX": 0.75, "alpha": 1})";
            library += R"(,
    "Obj)" + id + R"(": {
      "frames": 3, "stops": [1, 3], "color": "#a08060",
      "labels": [{"name": "a", "frame": 1}, {"name": "b", "frame": 3}],
      "shape": {"x": 0, "y": 0, "w": 30, "h": 30}
    })";
        }
    }
    s += R"("Level": {"frames": )" + std::to_string(frames) + R"(, "labels": [)" + level +
         R"(], "children": [{"symbol": "Backdrop", "name": "bg"})" + children + "]}";
    s += R"(, "Backdrop": {"shape": {"x": 0, "y": 0, "w": 800, "h": 480}})" + library;
    s += R"(}, "sounds": {"click": {"wave": "square", "frequency": 880, "durationMs": 60}}})";
    return s;
}

// The text of about state.range(0) KiB, made once per size.
const std::string& packageOf(const benchmark::State& state) {
    static std::map<int64_t, std::string> made;
    auto [at, fresh] = made.try_emplace(state.range(0));
    if (fresh) at->second = levelPackage(std::size_t(state.range(0)) << 10);
    return at->second;
}

void perMegabyte(benchmark::State& state, std::size_t bytes) {
    state.counters["MB"] = double(bytes) / (1 << 20);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int64_t kib : {256, 1024, 2253, 4096}) b->Arg(kib);
    b->Unit(benchmark::kMillisecond);
}

void BM_ParseAndValidate(benchmark::State& state) {
    const std::string& text = packageOf(state);
    for (auto _ : state) {
        auto r = wm::rt::loadPackageText(text, "bench.json");
        if (!r.ok()) {
            state.SkipWithError(r.error.what().c_str());
            break;
        }
        benchmark::DoNotOptimize(r.package);
    }
    perMegabyte(state, text.size());
}
BENCHMARK(BM_ParseAndValidate)->Apply(sizes);

void BM_LoadAndInstantiateRoot(benchmark::State& state) {
    const std::string& text = packageOf(state);
    for (auto _ : state) {
        auto r = wm::rt::loadPackageText(text, "bench.json");
        if (!r.ok()) {
            state.SkipWithError(r.error.what().c_str());
            break;
        }
        auto root = wm::rt::Clip::fromSymbol(r.package, r.package->root);
        benchmark::DoNotOptimize(root);
    }
    perMegabyte(state, text.size());
}
BENCHMARK(BM_LoadAndInstantiateRoot)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
