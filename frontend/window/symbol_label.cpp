/*
 * Draws a symbol's label as a text image placed over the symbol's box. symbolLabel finds the words
 * through the clip's package, and drawSymbolLabel asks TextCache for them at their on-screen size,
 * then maps the image back into the clip's own units so that m can place it like any other shape.
 */
#include "frontend/window/symbol_label.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/clip.h"

namespace wm::frontend {

namespace {

constexpr int kMaxLabelPixels = 512;  // larger words are drawn at this size and stretched
constexpr double kGutter = 2;         // words keep this far inside the box

}  // namespace

const rt::TextDesc* symbolLabel(const rt::Clip& c) {
    const rt::PackagePtr& package = c.package();
    if (!package || c.symbolName().empty()) return nullptr;
    const rt::SymbolDesc* s = package->symbol(c.symbolName());
    return s && s->label ? &*s->label : nullptr;
}

void drawSymbolLabel(PaintTarget& target, TextCache& text, const rt::Clip& c, const rt::Matrix& m, double alpha) {
    const rt::TextDesc* label = symbolLabel(c);
    if (!label || label->text.empty() || label->size <= 0 || alpha <= 0) return;
    // rendered at the size they have on screen, so words on a scaled clip stay sharp
    const double wanted = label->size * std::hypot(m.c, m.d);
    // Written as a negation so that a NaN scale leaves here too. From 0.5 up lround gives at least
    // 1, so px never divides by zero below.
    if (!(wanted >= 0.5)) return;
    const int px = static_cast<int>(std::lround(std::min(wanted, static_cast<double>(kMaxLabelPixels))));
    // Clip units covered by one image pixel. Size 20 at scale 2 gives px 40 and 0.5; size 400 at
    // scale 2 wants 800, is held to 512 and gets about 0.78.
    const double perPixel = label->size / px;
    const std::optional<rt::RectDesc>& shape = c.shape();
    const rt::Rect box = shape ? rt::Rect{shape->x, shape->y, shape->w, shape->h} : rt::Rect{0, 0, 0, 0};
    TextAlign align = TextAlign::Center;
    if (label->align == "left") align = TextAlign::Left;
    if (label->align == "right") align = TextAlign::Right;
    // The wrap width is in image pixels: a box 100 wide at 0.5 per pixel leaves 96 / 0.5 = 192. It
    // is at least 1 because TextCache reads 0 as no wrapping.
    const int wrap = shape ? std::max(1, static_cast<int>((box.w - 2 * kGutter) / perPixel)) : 0;
    TextImage img = text.get(label->text, px, label->color, wrap, align);
    if (!img.texture) return;

    const double w = img.w * perPixel, h = img.h * perPixel;
    // Without a shape the box is a point at the origin, and the words are centred on it whatever
    // their align says.
    double x = box.x + (box.w - w) / 2;
    if (shape && align == TextAlign::Left) x = box.x + kGutter;
    if (shape && align == TextAlign::Right) x = box.x + box.w - kGutter - w;
    const double y = box.y + (box.h - h) / 2;
    drawImage(target, img.texture, quadOf(m, {x, y, w, h}), rgba(0, std::clamp(alpha, 0.0, 1.0)).a);
}

}  // namespace wm::frontend
