/*
 * Resolves a slash path to a clip by a backtracking search of the display tree, and prints a
 * subtree as indented text. findClip splits the path once; walk then moves through the segments by
 * index and asks matches about the children it meets. Nothing is kept between calls, so a path is
 * looked up afresh in the tree as it stands. A null result means that no clip fits.
 */
#include "app/script/clip_path.h"

#include <sstream>
#include <vector>

namespace wm::app {
namespace {

// Empty segments are dropped, so "/a//b/" gives "a" and "b". An empty path gives no segments, and
// findClip then returns its starting clip.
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

// A segment's name part and its optional filter: "i*[frame=12]", "*[label=a2]".
bool matchesFilter(const rt::ClipPtr& c, const std::string& filter) {
    // The first "=" ends the key, so a value may hold more of them.
    auto eq = filter.find('=');
    if (eq == std::string::npos) return false;
    std::string key = filter.substr(0, eq), value = filter.substr(eq + 1);
    if (key == "frame") return std::to_string(c->currentFrame()) == value;
    // what a player sees: a hidden slot keeps the picture it last showed
    if (key == "shows") return c->visible() && std::to_string(c->currentFrame()) == value;
    if (key == "label") return c->currentLabel() == value;
    if (key == "text") return c->text() == value;
    return false;
}

bool matchesName(const std::string& name, const std::string& pattern) {
    if (pattern == "*") return true;
    if (!pattern.empty() && pattern.back() == '*')
        return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return name == pattern;
}

bool matches(const rt::ClipPtr& parent, int index, const rt::ClipPtr& c, const std::string& seg) {
    std::string name = seg, filter;
    if (auto open = seg.find('['); open != std::string::npos && seg.back() == ']') {
        name = seg.substr(0, open);
        // The 2 stands for the two brackets: "i*[frame=12]" has 12 characters and open is 2, which
        // leaves 8, "frame=12".
        filter = seg.substr(open + 1, seg.size() - open - 2);
        if (!matchesFilter(c, filter)) return false;
    }
    // "#2" fits the child at index 2, counted from 0 in childAt order. A lone "#" is compared as a
    // name.
    if (name.size() > 1 && name[0] == '#') return name.substr(1) == std::to_string(index);
    return matchesName(c->name(), name);
}

// Depth first, topmost child first, so the clip a player sees on top is found first.
rt::ClipPtr walk(const rt::ClipPtr& at, const std::vector<std::string>& segs, size_t i) {
    if (i == segs.size()) return at;
    const std::string& seg = segs[i];
    if (seg == "**") {
        // "**" first stands for no level at all, then goes down a level with i unchanged, so it
        // can span any depth.
        if (auto r = walk(at, segs, i + 1)) return r;
        for (int k = at->numChildren() - 1; k >= 0; --k)
            if (auto r = walk(at->childAt(k), segs, i)) return r;
        return nullptr;
    }
    for (int k = at->numChildren() - 1; k >= 0; --k) {
        auto c = at->childAt(k);
        // When the rest of the path fails below a fitting child, the search goes on with the next
        // sibling.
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
