/*
 * Turns a package into JSON text from the inside out: placements go into symbols, then symbols and
 * sounds into the root object. ordered_json keeps keys in the order they are first set, so moving
 * an assignment changes the output bytes.
 */
#include "tools/levelpkg/engine/package_json.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace wm::tools {

namespace {

using Json = nlohmann::ordered_json;

// Whole numbers are written without a fraction: the loader refuses "3.0" for a frame.
Json number(double v) {
    // 3.0 becomes 3 while 0.5 stays a double. The 1e15 bound keeps the cast within long long;
    // infinities and NaN fail the test and are passed on as doubles.
    if (std::floor(v) == v && std::fabs(v) < 1e15) return static_cast<long long>(v);
    return v;
}

std::string colour(uint32_t rgb) {
    // Room for '#', six digits and the closing zero; the mask below keeps a value with high bits
    // set from needing more.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

Json placement(const rt::PlacementDesc& p) {
    Json j;
    j["symbol"] = p.symbol;
    if (!p.name.empty()) j["name"] = p.name;
    if (p.first == p.last) {
        j["frame"] = p.first;
    } else {
        j["first"] = p.first;
        j["last"] = p.last;
    }
    // A field may be skipped only at the value the loader assumes for a missing key, so these
    // constants have to match the loader's defaults.
    if (p.x != 0) j["x"] = number(p.x);
    if (p.y != 0) j["y"] = number(p.y);
    if (p.scaleX != 1) j["scaleX"] = number(p.scaleX);
    if (p.scaleY != 1) j["scaleY"] = number(p.scaleY);
    if (p.rotation != 0) j["rotation"] = number(p.rotation);
    if (p.alpha != 1) j["alpha"] = number(p.alpha);
    if (!p.visible) j["visible"] = false;
    return j;
}

Json symbol(const rt::SymbolDesc& s) {
    Json j = Json::object();
    if (s.frames != 1) j["frames"] = s.frames;
    if (!s.labels.empty()) {
        Json labels = Json::array();
        for (const rt::LabelDesc& l : s.labels) labels.push_back(Json{{"name", l.name}, {"frame", l.frame}});
        j["labels"] = labels;
    }
    if (!s.stops.empty()) j["stops"] = s.stops;
    if (s.shape)
        j["shape"] = Json{{"x", number(s.shape->x)}, {"y", number(s.shape->y)},
                          {"w", number(s.shape->w)}, {"h", number(s.shape->h)}};
    else if (s.children.empty() && !s.text)
        j["shape"] = nullptr;  // else the loader would give it a default box
    j["color"] = colour(s.color);
    auto words = [](const rt::TextDesc& t) {
        return Json{{"text", t.text}, {"size", number(t.size)}, {"color", colour(t.color)}, {"align", t.align}};
    };
    if (s.text) j["text"] = words(*s.text);
    if (s.label) j["label"] = words(*s.label);
    if (!s.children.empty()) {
        Json children = Json::array();
        for (const rt::PlacementDesc& p : s.children) children.push_back(placement(p));
        j["children"] = children;
    }
    return j;
}

}  // namespace

std::string packageJson(const rt::Package& package) {
    Json j;
    j["format"] = "wickmoor-package";
    j["version"] = 1;
    j["root"] = package.root;
    // Made an object up front so that a package without symbols writes {} and not null; sounds
    // below does the same.
    Json symbols = Json::object();
    for (const auto& [name, s] : package.symbols) symbols[name] = symbol(s);
    j["symbols"] = symbols;
    Json sounds = Json::object();
    for (const auto& [name, s] : package.sounds)
        sounds[name] = Json{{"wave", s.wave}, {"frequency", number(s.frequency)},
                            {"durationMs", s.durationMs}, {"gain", number(s.gain)}};
    j["sounds"] = sounds;
    // dump throws if a string is not valid UTF-8.
    return j.dump(1) + "\n";
}

}  // namespace wm::tools
