// Text drawn once into textures and kept while it is in use, so a still screen renders no glyphs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace wm::frontend {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

enum class TextAlign { Left, Center, Right };

struct TextImage {
    SDL_Texture* texture = nullptr;  // owned by the cache; null when there is nothing to draw
    int w = 0, h = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Empty when text can be drawn, else why not (the font is missing, say).
    const std::string& problem() const { return problem_; }

    // text in UTF-8 at pixelSize, colour 0xRRGGBB. wrapPixels > 0 breaks lines at that width, the
    // lines aligned by align; text with newlines always breaks there.
    TextImage get(const std::string& text, int pixelSize, uint32_t rgb, int wrapPixels = 0,
                  TextAlign align = TextAlign::Left);
    // One line on a solid background colour: an opaque image, the cheapest kind to draw.
    TextImage getOnBackground(const std::string& text, int pixelSize, uint32_t rgb, uint32_t backgroundRgb);

    // Called once per painted frame: forgets the images that have not been used for a while.
    void endFrame();
    size_t size() const { return images_.size(); }

private:
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixelSize);
    Entry& entryFor(const std::string& key);
    void keep(Entry& e, SDL_Surface* drawn, bool opaque);
    void sweep(uint64_t keepSince);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::string problem_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> images_;
    uint64_t frame_ = 0;
};

}  // namespace wm::frontend
