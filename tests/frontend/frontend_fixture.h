// Small stages and read-back targets for the window tests: no display needed.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/display/clip.h"
#include "runtime/package/symbol.h"

namespace wm::frontend::test {

// SDL reads the driver when video starts, so this must run before any window opens.
inline void useOffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

struct Pixel {
    int r, g, b;
};

// A software renderer drawing into memory, and a way to look at what it drew.
struct MemoryTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    MemoryTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~MemoryTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Pixel at(int x, int y) {
        SDL_RenderFlush(renderer);
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }
};

// One package of boxes the tests place as they need.
inline std::shared_ptr<rt::Package> boxPackage() {
    auto pkg = std::make_shared<rt::Package>();
    pkg->file = "window-fixture.json";
    auto add = [&](const std::string& name, int frames, uint32_t color) -> rt::SymbolDesc& {
        rt::SymbolDesc& s = pkg->symbols[name];
        s.name = name;
        s.frames = frames;
        s.shape = rt::RectDesc{0, 0, 40, 40};
        s.color = color;
        return s;
    };
    add("Red", 1, 0xff0000);
    add("Blue", 1, 0x0000ff);
    add("Slot", 6, 0x00ff00);
    rt::SymbolDesc& door = add("Door", 3, 0x808000);
    door.labels = {{"Shut", 1}, {"Open", 2}};
    rt::SymbolDesc& text = pkg->symbols["Words"];
    text.name = "Words";
    text.text = rt::TextDesc{"Hello", 20, 0xffffff, "left"};
    return pkg;
}

inline rt::ClipPtr place(const rt::ClipPtr& parent, const rt::PackagePtr& pkg, const std::string& symbol,
                         const std::string& name, double x, double y) {
    rt::ClipPtr c = rt::Clip::fromSymbol(pkg, symbol);
    c->setName(name);
    c->stop();
    c->setX(x);
    c->setY(y);
    parent->addChild(c);
    return c;
}

}  // namespace wm::frontend::test
