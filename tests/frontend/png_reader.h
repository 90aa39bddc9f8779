// A strict reader for the PNG files the window writes (8-bit RGBA, stored deflate blocks, no row
// filters): checks every CRC, the zlib frame and its checksum, and gives back the pixels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wm::frontend::test {

// Parses a PNG held wholly in memory, in three passes that each feed the next. The chunk walk
// checks CRCs, takes the size from IHDR and joins the IDAT bodies; the zlib pass unwraps stored
// blocks and checks their Adler-32; the last pass drops each row's filter byte and fills the
// pixels. The first failure sets the error and returns at once, so size fields may be filled while
// the pixels are not. Check the error before asking for a pixel, whose coordinates must lie inside
// the image.
struct PngImage {
    std::string error;  // empty when the file is sound
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::array<uint8_t, 4> pixel(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

inline uint32_t pngCrc(const uint8_t* p, size_t n) {
    uint32_t c = 0xffffffffu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
    }
    return ~c;
}

inline PngImage readPng(const std::filesystem::path& file) {
    PngImage img;
    std::ifstream f(file, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    auto be32 = [&](size_t at) {
        return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
    };
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file that can't be opened reads as empty and ends here too. The comma sets the error
    // first, then returns the image.
    if (d.size() < 8 || !std::equal(sig, sig + 8, d.begin())) return img.error = "no PNG signature", img;
    std::vector<uint8_t> z;
    bool sawEnd = false;
    for (size_t at = 8; at < d.size() && !sawEnd;) {
        if (at + 12 > d.size()) return img.error = "chunk cut short", img;
        uint32_t len = be32(at);
        if (at + 12 + len > d.size()) return img.error = "chunk cut short", img;
        std::string type(d.begin() + at + 4, d.begin() + at + 8);
        // The CRC covers the type and body but not the length field, hence the start at +4 and the
        // four extra bytes.
        if (pngCrc(&d[at + 4], len + 4) != be32(at + 8 + len)) return img.error = "bad CRC in " + type, img;
        const uint8_t* body = &d[at + 8];
        if (type == "IHDR") {
            if (len != 13) return img.error = "IHDR size", img;
            img.width = static_cast<int>(be32(at + 8));
            img.height = static_cast<int>(be32(at + 12));
            if (body[8] != 8 || body[9] != 6 || body[10] || body[11] || body[12])
                return img.error = "not plain 8-bit RGBA", img;
        } else if (type == "IDAT") {
            // One zlib stream may be split across IDAT chunks at any byte, so they are joined
            // before any of it is parsed.
            z.insert(z.end(), body, body + len);
        } else if (type == "IEND") {
            sawEnd = true;
        }
        at += 12 + len;
    }
    if (!sawEnd) return img.error = "no IEND", img;
    // The size stays 0 without an IHDR; a stored size of 2^31 or more turns negative and is
    // refused here as well.
    if (img.width <= 0 || img.height <= 0) return img.error = "no IHDR", img;
    // Six bytes are the two of the header plus the four of the checksum. Read as one big-endian
    // number the header must divide by 31: 0x78 0x01 is 30721, or 31 * 991.
    if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0f) != 8) return img.error = "bad zlib header", img;
    std::vector<uint8_t> raw;
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > z.size()) return img.error = "deflate cut short", img;
        last = z[at] & 1;
        if ((z[at] >> 1) != 0) return img.error = "not a stored block", img;
        uint16_t n = z[at + 1] | z[at + 2] << 8, nn = z[at + 3] | z[at + 4] << 8;
        // The complement is taken as an int, so it must be cut back to 16 bits before comparing: n
        // = 5 gives 0xfffa.
        if (static_cast<uint16_t>(~n) != nn) return img.error = "stored block length check", img;
        at += 5;
        if (at + n > z.size()) return img.error = "deflate cut short", img;
        raw.insert(raw.end(), z.begin() + at, z.begin() + at + n);
        at += n;
    }
    if (at + 4 != z.size()) return img.error = "zlib trailer", img;
    uint32_t a = 1, b = 0;
    // b must add the a just updated. A single byte 1 gives a = 2, b = 2.
    for (uint8_t v : raw) a = (a + v) % 65521, b = (b + a) % 65521;
    uint32_t adler = uint32_t(z[at]) << 24 | uint32_t(z[at + 1]) << 16 | uint32_t(z[at + 2]) << 8 | z[at + 3];
    if (adler != ((b << 16) | a)) return img.error = "bad Adler-32", img;
    const size_t row = static_cast<size_t>(img.width) * 4;
    // Each row carries one filter byte before its pixels, so a 3 by 1 image needs 13 bytes.
    if (raw.size() != (row + 1) * img.height) return img.error = "wrong amount of pixel data", img;
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* r = &raw[y * (row + 1)];
        if (r[0] != 0) return img.error = "row filter", img;
        img.rgba.insert(img.rgba.end(), r + 1, r + 1 + row);
    }
    return img;
}

}  // namespace wm::frontend::test
