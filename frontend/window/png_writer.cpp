/*
 * Checks that the pixel buffer fits the given size, builds the whole PNG in memory, then writes it
 * to disk. The pixels are wrapped three times: into scanlines, into a zlib stream, and into a
 * chunk with length, type and checksum. Each wrapping is a fresh copy, so a large picture needs
 * several times its own size in memory.
 */
#include "frontend/window/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace wm::frontend {
namespace {

// The table is built once, on the first call. Inverting at both ends lets a caller pass an earlier
// result as crc to continue over more data.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Highest byte first, as PNG wants its integers: 258 becomes 0, 0, 1, 2.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers type and data but not the
    // length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::string writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying keeps large sizes from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
        return "cannot write " + file.string() + ": a " + std::to_string(width) + "x" + std::to_string(height) +
               " image needs " + std::to_string(std::max(0, width) * 4LL * std::max(0, height)) + " bytes, not " +
               std::to_string(rgba.size());
    // Scanlines with filter byte 0.
    std::vector<uint8_t> raw;
    raw.reserve((static_cast<size_t>(width) * 4 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + static_cast<ptrdiff_t>(y) * width * 4,
                   rgba.begin() + static_cast<ptrdiff_t>(y + 1) * width * 4);
    }
    // zlib stream of stored blocks.
    std::vector<uint8_t> z{0x78, 0x01};
    // Adler-32 of the scanlines, filter bytes included but block headers not. Reducing at each
    // step keeps both sums within 32 bits.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block's length has 16 bits, so 150000 bytes split into 65535, 65535 and 18930.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        // Bit 0 marks the final block and the zero type bits mean stored. The length follows low
        // byte first, then its complement.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n & 0xff));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xff));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(pos), raw.begin() + static_cast<ptrdiff_t>(pos + n));
        pos += n;
        if (last) break;
    }
    // High byte first, unlike the block lengths.
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    // Eight bits per channel, colour type 6 (RGBA), then standard compression and filtering, no
    // interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});

    // Written aside and renamed, so a reader never finds half a picture.
    auto tmp = file;
    // The same folder as the target, so the rename does not cross file systems.
    tmp += ".tmp";
    std::error_code ec;
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return "cannot write " + file.string() + ": its folder is missing or not writable";
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closed before the test, since buffered data may fail only when flushed.
        f.close();
        if (!f) {
            std::filesystem::remove(tmp, ec);
            return "cannot write " + file.string() + ": the disk refused the data";
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        // Copied first because the remove below overwrites ec.
        std::string why = ec.message();
        std::filesystem::remove(tmp, ec);
        return "cannot write " + file.string() + ": " + why;
    }
    return {};
}

}  // namespace wm::frontend
