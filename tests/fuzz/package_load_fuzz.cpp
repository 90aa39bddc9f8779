// libFuzzer target for the package loader. Every input is either refused with a message or
// loaded whole, and what loads must hold together: its root instantiates and walks its frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "runtime/display/clip.h"
#include "runtime/package/loader.h"

namespace {

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// What the loader promises about a package it hands back; the display relies on it unchecked.
bool holdsTogether(const wm::rt::Package& p) {
    if (!p.symbol(p.root)) return false;
    for (const auto& [name, s] : p.symbols) {
        if (s.name != name || !inRange(s.frames, 1, wm::rt::kMaxFrames)) return false;
        for (std::size_t i = 0; i < s.labels.size(); ++i)
            if (!inRange(s.labels[i].frame, i ? s.labels[i - 1].frame : 1, s.frames)) return false;
        for (int f : s.stops)
            if (!inRange(f, 1, s.frames)) return false;
        for (const auto& c : s.children)
            if (!p.symbol(c.symbol) || c.first < 1 || c.first > c.last || c.last > s.frames) return false;
    }
    return true;
}

// Clips a symbol can expand to over all its frames, counted up to the cap. The loader lets a few
// kilobytes expand to a million clips (most of a gigabyte); building those proves nothing more than
// building a few thousand, and would only trip the fuzzer's memory limit.
constexpr long long kMaxBuilt = 20000;

long long expansion(const wm::rt::Package& p, const std::string& symbol, std::map<std::string, long long>& seen) {
    if (auto it = seen.find(symbol); it != seen.end()) return it->second;
    long long total = 1;
    for (const auto& c : p.symbol(symbol)->children)
        total = std::min(kMaxBuilt + 1, total + expansion(p, c.symbol, seen));
    return seen[symbol] = total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the display's warnings would drown the fuzzer's own log
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wm::rt;
    PackageResult r = loadPackageText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!r.ok()) {
        if (r.error.message.empty()) __builtin_trap();  // refused without saying why
        return 0;
    }
    if (!holdsTogether(*r.package)) __builtin_trap();
    std::map<std::string, long long> seen;
    if (expansion(*r.package, r.package->root, seen) > kMaxBuilt) return 0;
    ClipPtr root = Clip::fromSymbol(r.package, r.package->root);
    if (!root) __builtin_trap();
    // Through the first frames and back, so timeline children arrive, leave and come back.
    const int frames = std::min(root->totalFrames(), 16);
    for (int f = 2; f <= frames; ++f) root->gotoAndStop(f);
    root->gotoAndStop(1);
    return 0;
}
