// Clip: a node of the display tree with a timeline of frames, labels, timeline children and frame
// scripts. See docs/runtime.md for the ordering rules this class keeps.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/geometry.h"
#include "runtime/package/symbol.h"

namespace wm::rt {

class Clip;
class Stage;
using ClipPtr = std::shared_ptr<Clip>;
using WeakClip = std::weak_ptr<Clip>;

enum class EventType { MouseDown, MouseUp, Click, PointerMove, PointerLeave, EnterFrame, Removed };

struct Event {
    EventType type;
    ClipPtr target;         // innermost object that took the pointer (or the clip itself)
    ClipPtr currentTarget;  // the clip whose listener runs
    Point stage;            // pointer position in stage space (pointer events)
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;
using FrameScript = std::function<void()>;

struct GlowFilter {
    uint32_t color = 0xffffff;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
};

// The stroke layer of a clip: straight segments in the clip's own space.
struct StrokeSegment {
    Point from, to;
    double width;
    uint32_t color;
    double alpha;
};

class Graphics {
public:
    void lineStyle(double width, uint32_t color = 0x000000, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void clear();
    const std::vector<StrokeSegment>& segments() const { return segments_; }

private:
    std::vector<StrokeSegment> segments_;
    Point pen_;
    double width_ = 1;
    uint32_t color_ = 0;
    double alpha_ = 1;
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    // A clip of no symbol: one frame, no shape (a plain container).
    static ClipPtr create(const std::string& name = {});
    // A clip instantiated from a package symbol, its frame-1 children built. Runs the class binder
    // registered for the symbol's name (display/class_registry.h), then frame 1's script.
    static ClipPtr fromSymbol(PackagePtr package, const std::string& symbol);

    virtual ~Clip();

    // --- identity
    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& symbolName() const;  // empty for code-made clips
    const PackagePtr& package() const { return package_; }

    // --- timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    const std::vector<LabelDesc>& labels() const;  // clip order
    std::string currentLabel() const;              // last label at or before the current frame, or ""
    std::optional<int> frameOf(const std::string& label) const;
    bool hasLabel(const std::string& label) const { return frameOf(label).has_value(); }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);  // unknown label: logged, nothing happens
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();  // no wrap at the end
    void prevFrame();  // no wrap at the start

    // One script per frame; binding again replaces it, an empty function clears it.
    void addFrameScript(int frame, FrameScript script);
    void addFrameScript(const std::string& label, FrameScript script);
    void clearFrameScripts();  // every frame's

    // --- children
    int numChildren() const { return static_cast<int>(children_.size()); }
    ClipPtr childAt(int index) const;
    const std::vector<ClipPtr>& children() const { return children_; }  // bottom first
    ClipPtr child(const std::string& name) const;         // present children only; null when absent
    ClipPtr find(const std::string& slashPath) const;    // "a/b/c" through named children
    int childIndex(const Clip* c) const;                  // -1 when not a child
    void addChild(const ClipPtr& c);                      // on top; takes it out of timeline control
    void addChildAt(const ClipPtr& c, int index);
    void removeChild(const ClipPtr& c);
    void setChildIndex(const ClipPtr& c, int index);
    void removeFromParent();

    Clip* parent() const { return parent_; }
    ClipPtr parentPtr() const;
    Clip* root();                 // topmost ancestor
    Stage* stage() const { return stage_; }  // the stage when on it, else null
    bool onStage() const { return stage_ != nullptr; }

    // --- display properties
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { if (v != x_) { x_ = v; movedInParent(); } }
    void setY(double v) { if (v != y_) { y_ = v; movedInParent(); } }
    void setScaleX(double v) { if (v != scaleX_) { scaleX_ = v; movedInParent(); } }
    void setScaleY(double v) { if (v != scaleY_) { scaleY_ = v; movedInParent(); } }
    void setRotation(double degrees);  // normalised to (-180, 180]
    void setAlpha(double v) { alpha_ = v; }
    void setVisible(bool v) { if (v != visible_) { visible_ = v; movedInParent(); } }

    double width() const;   // of the bounds in the parent's space
    double height() const;
    void setWidth(double w);   // changes scaleX
    void setHeight(double h);  // changes scaleY

    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    bool buttonMode() const { return buttonMode_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    void setButtonMode(bool v) { buttonMode_ = v; }

    std::vector<GlowFilter>& filters() { return filters_; }
    const std::vector<GlowFilter>& filters() const { return filters_; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // Text fields (clips whose symbol is a text field, or any clip given text by code).
    bool isText() const { return text_.has_value(); }
    std::string text() const { return text_ ? text_->text : std::string(); }
    void setText(const std::string& t);
    const std::optional<TextDesc>& textDesc() const { return text_; }

    // Own drawn box in local space, if any, and its fill colour.
    const std::optional<RectDesc>& shape() const { return shape_; }
    void setShape(std::optional<RectDesc> r) { shape_ = r; boundsChanged(); }
    uint32_t color() const { return color_; }

    // --- space
    Matrix localMatrix() const;
    Matrix stageMatrix() const;                 // local to stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    Rect localBounds() const;                   // own shape, text and visible children, local space
    Rect stageBounds() const;                   // axis-aligned, stage space
    bool hitTestObject(const Clip& other) const;  // stage-space bounding rectangles overlap
    bool hitTestPoint(Point stagePoint) const;    // inside stage bounds

    // --- events
    // A listener is known by its owner (the object whose handler it is) and its key: adding the
    // same owner's key for the same type again adds nothing, while another owner's handler of the
    // same key is a listener of its own. The forms without an owner stand for one shared owner,
    // for code whose key alone names its handler.
    void addEventListener(EventType type, const void* owner, const std::string& key, Listener fn);
    void removeEventListener(EventType type, const void* owner, const std::string& key);
    bool hasEventListener(EventType type, const void* owner, const std::string& key) const;
    void addEventListener(EventType type, const std::string& key, Listener fn) {
        addEventListener(type, nullptr, key, std::move(fn));
    }
    void removeEventListener(EventType type, const std::string& key) { removeEventListener(type, nullptr, key); }
    bool hasEventListener(EventType type, const std::string& key) const {
        return hasEventListener(type, nullptr, key);
    }
    // Every listener of the owner, of every type, comes off.
    void removeEventListenersOf(const void* owner);
    void removeAllEventListeners();  // of every owner and type
    bool hasListeners(EventType type) const;
    // Runs this clip's listeners for e (sets currentTarget); used by the stage's dispatch.
    void dispatchHere(Event& e);

protected:
    Clip();

private:
    friend class Stage;
    friend class TimelineAccess;
    friend class TreeIndex;
    struct Impl;

    // localBounds is kept until something it depends on changes; a valid clip's visible children
    // are valid too, so marking stops at the first ancestor already marked.
    void boundsChanged();
    void movedInParent() { if (parent_) parent_->boundsChanged(); }

    // What the tick and the pointer walk read of every clip they pass, kept together in memory.
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    Stage* stage_ = nullptr;  // the stage of the topmost ancestor (kept by TreeIndex)
    const SymbolDesc* symbol_ = nullptr;
    int frame_ = 1;
    // Kept by TreeIndex so the stage's per-tick walks visit only what needs them.
    int movers_ = 0;        // clips in this subtree, itself included, that move each tick
    int hearers_ = 0;       // clips in this subtree, itself included, with enter-frame listeners
    int pendingFrame_ = 0;  // frame arrived at whose script has not run yet; 0 = none
    int pendingKids_ = 0;   // children with a pending frame, or pending kids of their own
    bool playing_ = true;
    bool visible_ = true, mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    std::optional<RectDesc> shape_;
    mutable bool boundsValid_ = false;
    mutable Rect bounds_;         // localBounds, while boundsValid_
    std::unique_ptr<Impl> impl_;  // timeline bookkeeping, scripts, listeners

    std::string name_;
    PackagePtr package_;
    Stage* stageRef_ = nullptr;  // set on the root clip of a stage only
    std::vector<GlowFilter> filters_;
    Graphics graphics_;
    std::optional<TextDesc> text_;
    uint32_t color_ = 0xcccccc;
};

}  // namespace wm::rt
