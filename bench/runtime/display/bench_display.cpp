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

// A symbol with n children on its first frame and none on its second: building it, and its
// playhead leaving that frame and coming back, each place or remove every child once, so the time
// per child stays flat as n grows (it once grew with n: 100,000 children took minutes).
PackagePtr widePackage(int n) {
    auto pkg = std::make_shared<Package>(*makePackage());
    SymbolDesc wide;
    wide.name = "Wide";
    wide.frames = 2;
    wide.stops = {1, 2};
    for (int i = 0; i < n; ++i) {
        PlacementDesc p;
        p.symbol = "Still";
        p.name = "c" + std::to_string(i);
        p.x = i % 100;
        wide.children.push_back(std::move(p));
    }
    pkg->symbols["Wide"] = std::move(wide);
    return pkg;
}

void BM_BuildWideFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    PackagePtr pkg = widePackage(n);
    for (auto _ : state) {
        ClipPtr c = Clip::fromSymbol(pkg, "Wide");
        if (!c || c->numChildren() != n) state.SkipWithError("not every child was placed");
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildWideFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LeaveAndReturnToWideFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ClipPtr c = Clip::fromSymbol(widePackage(n), "Wide");
    for (auto _ : state) {
        c->gotoAndStop(2);
        c->gotoAndStop(1);
    }
    if (c->numChildren() != n) state.SkipWithError("not every child came back");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LeaveAndReturnToWideFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
