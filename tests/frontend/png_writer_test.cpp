// The PNG writer: exact pixels back through a strict reader, and refusals that name the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "frontend/window/png_writer.h"
#include "tests/frontend/png_reader.h"

namespace wm::frontend {
namespace {

std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("wm-png-" + std::to_string(::getpid()) + "-" + name);
}

TEST(PngWriter, PixelsComeBackExactlyAcrossSeveralDeflateBlocks) {
    // 3 by 1 and a size whose rows span several 64 KiB stored blocks.
    for (auto [w, h] : {std::pair{3, 1}, std::pair{301, 97}}) {
        SCOPED_TRACE(w);
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 5);
        auto file = tempFile("round.png");
        ASSERT_EQ(writePng(file, w, h, rgba), "");
        test::PngImage img = test::readPng(file);
        std::filesystem::remove(file);
        ASSERT_EQ(img.error, "");
        EXPECT_EQ(img.width, w);
        EXPECT_EQ(img.height, h);
        EXPECT_EQ(img.rgba, rgba);
    }
}

TEST(PngWriter, RefusesPixelsThatDoNotFitTheSize) {
    auto file = tempFile("bad.png");
    struct Case {
        int w, h;
        size_t bytes;
    };
    for (const Case& c : {Case{2, 2, 15}, Case{0, 4, 0}, Case{-1, 4, 16}}) {
        std::string err = writePng(file, c.w, c.h, std::vector<uint8_t>(c.bytes));
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
}  // namespace wm::frontend
