#include "frontend/window/stage_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "frontend/window/clip_marks.h"
#include "frontend/window/paint_shapes.h"
#include "frontend/window/stage_fingerprint.h"
#include "frontend/window/symbol_label.h"
#include "runtime/display/stage.h"

namespace wm::frontend {
namespace {

constexpr Rgba kBackground{32, 36, 40, 255};
constexpr uint32_t kPointerOutline = 0xffd21f;  // bright amber: takes the pointer
constexpr double kPointerOutlineWidth = 3;
constexpr uint32_t kPlainOutline = 0x7a7a7a;    // thin grey: art only
constexpr int kCaptionSize = 11;
constexpr uint32_t kCaptionColour = 0xffffff;
constexpr uint32_t kCaptionBack = 0x101214;
constexpr uint32_t kPointerCaptionBack = 0x6b4f00;
constexpr double kTextGutter = 2;               // a field's text sits this far inside its box
constexpr int kMaxTextPixels = 512;             // larger text is drawn at this size and stretched

// The clip's own area in its own space: its box, or for a text field without one, a box sized
// from its text (the same estimate the runtime hit-tests with).
std::optional<rt::Rect> ownArea(const rt::Clip& c) {
    if (const auto& s = c.shape()) {
        if (s->w > 0 && s->h > 0) return rt::Rect{s->x, s->y, s->w, s->h};
        return std::nullopt;
    }
    if (const auto& t = c.textDesc()) {
        double chars = std::max<size_t>(1, t->text.size());
        return rt::Rect{0, 0, chars * t->size * 0.6, t->size * 1.25};
    }
    return std::nullopt;
}

TextAlign alignOf(const std::string& a) {
    if (a == "center") return TextAlign::Center;
    if (a == "right") return TextAlign::Right;
    return TextAlign::Left;
}

}  // namespace

StagePainter::StagePainter(SDL_Renderer* renderer, std::string fontPath)
    : target_(renderer), text_(renderer, std::move(fontPath)) {}

void StagePainter::paint(const rt::Stage& stage, const StageView& view) {
    view_ = view;
    report_.names.clear();
    report_.captions.clear();
    report_.texts.clear();
    target_.measure();
    SDL_SetRenderDrawColor(target_.renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(target_.renderer);
    drawClip(*stage.root(), view.matrix(), 1, false, true);
    text_.endFrame();
    painted_ = stageFingerprint(stage, view, captions_);
}

bool StagePainter::paintIfChanged(const rt::Stage& stage, const StageView& view) {
    if (painted_ && *painted_ == stageFingerprint(stage, view, captions_)) return false;
    paint(stage, view);
    return true;
}

void StagePainter::drawClip(const rt::Clip& c, const rt::Matrix& parent, double parentAlpha, bool pointerBlocked,
                            bool isRoot) {
    if (!c.visible()) return;
    const rt::Matrix m = parent * c.localMatrix();
    // A position or scale that became NaN or infinite has no place on screen, nor has its subtree.
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    const double rawAlpha = parentAlpha * c.alpha();
    const double alpha = std::isfinite(rawAlpha) ? std::clamp(rawAlpha, 0.0, 1.0) : 0.0;
    // The stage's own listeners (a drag's release, say) would outline the whole screen.
    const bool takes = !isRoot && takesPointer(c, pointerBlocked);
    const std::optional<rt::Rect> own = ownArea(c);

    // A container is outlined by what it holds when it takes the pointer or glows.
    std::optional<rt::Rect> area = own;
    if (!area && (takes || !c.filters().empty())) {
        rt::Rect b = c.localBounds();
        if (!b.empty()) area = b;
    }

    drawArt(c, m, alpha, own, area);
    // The caption is painted on the clip as its art is: what is drawn over the clip later (its
    // children, a menu, a popup) covers its name too, and a dial's name is not hidden under the
    // name of the lock that holds it.
    if (const std::optional<rt::Rect> marked = drawMark(c, m, alpha, takes, own, area); marked && captions_)
        if (std::string caption = captionOf(c); !caption.empty()) drawCaption(caption, *marked, takes);

    const bool blockChildren = pointerBlocked || !c.mouseChildren();
    for (const auto& child : c.children()) drawClip(*child, m, alpha, blockChildren);
}

void StagePainter::drawArt(const rt::Clip& c, const rt::Matrix& m, double alpha, const std::optional<rt::Rect>& own,
                           const std::optional<rt::Rect>& area) {
    if (area && alpha > 0) {
        drawGlows(c, m, *area, alpha, false);
        if (own && !c.isText()) fillQuad(target_, quadOf(m, *own), rgba(c.color(), alpha));
        drawGlows(c, m, *area, alpha, true);
    }
    drawSegments(target_, m, c.graphics().segments(), alpha);
    if (c.isText() && alpha > 0) drawText(c, m, alpha, c.shape().has_value());
    drawSymbolLabel(target_, text_, c, m, alpha);
}

std::optional<rt::Rect> StagePainter::drawMark(const rt::Clip& c, const rt::Matrix& m, double alpha, bool takes,
                                               const std::optional<rt::Rect>& own,
                                               const std::optional<rt::Rect>& area) {
    // Hotspots are often invisible (alpha 0) yet take taps: they still show their outline.
    const double markAlpha = takes ? 1.0 : alpha;
    if (!area || markAlpha <= 0 || !(own || takes)) return std::nullopt;
    Quad q = quadOf(m, *area);
    if (takes)
        outlineQuad(target_, q, rgba(kPointerOutline, 1), kPointerOutlineWidth);
    else if (!c.isText())
        outlineQuad(target_, q, rgba(kPlainOutline, markAlpha), 1);
    if (c.isText()) return std::nullopt;
    if (!c.name().empty()) report_.names.push_back(c.name());
    return boundsOf(q);
}

void StagePainter::drawGlows(const rt::Clip& c, const rt::Matrix& m, const rt::Rect& area, double alpha, bool inner) {
    // A local unit's length on screen along x and y: blur is in stage pixels, so it is converted.
    const double ux = std::hypot(m.a, m.b), uy = std::hypot(m.c, m.d);
    if (ux <= 0 || uy <= 0) return;
    for (const auto& g : c.filters()) {
        if (g.inner != inner) continue;
        double ex = std::max(0.0, g.blurX) * view_.sx() / ux, ey = std::max(0.0, g.blurY) * view_.sy() / uy;
        if (!std::isfinite(ex) || !std::isfinite(ey) || (ex <= 0 && ey <= 0)) continue;
        Rgba edge = rgba(g.color, std::clamp(g.alpha * g.strength / 2, 0.0, 1.0) * alpha);
        Rgba fade = edge;
        fade.a = 0;
        if (inner) {
            ex = std::min(ex, area.w / 2);
            ey = std::min(ey, area.h / 2);
            rt::Rect in{area.x + ex, area.y + ey, area.w - 2 * ex, area.h - 2 * ey};
            fillBand(target_, quadOf(m, in), quadOf(m, area), fade, edge);
        } else {
            rt::Rect out{area.x - ex, area.y - ey, area.w + 2 * ex, area.h + 2 * ey};
            fillBand(target_, quadOf(m, area), quadOf(m, out), edge, fade);
        }
    }
}

void StagePainter::drawText(const rt::Clip& c, const rt::Matrix& m, double alpha, bool hasBox) {
    const rt::TextDesc& t = *c.textDesc();
    if (t.text.empty() || t.size <= 0) return;
    report_.texts.push_back(t.text);
    // Glyphs are rendered at their size on screen, so stretched text stays sharp.
    const double uy = std::hypot(m.c, m.d);
    const double wanted = t.size * uy;
    if (!(wanted >= 0.5)) return;  // too small to read (or not a number)
    const int px = static_cast<int>(std::lround(std::min(wanted, static_cast<double>(kMaxTextPixels))));
    const double perPixel = t.size / px;  // local units per texture pixel
    const TextAlign align = alignOf(t.align);
    rt::Rect box = *ownArea(c);
    int wrap = 0;
    // Clamped while still a double: a tiny size on a huge scale gives a wrap past any int.
    if (hasBox) wrap = static_cast<int>(std::max(1.0, std::min((box.w - 2 * kTextGutter) / perPixel, 1e6)));
    TextImage img = text_.get(t.text, px, t.color, wrap, align);
    if (!img.texture) return;

    const double w = img.w * perPixel, h = img.h * perPixel;
    double x = box.x, y = box.y;
    if (hasBox) {
        y += kTextGutter;
        if (align == TextAlign::Center) x += (box.w - w) / 2;
        else if (align == TextAlign::Right) x += box.w - kTextGutter - w;
        else x += kTextGutter;
    }
    drawImage(target_, img.texture, quadOf(m, {x, y, w, h}), rgba(0, alpha).a);
}

void StagePainter::drawCaption(const std::string& text, const rt::Rect& at, bool takes) {
    report_.captions.push_back(text);
    // In window pixels, whatever the clip's scale, so every name stays readable; on a solid back:
    // blending costs the software renderer dearly.
    TextImage img = text_.getOnBackground(text, kCaptionSize, kCaptionColour, takes ? kPointerCaptionBack : kCaptionBack);
    if (!img.texture) return;
    double x = std::floor(at.x) + 2, y = std::floor(at.y) + 2;
    drawImage(target_, img.texture, quadOf(rt::Matrix{}, {x, y, static_cast<double>(img.w), static_cast<double>(img.h)}),
              255);
}

}  // namespace wm::frontend
