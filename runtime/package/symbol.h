// The data model of a package: what the loader reads from a package file and what clips are
// instantiated from. Plain data, no behaviour; the loader (package/loader.h) fills and validates it.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wm::rt {

// A rectangle in a clip's own space (x, y is the top-left corner).
struct RectDesc {
    double x = 0, y = 0, w = 0, h = 0;
};

struct TextDesc {
    std::string text;
    double size = 14;           // font size in stage pixels
    uint32_t color = 0x000000;  // 0xRRGGBB
    std::string align = "left"; // "left", "center", "right"
};

// A child put on its parent's timeline for frames [first, last] (inclusive, 1-based).
struct PlacementDesc {
    std::string symbol;  // symbol name in the same package
    std::string name;    // instance name, may be empty
    int first = 1;
    int last = 1;
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
};

struct LabelDesc {
    std::string name;
    int frame = 1;
};

struct SymbolDesc {
    std::string name;
    int frames = 1;
    std::vector<LabelDesc> labels;         // in the clip's own order (by frame, as in the file)
    std::vector<PlacementDesc> children;   // in depth order, bottom first
    std::vector<int> stops;                // frames that carry the art's own plain stop
    std::optional<RectDesc> shape;         // the symbol's own drawn box; absent: no own shape
    uint32_t color = 0xcccccc;             // fill colour of the stand-in box
    std::optional<TextDesc> text;          // present: the symbol is a text field
    // Words the window draws over the box (centred on the origin when there is none). Not a text
    // field: code cannot change them, and they take no pointer and add nothing to the bounds.
    std::optional<TextDesc> label;
};

// A stand-in sound: synthesised from this description by the audio backend.
struct SoundDesc {
    std::string name;
    std::string wave = "sine";  // "sine", "square", "triangle", "noise"
    double frequency = 440;     // Hz
    int durationMs = 200;
    double gain = 0.5;          // 0..1
};

struct Package {
    int version = 1;
    std::string file;    // where it was read from, for messages
    std::string root;    // name of the root symbol
    std::unordered_map<std::string, SymbolDesc> symbols;
    std::unordered_map<std::string, SoundDesc> sounds;

    const SymbolDesc* symbol(const std::string& name) const {
        auto it = symbols.find(name);
        return it == symbols.end() ? nullptr : &it->second;
    }
    const SoundDesc* sound(const std::string& name) const {
        auto it = sounds.find(name);
        return it == sounds.end() ? nullptr : &it->second;
    }
};

using PackagePtr = std::shared_ptr<const Package>;

}  // namespace wm::rt
