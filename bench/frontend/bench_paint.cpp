// One frame of a busy play screen drawn by the software renderer into memory: a room, ~300 named
// clips (a third of them tappable), an inventory row, 30 text fields and a few glows. Target: 4 ms.
// And the same screen standing still, which the window only checks for change: target 0.1 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/window/stage_painter.h"
#include "runtime/display/stage.h"

namespace {

using namespace wm;

// The box helper hands back the entry stored in the package, so a caller can go on filling it in,
// as the door does with its labels. Frames count from 1: "shut", "open" and "gone" sit on frames 1
// to 3, the same numbers buildPlayScreen passes to gotoAndStop.
rt::PackagePtr makePackage() {
    auto pkg = std::make_shared<rt::Package>();
    auto box = [&](const std::string& name, double w, double h, uint32_t color, int frames = 1) -> rt::SymbolDesc& {
        rt::SymbolDesc& s = pkg->symbols[name];
        s.name = name;
        s.frames = frames;
        s.shape = rt::RectDesc{0, 0, w, h};
        s.color = color;
        return s;
    };
    box("Room", 800, 400, 0x5a4a3a);
    box("Prop", 48, 36, 0x9a7a5a);
    box("Small", 22, 18, 0x7a9a5a);
    rt::SymbolDesc& door = box("Door", 70, 120, 0x6a3a2a, 3);
    door.labels = {{"shut", 1}, {"open", 2}, {"gone", 3}};
    // Twelve frames cover the ten slots, which buildPlayScreen sends to frames 1 to 10.
    box("Slot", 64, 64, 0x303a44, 12);
    rt::SymbolDesc& text = pkg->symbols["Note"];
    text.name = "Note";
    text.shape = rt::RectDesc{0, 0, 120, 20};
    text.text = rt::TextDesc{"", 14, 0xffffff, "left"};
    return pkg;
}

// The clip is stopped before it joins its parent, so a symbol with several frames holds the one
// its caller picks. The clip is returned for further dressing: listeners, rotation, filters or
// text.
rt::ClipPtr add(const rt::ClipPtr& parent, const rt::PackagePtr& pkg, const std::string& symbol,
                const std::string& name, double x, double y) {
    rt::ClipPtr c = rt::Clip::fromSymbol(pkg, symbol);
    c->setName(name);
    c->stop();
    c->setX(x);
    c->setY(y);
    parent->addChild(c);
    return c;
}

void buildPlayScreen(rt::Stage& stage, const rt::PackagePtr& pkg) {
    auto noop = [](rt::Event&) {};
    auto room = add(stage.root(), pkg, "Room", "room3", 0, 0);
    // Every third clip is a tappable Prop, 87 of the 260. The products scatter the clips the same
    // way on each run: i = 21 gives x = 777 % 760 = 17 and y = 1113 % 370 = 3. As 37 and 760 share
    // no factor, no two of them get the same x.
    for (int i = 0; i < 260; ++i) {
        auto c = add(room, pkg, i % 3 ? "Small" : "Prop", "thing" + std::to_string(i), (i * 37) % 760,
                     (i * 53) % 370);
        if (i % 3 == 0) c->addEventListener(rt::EventType::Click, "tap", noop);
        if (i % 17 == 0) c->setRotation(15);
        if (i % 11 == 0) c->setAlpha(0.6);
    }
    for (int i = 0; i < 4; ++i) {
        auto d = add(room, pkg, "Door", "door" + std::to_string(i), 40 + i * 190, 150);
        // The four doors stand on frames 1, 2, 3 and again 1, so each door state is painted; the
        // last glow argument is true for doors 1 and 3.
        d->gotoAndStop(1 + i % 3);
        d->setButtonMode(true);
        d->filters().push_back(rt::GlowFilter{0xffff66, 1, 8, 8, 2, 1, i % 2 == 1});
    }
    auto bar = rt::Clip::create("inventory");
    // The bar starts below the room, which is 400 high. A slot's bottom edge is at 408 + 4 + 64 =
    // 476, still inside the stage's 480.
    bar->setY(408);
    stage.root()->addChild(bar);
    for (int i = 0; i < 10; ++i) {
        auto s = add(bar, pkg, "Slot", "slot" + std::to_string(i), 8 + i * 72, 4);
        s->gotoAndStop(1 + i);
        s->addEventListener(rt::EventType::MouseDown, "pick", noop);
    }
    for (int i = 0; i < 30; ++i) {
        // Six columns and five rows: note 29 lands in column 5, row 4, at x = 650, y = 20 + 4 * 70
        // = 300.
        auto t = add(room, pkg, "Note", "note" + std::to_string(i), (i % 6) * 130, 20 + (i / 6) * 70);
        t->setText("clue " + std::to_string(i * 7));
    }
    auto line = rt::Clip::create("line");
    room->addChild(line);
    line->graphics().lineStyle(3, 0xff0000);
    line->graphics().moveTo(100, 300);
    // A zigzag: odd points lie at y = 340 and even ones at 300, ending at (580, 300).
    for (int i = 1; i <= 8; ++i) line->graphics().lineTo(100 + i * 60, 300 + (i % 2) * 40);
}

void paintFrames(benchmark::State& state, int w, int h) {
    // The format a window's framebuffer has on the usual desktops.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer draws into the surface's pixels, so it is destroyed before the surface is
    // freed. The inner block ends the painter's life earlier still, while its renderer exists.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        rt::Stage stage(800, 480);
        buildPlayScreen(stage, makePackage());
        frontend::StagePainter painter(renderer);
        const frontend::StageView view{800, 480, w, h};
        painter.paint(stage, view);  // text drawn once, as a running game has it cached
        SDL_RenderFlush(renderer);
        for (auto _ : state) {
            painter.paint(stage, view);
            // SDL may queue draw calls; without the flush the loop could time the queueing and not
            // the drawing.
            SDL_RenderFlush(renderer);
        }
        state.counters["clips"] = static_cast<double>(painter.report().names.size());
        state.SetLabel("target <= 4 ms");
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_PaintPlayScreen(benchmark::State& state) { paintFrames(state, 800, 480); }
BENCHMARK(BM_PaintPlayScreen)->Unit(benchmark::kMillisecond);

// The scale differs by axis: 1280 / 800 = 1.6 across, 720 / 480 = 1.5 down.
void BM_PaintPlayScreenStretched(benchmark::State& state) { paintFrames(state, 1280, 720); }
BENCHMARK(BM_PaintPlayScreenStretched)->Unit(benchmark::kMillisecond);

// What an idle frame costs the window: the check that finds nothing changed, and no drawing.
void BM_StillPlayScreen(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        rt::Stage stage(800, 480);
        buildPlayScreen(stage, makePackage());
        frontend::StagePainter painter(renderer);
        const frontend::StageView view{800, 480, 800, 480};
        // One full paint comes first, so that the timed calls meet a screen that has already been
        // drawn.
        painter.paint(stage, view);
        int painted = 0;
        // Adds up the answers of paintIfChanged; a "painted" counter above zero shows that the
        // still screen was drawn again during the timing.
        for (auto _ : state) painted += painter.paintIfChanged(stage, view);
        state.counters["painted"] = painted;
        state.SetLabel("target <= 0.1 ms");
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_StillPlayScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
