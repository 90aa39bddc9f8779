// One full tick of the main loop on a scene about the size of a busy level: 2,000 clips, 100 of
// them playing, 50 timers and 50 tweens. Goal: 50 µs or less per tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/loop/main_loop.h"

namespace {

using namespace wm::rt;

PackagePtr animPackage() {
    auto p = std::make_shared<Package>();
    p->file = "bench";
    SymbolDesc s;
    s.name = "anim";
    s.frames = 24;
    s.shape = RectDesc{0, 0, 20, 20};
    p->symbols["anim"] = s;
    p->root = "anim";
    return p;
}

struct Scene {
    VirtualClock clock;
    Stage stage{800, 600};
    MainLoop loop{clock, stage};
    std::vector<ClipPtr> movers;
    int64_t timerFires = 0, tweenDone = 0, enterFrames = 0;

    Scene() {
        PackagePtr pkg = animPackage();
        // 20 rooms of 99 clips, 5 of each room's playing: 20 + 1980 = 2,000 clips, 100 playing.
        for (int r = 0; r < 20; ++r) {
            ClipPtr room = Clip::create("room" + std::to_string(r));
            room->stop();
            stage.root()->addChild(room);
            for (int c = 0; c < 99; ++c) {
                ClipPtr clip = c < 5 ? Clip::fromSymbol(pkg, "anim") : Clip::create("c" + std::to_string(c));
                if (c >= 5) clip->stop();
                clip->setShape(RectDesc{0, 0, 10, 10});
                clip->setX(c * 8);
                room->addChild(clip);
                if (c == 0) clip->addEventListener(EventType::EnterFrame, "bench", [this](Event&) { ++enterFrames; });
                if (c == 10 || c == 11 || c == 12) movers.push_back(clip);
            }
        }
        // Timers of different periods, as clocks, delays and puzzles keep them.
        for (int i = 0; i < 50; ++i) loop.timers().setInterval(100 + 37 * i, [this] { ++timerFires; });
        for (int i = 0; i < 50; ++i) startTween(i);
    }
    void startTween(int i) {
        ClipPtr c = movers[i];
        double to = c->y() > 50 ? 0 : 100;
        loop.tweens().tween(c, TweenProp::Y, to, 0.5 + 0.01 * i, Ease::QuadOut, [this, i] {
            ++tweenDone;
            startTween(i);  // keep 50 running
        });
    }
};

void BM_Tick(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.clock.advance(42);
        scene.loop.tick();
    }
    state.counters["clips"] = 2000;
    state.counters["tweens"] = scene.loop.tweens().count();
    state.counters["timers"] = scene.loop.timers().count();
    state.counters["timerFires/tick"] = static_cast<double>(scene.timerFires) / state.iterations();
    state.counters["tweenEnds/tick"] = static_cast<double>(scene.tweenDone) / state.iterations();
    state.counters["enterFrames/tick"] = static_cast<double>(scene.enterFrames) / state.iterations();
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

// The tick's parts on the same scene, to see where the time goes.
enum Part { kTimers, kTweens, kTimelines, kEnterFrame };
void BM_TickPart(benchmark::State& state) {
    Scene scene;
    const auto part = static_cast<Part>(state.range(0));
    for (auto _ : state) {
        scene.clock.advance(42);
        switch (part) {
        case kTimers: scene.loop.timers().fire(); break;
        case kTweens: scene.loop.tweens().step(); break;
        case kTimelines: scene.stage.advanceTimelines(); break;
        case kEnterFrame: scene.stage.dispatchEnterFrame(); break;
        }
    }
    static const char* names[] = {"timers", "tweens", "timelines", "enterFrame"};
    state.SetLabel(names[part]);
}
BENCHMARK(BM_TickPart)->DenseRange(kTimers, kEnterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
