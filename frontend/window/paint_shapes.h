// Drawing primitives in window pixels: filled and outlined quads, glow bands, strokes, images.
// Axis-aligned quads take the renderer's rectangle calls, which the software renderer does fastest.
#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/display/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace wm::rt {
struct StrokeSegment;
}

namespace wm::frontend {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};
Rgba rgba(uint32_t rgb, double alpha);

// Corners clockwise from the top-left of the untransformed rectangle.
struct Quad {
    std::array<rt::Point, 4> p;
};
// Points far off screen are pulled in to this distance: the renderers turn coordinates into
// integers, and a tween run wild must not overflow them.
inline constexpr double kFar = 100000;
rt::Point onScreen(const rt::Matrix& m, rt::Point local);
Quad quadOf(const rt::Matrix& m, const rt::Rect& local);
rt::Rect boundsOf(const Quad& q);

// The renderer drawn on, and whether it is SDL's software one, whose fills need care.
struct PaintTarget {
    explicit PaintTarget(SDL_Renderer* r);
    void measure();                          // reads the output size again (the window resized)
    bool mayShow(const rt::Rect& b) const;   // b, in pixels, touches the output
    SDL_Renderer* renderer;
    bool software = false;
    int width = 0, height = 0;
    std::vector<SDL_FRect> strips;  // reused from call to call
};

void fillRects(PaintTarget& t, const SDL_FRect* rects, int count, Rgba c);
void fillQuad(PaintTarget& t, const Quad& q, Rgba c);
// thickness in pixels, centred on the edges.
void outlineQuad(PaintTarget& t, const Quad& q, Rgba c, double thickness);
// The ring between inner and outer, shaded from innerColour to outerColour (a glow).
void fillBand(PaintTarget& t, const Quad& inner, const Quad& outer, Rgba innerColour, Rgba outerColour);
// Segments in the space m maps from; widths scale with m, never thinner than a pixel.
void drawSegments(PaintTarget& t, const rt::Matrix& m, const std::vector<rt::StrokeSegment>& segments,
                  double alpha);
// The whole texture stretched over q.
void drawImage(PaintTarget& t, SDL_Texture* texture, const Quad& q, uint8_t alpha);

}  // namespace wm::frontend
