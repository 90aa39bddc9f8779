/*
 * Turns transformed rectangles, line segments and textures into SDL draw calls in window pixels.
 * Callers map local geometry through onScreen or quadOf; upright quads then go to rectangle calls
 * and turned ones to SDL_RenderGeometry as triangles. The quad and image functions first drop work
 * that is fully transparent or whose bounds miss the output as PaintTarget last measured it.
 * PaintTarget also carries the software flag and a scratch list of strips that fillRects
 * overwrites. The renderer's draw blend mode and a texture's alpha outlive a call, so each path
 * sets the one it depends on just before drawing.
 */
#include "frontend/window/paint_shapes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/clip.h"

namespace wm::frontend {
namespace {

SDL_Vertex vertex(rt::Point p, Rgba c, float u = 0, float v = 0) {
    return {{static_cast<float>(p.x), static_cast<float>(p.y)}, {c.r, c.g, c.b, c.a}, {u, v}};
}

// Upright and not mirrored: the quad is a plain rectangle on screen.
bool upright(const Quad& q) {
    // Exact comparison: a quad turned by even a tiny angle takes the triangle path, and so does
    // one turned by 180 degrees. The strict tests also reject zero width or height, which
    // drawImage divides by.
    return q.p[0].y == q.p[1].y && q.p[1].x == q.p[2].x && q.p[2].y == q.p[3].y && q.p[3].x == q.p[0].x &&
           q.p[0].x < q.p[1].x && q.p[0].y < q.p[3].y;
}

SDL_FRect rectOf(const Quad& q) {
    return {static_cast<float>(q.p[0].x), static_cast<float>(q.p[0].y), static_cast<float>(q.p[1].x - q.p[0].x),
            static_cast<float>(q.p[3].y - q.p[0].y)};
}

// SDL's software fill writes rows of 16 pixels or more with streaming stores, which on small boxes
// is some thirty times slower than plain writes; narrower rows take the plain path. Rows as wide
// as the screen are the exception: one unbroken run streams well.
constexpr int kStripPixels = 15;

// Opaque colour is written, not blended: the software renderer fills several times faster so.
void useBlendFor(SDL_Renderer* r, uint8_t alpha) {
    SDL_SetRenderDrawBlendMode(r, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// For the rectangle and line calls, which read the renderer's draw colour. Geometry carries colour
// in its vertices and needs the blend mode alone.
void setColour(SDL_Renderer* r, Rgba c) {
    useBlendFor(r, c.a);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// A segment as a band of the given width, with square ends so that joined segments meet.
void pushSegment(std::vector<SDL_Vertex>& v, std::vector<int>& idx, rt::Point a, rt::Point b, double width, Rgba c) {
    // From (10,20) to (30,20) at width 4, h is 2 and the direction (1,0): the ends move out to x 8
    // and 32, and the corners are (8,22), (32,22), (32,18), (8,18).
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    double h = width / 2;
    // A segment of no length has no direction; taking (1,0) avoids dividing by zero and leaves a
    // square dot as wide as the stroke.
    double ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
    double nx = -uy * h, ny = ux * h;
    rt::Point a2{a.x - ux * h, a.y - uy * h}, b2{b.x + ux * h, b.y + uy * h};
    // Indices count from the vertices already present, so many segments can share one buffer: the
    // second one adds 4, 5, 6, 4, 6, 7.
    int base = static_cast<int>(v.size());
    v.push_back(vertex({a2.x + nx, a2.y + ny}, c));
    v.push_back(vertex({b2.x + nx, b2.y + ny}, c));
    v.push_back(vertex({b2.x - nx, b2.y - ny}, c));
    v.push_back(vertex({a2.x - nx, a2.y - ny}, c));
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
}

}  // namespace

// The colour is 0xRRGGBB, and bits above the low 24 are cut off by the casts. Alpha is clamped
// before scaling, so 0.5 becomes 128 and 1.7 becomes 255, while an infinite alpha counts as 0.
Rgba rgba(uint32_t rgb, double alpha) {
    if (!std::isfinite(alpha)) alpha = 0;  // a filter's NaN alpha shows nothing rather than garbage
    auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), a};
}

// Each axis is pulled in separately, so an edge that reaches far off screen may change its slope.
rt::Point onScreen(const rt::Matrix& m, rt::Point p) {
    rt::Point q = m.apply(p);
    // NaN is tested first because std::clamp would hand it back unchanged. Infinities end at plus
    // or minus kFar.
    auto pull = [](double v) { return std::isnan(v) ? -kFar : std::clamp(v, -kFar, kFar); };
    return {pull(q.x), pull(q.y)};
}

// The corner order is relied on elsewhere: upright and rectOf read sides by index, and drawImage
// pairs each corner with a texture corner.
Quad quadOf(const rt::Matrix& m, const rt::Rect& r) {
    return {{onScreen(m, {r.x, r.y}), onScreen(m, {r.x + r.w, r.y}), onScreen(m, {r.x + r.w, r.y + r.h}),
             onScreen(m, {r.x, r.y + r.h})}};
}

// Works for turned and mirrored quads too, where corner 0 need not be the top-left one on screen.
rt::Rect boundsOf(const Quad& q) {
    double l = q.p[0].x, t = q.p[0].y, rr = l, b = t;
    for (const auto& p : q.p) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        rr = std::max(rr, p.x);
        b = std::max(b, p.y);
    }
    return {l, t, rr - l, b - t};
}

PaintTarget::PaintTarget(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info;
    // The short circuit keeps info.flags from being read unless SDL filled it in. With a null
    // renderer, software stays false and measure sets the size to 0 by 0.
    software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    measure();
}

void PaintTarget::measure() {
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) < 0) width = height = 0;
}

bool PaintTarget::mayShow(const rt::Rect& b) const {
    // Inclusive on all four sides, so a box of no width, or one that just touches the edge, still
    // passes. Callers must cope with an empty visible part.
    return b.x <= width && b.y <= height && b.x + b.w >= 0 && b.y + b.h >= 0;
}

void fillRects(PaintTarget& t, const SDL_FRect* rects, int count, Rgba c) {
    if (c.a == 0 || count <= 0) return;
    SDL_Renderer* r = t.renderer;
    setColour(r, c);
    // Strips serve opaque software fills alone; other fills pass the caller's rectangles on
    // unrounded.
    if (!t.software || c.a != 255) {
        SDL_RenderFillRectsF(r, rects, count);
        return;
    }
    t.strips.clear();
    for (int i = 0; i < count; ++i) {
        const SDL_FRect& f = rects[i];
        // Both edges are rounded, not origin and size, so neighbours stay flush: 0.4 to 10.4 and
        // 10.4 to 20.4 become 0 to 10 and 10 to 20, with no gap or overlap.
        auto x0 = std::lround(f.x), x1 = std::lround(f.x + f.w), y0 = std::lround(f.y), y1 = std::lround(f.y + f.h);
        if (x0 <= 0 && x1 >= t.width) {
            // Whole rows (a room's back) stream out fast: memory is written in one run.
            t.strips.push_back({0, static_cast<float>(y0), static_cast<float>(t.width), static_cast<float>(y1 - y0)});
            continue;
        }
        // A box from x 100 to 140 becomes strips at 100, 115 and 130, the last one 10 wide. If
        // both edges round to the same x, no strip is added.
        for (long x = x0; x < x1; x += kStripPixels)
            t.strips.push_back({static_cast<float>(x), static_cast<float>(y0),
                                static_cast<float>(std::min<long>(kStripPixels, x1 - x)), static_cast<float>(y1 - y0)});
    }
    if (!t.strips.empty()) SDL_RenderFillRectsF(r, t.strips.data(), static_cast<int>(t.strips.size()));
}

void fillQuad(PaintTarget& t, const Quad& q, Rgba c) {
    if (c.a == 0 || !t.mayShow(boundsOf(q))) return;
    SDL_Renderer* r = t.renderer;
    if (upright(q)) {
        SDL_FRect f = rectOf(q);
        fillRects(t, &f, 1, c);
        return;
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    useBlendFor(r, c.a);
    SDL_Vertex v[4] = {vertex(q.p[0], c), vertex(q.p[1], c), vertex(q.p[2], c), vertex(q.p[3], c)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

void outlineQuad(PaintTarget& t, const Quad& q, Rgba c, double thickness) {
    if (c.a == 0 || !t.mayShow(boundsOf(q))) return;
    SDL_Renderer* r = t.renderer;
    if (thickness <= 1) {
        setColour(r, c);
        SDL_FPoint pts[5];
        // The fifth point wraps round to corner 0 and closes the outline.
        for (int i = 0; i < 5; ++i) pts[i] = {static_cast<float>(q.p[i % 4].x), static_cast<float>(q.p[i % 4].y)};
        SDL_RenderDrawLinesF(r, pts, 5);
        return;
    }
    if (upright(q)) {
        auto w = static_cast<float>(thickness), h = w / 2;
        SDL_FRect f = rectOf(q);
        // Top and bottom bands include the corners and the sides fit between them, so a
        // translucent outline does not blend twice there. A 100x50 box at (10,10) with thickness 4
        // gives bands at y 8 and 58, each 104 wide, and sides from y 12 to 58.
        SDL_FRect edges[4] = {{f.x - h, f.y - h, f.w + w, w},
                              {f.x - h, f.y + f.h - h, f.w + w, w},
                              {f.x - h, f.y + h, w, f.h - w},
                              {f.x + f.w - h, f.y + h, w, f.h - w}};
        fillRects(t, edges, 4, c);
        return;
    }
    useBlendFor(r, c.a);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    // Each edge's square ends reach past its corners by half the thickness, which fills the notch
    // where two turned edges meet.
    for (int i = 0; i < 4; ++i) pushSegment(v, idx, q.p[i], q.p[(i + 1) % 4], thickness, c);
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void fillBand(PaintTarget& t, const Quad& inner, const Quad& outer, Rgba innerColour, Rgba outerColour) {
    if ((innerColour.a == 0 && outerColour.a == 0) || !t.mayShow(boundsOf(outer))) return;
    SDL_Renderer* r = t.renderer;
    // Alpha runs from one colour to the other across the band, so blending is needed even when one
    // of them is opaque.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_Vertex v[8];
    for (int i = 0; i < 4; ++i) {
        // Vertices 0 to 3 are the inner corners, 4 to 7 the outer ones, and a corner's pair lies
        // four apart.
        v[i] = vertex(inner.p[i], innerColour);
        v[4 + i] = vertex(outer.p[i], outerColour);
    }
    int idx[24];
    for (int i = 0, k = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        // Two triangles per side: side 0 gives 0,4,5 and 0,5,1, and side 3 wraps back with 3,7,4
        // and 3,4,0.
        for (int n : {i, 4 + i, 4 + j, i, 4 + j, j}) idx[k++] = n;
    }
    SDL_RenderGeometry(r, nullptr, v, 8, idx, 24);
}

void drawSegments(PaintTarget& t, const rt::Matrix& m, const std::vector<rt::StrokeSegment>& segments,
                  double alpha) {
    if (segments.empty() || alpha <= 0) return;
    SDL_Renderer* r = t.renderer;
    // The square root of the area scale gives one width for both directions: a matrix stretching
    // by 2 and 8 widens strokes by 4.
    double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // One batch can mix opaque and translucent segments, so blending is on for all of it.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    v.reserve(segments.size() * 4);
    idx.reserve(segments.size() * 6);
    for (const auto& s : segments) {
        Rgba c = rgba(s.color, s.alpha * alpha);
        if (c.a == 0) continue;
        pushSegment(v, idx, onScreen(m, s.from), onScreen(m, s.to), std::max(1.0, s.width * scale), c);
    }
    if (!idx.empty())
        SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void drawImage(PaintTarget& t, SDL_Texture* texture, const Quad& q, uint8_t alpha) {
    if (!texture || alpha == 0 || !t.mayShow(boundsOf(q))) return;
    SDL_Renderer* r = t.renderer;
    if (upright(q)) {
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_FRect f = rectOf(q);
        const float right = f.x + f.w, bottom = f.y + f.h;
        if (f.x >= 0 && f.y >= 0 && right <= t.width && bottom <= t.height) {
            SDL_RenderCopyF(r, texture, nullptr, &f);
            return;
        }
        // Only the part on screen: the software renderer stretches an image that crosses the edge
        // in a scratch surface of its whole size, which for a big close-up is gigabytes.
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_FRect vis{std::max(f.x, 0.0f), std::max(f.y, 0.0f), 0, 0};
        vis.w = std::min(right, static_cast<float>(t.width)) - vis.x;
        vis.h = std::min(bottom, static_cast<float>(t.height)) - vis.y;
        // mayShow lets through an image that merely touches the edge; nothing of it is visible.
        if (vis.w <= 0 || vis.h <= 0) return;
        // Texture pixels per screen pixel. A 200 pixel wide texture drawn 400 wide at x -100 has
        // kx 0.5; with its right end on screen, vis.w is 300 and the source runs from 50 for 150
        // pixels.
        const double kx = tw / f.w, ky = th / f.h;
        SDL_Rect src{static_cast<int>((vis.x - f.x) * kx), static_cast<int>((vis.y - f.y) * ky), 0, 0};
        src.w = std::max(1, static_cast<int>(std::ceil(vis.w * kx)));
        src.h = std::max(1, static_cast<int>(std::ceil(vis.h * ky)));
        // Rounding the size up can reach past the texture's end, so it is trimmed. A failed size
        // query leaves 0 by 0 and ends at the check below.
        src.w = std::min(src.w, tw - src.x);
        src.h = std::min(src.h, th - src.y);
        if (src.w <= 0 || src.h <= 0) return;
        SDL_RenderCopyF(r, texture, &src, &vis);
        return;
    }
    // Geometry carries the alpha in its vertices; the texture's own must not apply it twice.
    SDL_SetTextureAlphaMod(texture, 255);
    // Vertex colour multiplies the texture, so white keeps its colours and only alpha takes
    // effect.
    Rgba white{255, 255, 255, alpha};
    SDL_Vertex v[4] = {vertex(q.p[0], white, 0, 0), vertex(q.p[1], white, 1, 0), vertex(q.p[2], white, 1, 1),
                       vertex(q.p[3], white, 0, 1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v, 4, idx, 6);
}

}  // namespace wm::frontend
