// Draws the stage tree with our stand-in art: boxes, text fields, glows, stroke layers, and a
// bright outline on whatever takes the pointer. For developers it can caption each clip with its
// instance name and label; a player sees no internal names.
#pragma once

#include <cstdint>
#include <optional>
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
    std::vector<std::string> names;     // instance names of the clips drawn with a mark, in drawing order
    std::vector<std::string> captions;  // the caption texts drawn (none while captions are off)
    std::vector<std::string> texts;     // text field contents drawn
};

class StagePainter {
public:
    explicit StagePainter(SDL_Renderer* renderer, std::string fontPath = kDefaultFontPath);

    // Empty, or why text cannot be drawn (boxes still are).
    const std::string& textProblem() const { return text_.problem(); }

    // Captions of instance names and labels: off unless a developer asks for them.
    void setCaptions(bool on) { captions_ = on; }
    bool captions() const { return captions_; }

    // Clears the target and draws the stage stretched over the view's window size; does not present.
    void paint(const rt::Stage& stage, const StageView& view);
    // paint, but only when the picture differs from the one last painted (false: nothing drawn,
    // the target keeps what it had).
    bool paintIfChanged(const rt::Stage& stage, const StageView& view);
    const PaintReport& report() const { return report_; }

private:
    void drawClip(const rt::Clip& c, const rt::Matrix& parent, double parentAlpha, bool pointerBlocked,
                  bool isRoot = false);
    // The clip's own art, under its children: glows, box, strokes, text.
    void drawArt(const rt::Clip& c, const rt::Matrix& m, double alpha, const std::optional<rt::Rect>& own,
                 const std::optional<rt::Rect>& area);
    void drawGlows(const rt::Clip& c, const rt::Matrix& m, const rt::Rect& area, double alpha, bool inner);
    void drawText(const rt::Clip& c, const rt::Matrix& m, double alpha, bool hasBox);
    // The outline that tells what takes the pointer; returns the marked area on screen (none for
    // text fields, which their words name).
    std::optional<rt::Rect> drawMark(const rt::Clip& c, const rt::Matrix& m, double alpha, bool takes,
                                     const std::optional<rt::Rect>& own, const std::optional<rt::Rect>& area);
    // Over the clip's art and outline, under whatever is drawn after them.
    void drawCaption(const std::string& text, const rt::Rect& at, bool takes);

    PaintTarget target_;
    TextCache text_;
    StageView view_;
    bool captions_ = false;
    std::optional<uint64_t> painted_;  // the fingerprint of what the target shows
    PaintReport report_;
};

}  // namespace wm::frontend
