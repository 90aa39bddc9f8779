// Writes 8-bit RGBA pixels as a PNG file (uncompressed deflate blocks: small code, no library).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wm::frontend {

// rgba holds width*height*4 bytes, rows top first. Returns an empty string or the error.
std::string writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace wm::frontend
