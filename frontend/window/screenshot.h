// Reads what a renderer has drawn (before it is presented) and writes it as a PNG file.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace wm::frontend {

// Empty, or the error naming what failed and where.
std::string saveRendererImage(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace wm::frontend
