// One tick's display work and one tap, on a tree the size of a busy level (2,000 clips).
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/stage.h"

namespace {

using namespace wm::rt;

PackagePtr makePackage() {
    auto pkg = std::make_shared<Package>();
    SymbolDesc anim;
    anim.name = "Anim";
    anim.frames = 24;
    anim.shape = RectDesc{0, 0, 10, 10};
    pkg->symbols["Anim"] = anim;
    SymbolDesc still;
    still.name = "Still";
    still.shape = RectDesc{0, 0, 10, 10};
    pkg->symbols["Still"] = still;
    return pkg;
}

// 20 groups of 95 still clips and 5 playing ones, 10 enter-frame listeners; each group spread
// pixels to the right of the one before.
void build(Stage& stage, const PackagePtr& pkg, int& ticks, double spread = 40) {
    for (int g = 0; g < 20; ++g) {
        ClipPtr group = Clip::create("g" + std::to_string(g));
        group->setX(g * spread);
        for (int i = 0; i < 100; ++i) {
            ClipPtr c = Clip::fromSymbol(pkg, i % 20 == 0 ? "Anim" : "Still");
            c->setX((i % 10) * 12);
            c->setY((i / 10) * 12);
            group->addChild(c);
        }
        if (g % 2 == 0) group->addEventListener(EventType::EnterFrame, "tick", [&ticks](Event&) { ++ticks; });
        stage.root()->addChild(group);
    }
}

void BM_Tick(benchmark::State& state) {
    Stage stage(800, 480);
    int ticks = 0;
    build(stage, makePackage(), ticks);
    for (auto _ : state) {
        stage.advanceTimelines();
        stage.dispatchEnterFrame();
    }
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// A tap on a floor beneath every group. Taps at the floor's far corner, outside the groups, or,
// with the groups stacked, in a gap between clips inside every group, so that the walk must go
// into every one of the 2,000 clips.
void BM_TapThroughTree(benchmark::State& state) {
    const bool stacked = state.range(0) != 0;
    Stage stage(800, 480);
    int ticks = 0;
    build(stage, makePackage(), ticks, stacked ? 0 : 40);
    int clicks = 0;
    ClipPtr floor = Clip::create("floor");
    floor->setShape(RectDesc{0, 0, 800, 480});
    floor->addEventListener(EventType::Click, "c", [&](Event&) { ++clicks; });
    stage.root()->addChildAt(floor, 0);
    const Point at = stacked ? Point{11, 11} : Point{790, 470};
    for (auto _ : state) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("the floor missed a click");
    state.SetLabel(stacked ? "into every clip" : "past the groups");
}
BENCHMARK(BM_TapThroughTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
