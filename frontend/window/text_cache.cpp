/*
 * Renders UTF-8 text with SDL_ttf and keeps the resulting textures for reuse. A request is turned
 * into a key; on a miss, font supplies the open font for that size and keep turns the rendered
 * surface into a texture. endFrame counts frames and lets sweep destroy images that have gone
 * unused. The textures handed out stay the cache's own and can disappear in endFrame, so callers
 * ask again each frame instead of storing them.
 */
#include "frontend/window/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace wm::frontend {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxFonts = 24;        // a tweened scale can ask for many sizes
constexpr size_t kMaxImages = 2048;
constexpr uint64_t kSweepEvery = 60;    // frames
constexpr uint64_t kKeepUnused = 120;   // frames an unused image stays

// 0xFF8000 becomes 255, 128, 0. Alpha is always full here; fading is left to whoever draws the
// texture.
SDL_Color colourOf(uint32_t rgb) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
}

int ttfAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

// Any failure here leaves problem_ set, and both getters then return empty images without touching
// SDL_ttf.
TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    if (TTF_Init() < 0) {
        problem_ = std::string("the text library could not start: ") + TTF_GetError();
        return;
    }
    ttfStarted_ = true;
    // With an error code a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontPath_, ec)) {
        problem_ = "font " + fontPath_ + " not found (install fonts-dejavu-core); text is not drawn";
        return;
    }
    // Opening one size now shows whether the file really is a usable font. It stays in fonts_ for
    // later use.
    if (!font(14)) problem_ = "font " + fontPath_ + " cannot be read: " + TTF_GetError() + "; text is not drawn";
}

// Fonts have to be closed before TTF_Quit, and the renderer must still exist because the textures
// belong to it.
TextCache::~TextCache() {
    for (auto& [key, e] : images_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // At the limit every open font is closed, not just the oldest, so a TTF_Font pointer must not
    // be held across another call to font.
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [size, f] : fonts_) TTF_CloseFont(f);  // textures made from them stay valid
        fonts_.clear();
    }
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (f) fonts_[pixelSize] = f;
    return f;
}

TextCache::Entry& TextCache::entryFor(const std::string& key) {
    auto& e = images_[key];
    // frame_ counts finished frames, so the one being painted is frame_ + 1. With frame_ at 7 an
    // image is stamped 8; endFrame then makes frame_ 8, and sweep(8) keeps it.
    e.lastUsed = frame_ + 1;
    return e;
}

// Takes over the surface and frees it, whether or not a texture could be made from it.
void TextCache::keep(Entry& e, SDL_Surface* drawn, bool opaque) {
    // A text that fails to render stays an empty image, so it is not retried every frame.
    if (!drawn) return;
    e.image.texture = SDL_CreateTextureFromSurface(renderer_, drawn);
    if (e.image.texture) {
        e.image.w = drawn->w;
        e.image.h = drawn->h;
        SDL_SetTextureBlendMode(e.image.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(drawn);
}

TextImage TextCache::get(const std::string& text, int pixelSize, uint32_t rgb, int wrapPixels, TextAlign align) {
    if (text.empty() || !problem_.empty()) return {};
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    bool wrap = wrapPixels > 0 || text.find('\n') != std::string::npos;
    // "Hi" at size 20 in colour 0x0000FF, left and unwrapped, is "20:255:-1:0:Hi". The text goes
    // last so that colons inside it cannot be mistaken for separators.
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(rgb) + ':' +
                      std::to_string(wrap ? std::max(0, wrapPixels) : -1) + ':' +
                      std::to_string(static_cast<int>(align)) + ':' + text;
    // Must be asked before entryFor, which inserts the key if it is missing.
    bool made = images_.count(key) != 0;
    Entry& entry = entryFor(key);
    if (made) return entry.image;
    TTF_Font* f = font(pixelSize);
    // The empty entry already exists, so the same request returns it without another attempt until
    // a sweep removes it.
    if (!f) return {};
    SDL_Color c = colourOf(rgb);
    // One line that fits is drawn tight, so it is aligned by its own width and blits fewer pixels.
    int lineW = 0;
    if (wrap && text.find('\n') == std::string::npos && TTF_SizeUTF8(f, text.c_str(), &lineW, nullptr) == 0 &&
        lineW <= wrapPixels)
        wrap = false;
    SDL_Surface* s = nullptr;
    if (wrap) {
        // Alignment is a setting of the shared font, so it is set again before each wrapped
        // render. A wrap width of 0 breaks only at newlines.
        TTF_SetFontWrappedAlign(f, ttfAlign(align));
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, static_cast<Uint32>(std::max(0, wrapPixels)));
    } else {
        s = TTF_RenderUTF8_Blended(f, text.c_str(), c);
    }
    keep(entry, s, false);
    return entry.image;
}

TextImage TextCache::getOnBackground(const std::string& text, int pixelSize, uint32_t rgb, uint32_t backgroundRgb) {
    if (text.empty() || !problem_.empty()) return {};
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The "on" stands where get's keys have a number, so the two kinds share images_ without
    // clashing.
    std::string key = std::to_string(pixelSize) + ':' + std::to_string(rgb) + ":on:" + std::to_string(backgroundRgb) +
                      ':' + text;
    bool made = images_.count(key) != 0;
    Entry& entry = entryFor(key);
    if (made) return entry.image;
    if (TTF_Font* f = font(pixelSize))
        keep(entry, TTF_RenderUTF8_Shaded(f, text.c_str(), colourOf(rgb), colourOf(backgroundRgb)), true);
    return entry.image;
}

void TextCache::sweep(uint64_t keepSince) {
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.lastUsed < keepSince) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::endFrame() {
    ++frame_;
    // At frame 180 this drops images last used before frame 60. As it runs only every 60 frames,
    // an image goes 121 to 180 frames after its last use. The second test keeps the unsigned
    // subtraction from going below zero.
    if (images_.size() > kMaxImages) sweep(frame_);  // keep only this frame's
    else if (frame_ % kSweepEvery == 0 && frame_ > kKeepUnused) sweep(frame_ - kKeepUnused);
}

}  // namespace wm::frontend
