#include "frontend/window/screenshot.h"

#include <SDL.h>

#include <vector>

#include "frontend/window/png_writer.h"

namespace wm::frontend {

std::string saveRendererImage(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) < 0 || w <= 0 || h <= 0)
        return "screenshot " + file.string() + ": the window has no size to read";
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) < 0)
        return "screenshot " + file.string() + ": cannot read the window's pixels: " + SDL_GetError();
    // The window is opaque; what a renderer leaves in its alpha channel is not a picture's alpha.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (auto err = writePng(file, w, h, rgba); !err.empty()) return "screenshot: " + err;
    return {};
}

}  // namespace wm::frontend
