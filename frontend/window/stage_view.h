// How the stage sits in the window: stretched to fill it in width and height independently.
#pragma once

#include "runtime/display/geometry.h"

namespace wm::frontend {

struct StageView {
    double stageW = 800, stageH = 480;
    int windowW = 800, windowH = 480;

    // A minimised window reports a size of 0: keep the scale finite so no point becomes inf or NaN.
    double sx() const { return windowW > 0 && stageW > 0 ? windowW / stageW : 1; }
    double sy() const { return windowH > 0 && stageH > 0 ? windowH / stageH : 1; }
    rt::Point toStage(double px, double py) const { return {px / sx(), py / sy()}; }
    rt::Point toWindow(rt::Point p) const { return {p.x * sx(), p.y * sy()}; }
    rt::Matrix matrix() const { return {sx(), 0, 0, sy(), 0, 0}; }
};

}  // namespace wm::frontend
