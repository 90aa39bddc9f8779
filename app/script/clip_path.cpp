#include "app/script/clip_path.h"

#include <sstream>
#include <vector>

namespace wm::app {
namespace {

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool matches(const rt::ClipPtr& parent, int index, const rt::ClipPtr& c, const std::string& seg) {
    if (seg == "*") return true;
    if (seg.size() > 1 && seg[0] == '#') return seg.substr(1) == std::to_string(index);
    return c->name() == seg;
}

// Depth first, topmost child first, so the clip a player sees on top is found first.
rt::ClipPtr walk(const rt::ClipPtr& at, const std::vector<std::string>& segs, size_t i) {
    if (i == segs.size()) return at;
    const std::string& seg = segs[i];
    if (seg == "**") {
        if (auto r = walk(at, segs, i + 1)) return r;
        for (int k = at->numChildren() - 1; k >= 0; --k)
            if (auto r = walk(at->childAt(k), segs, i)) return r;
        return nullptr;
    }
    for (int k = at->numChildren() - 1; k >= 0; --k) {
        auto c = at->childAt(k);
        if (c && matches(at, k, c, seg))
            if (auto r = walk(c, segs, i + 1)) return r;
    }
    return nullptr;
}

void describe(const rt::ClipPtr& c, int depth, int maxDepth, std::ostringstream& os) {
    os << std::string(depth * 2, ' ') << (c->name().empty() ? "(unnamed)" : c->name());
    if (!c->symbolName().empty()) os << " [" << c->symbolName() << "]";
    os << " frame " << c->currentFrame() << "/" << c->totalFrames();
    if (auto l = c->currentLabel(); !l.empty()) os << " label \"" << l << "\"";
    if (c->isText()) os << " text \"" << c->text() << "\"";
    if (!c->visible()) os << " hidden";
    os << "\n";
    if (depth >= maxDepth) return;
    for (int k = 0; k < c->numChildren(); ++k) describe(c->childAt(k), depth + 1, maxDepth, os);
}

}  // namespace

rt::ClipPtr findClip(const rt::ClipPtr& from, const std::string& path) {
    if (!from) return nullptr;
    return walk(from, splitPath(path), 0);
}

std::string describeTree(const rt::ClipPtr& clip, int maxDepth) {
    std::ostringstream os;
    if (clip) describe(clip, 0, maxDepth, os);
    return os.str();
}

}  // namespace wm::app
