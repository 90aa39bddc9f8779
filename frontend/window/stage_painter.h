// Draws the stage tree with our stand-in art: boxes with their names and labels, text fields,
// glows, stroke layers, and a bright outline on whatever takes the pointer.
#pragma once

#include <string>
#include <vector>

#include "frontend/window/paint_shapes.h"
#include "frontend/window/stage_view.h"
#include "frontend/window/text_cache.h"

struct SDL_Renderer;

namespace wm::rt {
class Clip;
class Stage;
}  // namespace wm::rt

namespace wm::frontend {

// What the last paint put on screen, for tests and for a person reading a log.
struct PaintReport {
    std::vector<std::string> names;     // instance names captioned, in drawing order
    std::vector<std::string> captions;  // the caption texts themselves
    std::vector<std::string> texts;     // text field contents drawn
};

class StagePainter {
public:
    explicit StagePainter(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);

    // Empty, or why text cannot be drawn (boxes still are).
    const std::string& textProblem() const { return text_.problem(); }

    // Clears the target and draws the stage stretched over the view's window size; does not present.
    void paint(const rt::Stage& stage, const StageView& view);
    const PaintReport& report() const { return report_; }

private:
    struct Caption {
        std::string text;
        float x, y;
        bool takesPointer;
    };
    void drawClip(const rt::Clip& c, const rt::Matrix& parent, double parentAlpha, bool pointerBlocked,
                  bool isRoot = false);
    void drawGlows(const rt::Clip& c, const rt::Matrix& m, const rt::Rect& area, double alpha, bool inner);
    void drawText(const rt::Clip& c, const rt::Matrix& m, double alpha, bool hasBox);
    void drawCaptions();

    PaintTarget target_;
    TextCache text_;
    StageView view_;
    std::vector<Caption> captions_;
    PaintReport report_;
};

}  // namespace wm::frontend
