// One symbol's own fields: frames, labels, stops, shape, text, label and its children's placements.
#include <algorithm>
#include <map>

#include "runtime/package/loader.h"
#include "runtime/package/object_reader.h"
#include "runtime/package/package_fault.h"
#include "runtime/package/read_package.h"

namespace wm::rt::pkg {

namespace {

using Values = simdjson::dom::array;

// Also bounds the width and height of a rect, and rotation.
constexpr double kMaxCoordinate = 1000000;
constexpr double kMaxScale = 10000;

// Needs s.frames to be set already, as does readStops: frames are checked against it.
void readLabels(const ObjectReader& in, SymbolDesc& s) {
    std::size_t at = 0;
    for (Json item : in.array("labels")) {
        ObjectReader label(item, s.name, in.at("labels", at++), {"name", "frame"});
        LabelDesc d;
        d.name = label.requiredString("name");
        auto problem = nameProblem(d.name, false);
        if (!problem.empty()) label.fail("name", problem);
        // Without this a missing frame would quietly become the fallback, frame 1.
        label.require("frame");
        // Labels may share a frame; only a step back is refused. Frames 5, 5, 9 pass, while 5, 3
        // fails at the second label.
        d.frame = label.integer("frame", 1, 1, s.frames);
        // The label order is the frame order: the current label depends on it.
        if (!s.labels.empty() && d.frame < s.labels.back().frame)
            label.fail("frame", "is before the previous label's frame " +
                                    std::to_string(s.labels.back().frame) +
                                    "; list labels in frame order");
        s.labels.push_back(std::move(d));
    }
    // Names twice: most symbols have a handful of labels, so a plain scan unless there are many.
    auto twice = [&](std::size_t i) {
        // Held in a local because the path built on the next line keeps a pointer to it.
        FieldPath label = in.at("labels", i);
        fail(s.name, FieldPath{&label, "name"}.str(),
             "label " + inQuotes(s.labels[i].name) + " appears twice in this symbol");
    };
    // Sixteen labels cost at most 120 comparisons. Both ways report the later of the two: for a,
    // b, a the fault is at labels[2].name.
    if (s.labels.size() <= 16) {
        for (std::size_t i = 1; i < s.labels.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (s.labels[i].name == s.labels[j].name) twice(i);
        return;
    }
    // The keys are views into s.labels, so no label may be added or moved while this map is in
    // use.
    std::map<std::string_view, std::size_t> seen;
    for (std::size_t i = 0; i < s.labels.size(); ++i)
        if (!seen.emplace(s.labels[i].name, i).second) twice(i);
}

void readStops(const ObjectReader& in, SymbolDesc& s) {
    std::size_t i = 0;
    for (Json item : in.array("stops")) {
        // A stop is a bare number with no object to read it from, so the path is passed in by hand
        // and a fault names "stops[1]".
        s.stops.push_back(ObjectReader::integerValue(item, s.name, in.at("stops", i), 1, s.frames));
        ++i;
    }
    std::sort(s.stops.begin(), s.stops.end());
    // unique drops only equal neighbours, hence the sort first: 9, 3, 9 becomes 3, 9.
    s.stops.erase(std::unique(s.stops.begin(), s.stops.end()), s.stops.end());
}

RectDesc readRect(Json value, const std::string& symbol, FieldPath where) {
    ObjectReader in(value, symbol, where, {"x", "y", "w", "h"});
    RectDesc r;
    r.x = in.number("x", 0, -kMaxCoordinate, kMaxCoordinate);
    r.y = in.number("y", 0, -kMaxCoordinate, kMaxCoordinate);
    // Position falls back to 0, but a size has no sensible default and must be given.
    in.require("w");
    in.require("h");
    r.w = in.number("w", 0, 0, kMaxCoordinate);
    r.h = in.number("h", 0, 0, kMaxCoordinate);
    // A width of 0 is within the range read above, so it is turned away here.
    if (r.w <= 0) in.fail("w", "must be greater than 0");
    if (r.h <= 0) in.fail("h", "must be greater than 0");
    return r;
}

TextDesc readText(Json value, const std::string& symbol, FieldPath where) {
    ObjectReader in(value, symbol, where, {"text", "size", "color", "align"});
    TextDesc t;
    t.text = in.string("text", t.text);
    t.size = in.number("size", t.size, 0, 1000);
    if (t.size <= 0) in.fail("size", "must be greater than 0");
    t.color = in.color("color", t.color);
    t.align = in.string("align", t.align);
    if (t.align != "left" && t.align != "center" && t.align != "right")
        in.fail("align", "is " + inQuotes(t.align) + "; use \"left\", \"center\" or \"right\"");
    return t;
}

// The span: nothing given is the whole parent, "first" alone runs to the end, "last" alone starts
// at frame 1, "frame" is one frame.
void readSpan(const ObjectReader& in, int parentFrames, PlacementDesc& p) {
    if (in.has("frame")) {
        if (in.has("first") || in.has("last"))
            in.fail("frame", "cannot be given together with \"first\" or \"last\"");
        // "frame": 5 gives first and last both 5; the fallback cannot be used, as the key is known
        // to be there.
        p.first = p.last = in.integer("frame", 1, 1, parentFrames);
        return;
    }
    // With a parent of 20 frames, nothing given is 1 to 20, and "first": 7 alone is 7 to 20.
    p.first = in.integer("first", 1, 1, parentFrames);
    p.last = in.integer("last", parentFrames, 1, parentFrames);
    // Can only happen when both are given, since the fallbacks are the two ends of the parent's
    // range.
    if (p.first > p.last)
        in.fail("last", "is before \"first\" (" + std::to_string(p.first) + ")");
}

PlacementDesc readPlacement(Json value, const SymbolDesc& parent, FieldPath where) {
    ObjectReader in(value, parent.name, where,
                    {"symbol", "name", "first", "last", "frame", "x", "y", "scaleX", "scaleY",
                     "rotation", "alpha", "visible"});
    PlacementDesc p;
    // The name is not looked up here: the symbol it means may come later in the file. The loader
    // checks references once all are read.
    p.symbol = in.requiredString("symbol");
    p.name = in.string("name", "");
    // An empty name means the same as none; nameProblem would refuse it.
    if (!p.name.empty()) {
        auto problem = nameProblem(p.name, true);
        if (!problem.empty()) in.fail("name", "the instance name " + problem);
    }
    readSpan(in, parent.frames, p);
    p.x = in.number("x", p.x, -kMaxCoordinate, kMaxCoordinate);
    p.y = in.number("y", p.y, -kMaxCoordinate, kMaxCoordinate);
    // Negative scales are allowed, and so is 0.
    p.scaleX = in.number("scaleX", p.scaleX, -kMaxScale, kMaxScale);
    p.scaleY = in.number("scaleY", p.scaleY, -kMaxScale, kMaxScale);
    p.rotation = in.number("rotation", p.rotation, -kMaxCoordinate, kMaxCoordinate);
    p.alpha = in.number("alpha", p.alpha, 0, 1);
    p.visible = in.boolean("visible", p.visible);
    return p;
}

}  // namespace

SymbolDesc readSymbol(std::string nameGiven, Json value) {
    SymbolDesc s;
    s.name = std::move(nameGiven);
    // The reader holds this reference, so s.name must not change while fields are being read.
    const std::string& name = s.name;
    ObjectReader in(value, name, {},
                    {"frames", "labels", "children", "stops", "shape", "color", "text", "label"});
    // Must come first: labels, stops and the spans of children are all checked against this count.
    s.frames = in.integer("frames", 1, 1, kMaxFrames);
    readLabels(in, s);
    readStops(in, s);
    s.color = in.color("color", s.color);
    Json text;
    if (in.find("text", text)) s.text = readText(text, name, in.at("text"));
    Json label;
    if (in.find("label", label)) s.label = readText(label, name, in.at("label"));

    const Values children = in.array("children");
    s.children.reserve(children.size());
    std::size_t i = 0;
    for (Json child : children) {
        s.children.push_back(readPlacement(child, s, in.at("children", i)));
        ++i;
    }

    // "shape": null means no own box; an absent shape on a symbol with nothing else to show gets
    // the default box, so the window draws it and the pointer can hit it.
    Json shape;
    // Absent and null are kept apart: null gives no box, even on an otherwise empty symbol.
    const bool hasShape = in.find("shape", shape);
    if (hasShape && shape.type() != JsonType::NULL_VALUE) {
        s.shape = readRect(shape, name, in.at("shape"));
    } else if (!hasShape && s.children.empty() && !s.text) {
        // Children or a text prevent this box, but a "label" does not: a symbol with only a label
        // still gets 40 by 40 at 0, 0.
        s.shape = RectDesc{0, 0, kDefaultShapeSize, kDefaultShapeSize};
    }
    return s;
}

}  // namespace wm::rt::pkg
