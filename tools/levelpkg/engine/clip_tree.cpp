#include "tools/levelpkg/engine/clip_tree.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "tools/levelpkg/engine/clue_look.h"
#include "tools/levelpkg/engine/look.h"
#include "tools/levelpkg/engine/view_words.h"

namespace wm::tools {

namespace {

constexpr double kPad = 4, kGap = 3;
constexpr double kBoxSize = 48, kTextW = 160, kTextH = 20;
constexpr double kWrapWidth = 760;  // children of a parent of no given width wrap here

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

ClipNode& childNamed(std::vector<ClipNode>& nodes, const std::string& name, const std::string& path) {
    for (ClipNode& n : nodes)
        if (n.name == name) return n;
    ClipNode n;
    n.name = name;
    n.need.path = path;
    nodes.push_back(std::move(n));
    return nodes.back();
}

}  // namespace

std::vector<ClipNode> clipTree(const std::vector<kit::Need>& clips) {
    std::vector<ClipNode> top;
    for (const kit::Need& need : clips) {
        const std::vector<std::string> parts = split(need.path);
        std::vector<ClipNode>* level = &top;
        std::string path;
        for (size_t i = 0; i < parts.size(); ++i) {
            path += (i ? "/" : "") + parts[i];
            ClipNode& node = childNamed(*level, parts[i], path);
            if (i + 1 == parts.size()) node.need = need;
            level = &node.children;
        }
    }
    return top;
}

namespace {

void marked(std::vector<ClipNode>& nodes, Role role, std::vector<ClipNode*>& out) {
    for (ClipNode& n : nodes) {
        if (n.mark.role == role) out.push_back(&n);
        marked(n.children, role, out);
    }
}

// What a hotspot's words name after "Look:", on one line.
std::string lookedAt(const std::string& words) {
    std::string noun;
    for (char c : words.substr(std::min<size_t>(5, words.size()))) noun += c == '\n' ? ' ' : c;
    const size_t from = noun.find_first_not_of(' ');
    return from == std::string::npos ? "" : noun.substr(from);
}

// Hotspots of one scene naming the same thing ("Look: dial lock") but leading to different views
// are told apart by their order there ("Look: dial lock 2"), so that the views' titles and the
// clues naming them by those titles point at one view each.
void numberAlikeLooks(std::vector<ClipNode>& nodes, const RoleRules& rules) {
    std::vector<ClipNode*> looks, copies;
    marked(nodes, Role::Look, looks);
    marked(nodes, Role::Copy, copies);
    std::map<std::string, std::vector<ClipNode*>> byNoun;
    for (ClipNode* n : looks)
        if (std::string noun = lookedAt(n->mark.words); !noun.empty() && !rules.leadsTo(n->name).empty())
            byNoun[noun].push_back(n);
    for (auto& [noun, alike] : byNoun) {
        std::set<std::string> views;
        for (const ClipNode* n : alike) views.insert(rules.leadsTo(n->name));
        if (views.size() < 2) continue;
        std::map<std::string, int> order;  // a view reached by two hotspots keeps one number
        for (ClipNode* n : alike) {
            const std::string to = rules.leadsTo(n->name);
            const int k = order.emplace(to, static_cast<int>(order.size()) + 1).first->second;
            n->mark.words = lookAt(noun + " " + std::to_string(k));
        }
        // the room's copy of each view is named as its hotspot now is
        for (ClipNode* c : copies)
            if (auto k = order.find(rules.copyView(c->need.path)); k != order.end() && !c->mark.words.empty())
                c->mark.words += " " + std::to_string(k->second);
    }
}

}  // namespace

void markTree(std::vector<ClipNode>& nodes, const RoleRules& rules, const std::string& scene, const Marking* parent) {
    std::vector<const kit::Need*> siblings;
    for (const ClipNode& n : nodes) siblings.push_back(&n.need);
    for (ClipNode& n : nodes) {
        n.mark = rules.mark(scene, n.need, parent, siblings);
        if (n.mark.role == Role::Plain && !n.children.empty() && n.mark.words.empty()) n.mark.role = Role::Container;
        markTree(n.children, rules, scene, &n.mark);
    }
    if (!parent) numberAlikeLooks(nodes, rules);
}

int framesOf(const ClipNode& node) {
    const kit::Need& need = node.need;
    int frames = std::max({need.frames, need.shownFrom, static_cast<int>(need.labels.size())});
    for (const ClipNode& c : node.children) frames = std::max({frames, c.need.on.first, c.need.on.last});
    for (const kit::LabelNeed& l : need.labels) frames = std::max(frames, l.frame);
    return frames;
}

void setWordsScale(ClipNode& node, double wordsScale) {
    node.wordsScale = wordsScale;
    for (ClipNode& c : node.children) setWordsScale(c, wordsScale);
}

FrameRange openFrames(const ClipNode& node) {
    const int frames = framesOf(node);
    if (node.mark.role != Role::Popup || node.children.empty() || node.need.shownFrom > 1 || node.need.shownTo != 0)
        return {1, frames};
    FrameRange open{frames, 1};
    for (const ClipNode& c : node.children) {
        open.first = std::min(open.first, c.need.on.firstOn(frames));
        open.last = std::max(open.last, c.need.on.lastOn(frames));
    }
    return open;
}

bool closesAway(const ClipNode& node) {
    const FrameRange open = openFrames(node);
    return open.first > 1 || open.last < framesOf(node);
}

namespace {

// Whether any of the clips carries words or is one a player taps by its role. Words alone take no
// pointer, so a name over a copy's dials still lets them turn.
bool readOrTapped(const std::vector<ClipNode>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(), [](const ClipNode& c) {
        return isHotspot(c.mark.role) || !c.mark.words.empty() || c.need.clue || !c.need.frameWords.empty() ||
               readOrTapped(c.children);
    });
}

}  // namespace

WordBands wordBands(const ClipNode& node) {
    const kit::Need& need = node.need;
    const Role role = node.mark.role;
    WordBands b;
    b.clue = clueLook(need, node.wordsScale);
    b.locked = lockedLook(need, 1 / node.wordsScale, node.brief);
    // a box of words that holds its own close button is read as a text box: its words above what it holds
    const bool closes = std::any_of(node.children.begin(), node.children.end(), [](const ClipNode& c) { return c.mark.role == Role::Back; });
    if (!b.clue && !node.children.empty() && (role == Role::Popup || (closes && !need.words.empty())))
        b.note = noteLook(need, node.mark.words);
    if (!b.clue && role == Role::Copy) {
        b.name = nameLook(need, node.mark.words, node.wordsScale);
        b.nameOver = !b.locked && !readOrTapped(node.children);
    }
    return b;
}

std::optional<FrameRange> takesFrames(const ClipNode& node) {
    const kit::Need& need = node.need;
    if (need.takes.empty() || !need.words.empty() || node.mark.role != Role::DropTarget) return std::nullopt;
    const WordBands bands = wordBands(node);
    if (bands.name || bands.note || bands.locked) return std::nullopt;
    const int frames = framesOf(node);
    const FrameRange on{need.takesOn.firstOn(frames), need.takesOn.lastOn(frames)};
    if (on.first <= 1 && on.last >= frames) return std::nullopt;
    return on;
}

std::optional<FrameRange> doneFrames(const ClipNode& node) {
    const std::optional<FrameRange> takes = takesFrames(node);
    const int frames = framesOf(node);
    if (!takes || node.need.done.empty() || takes->last >= frames) return std::nullopt;
    const FrameRange done{std::max(1, takes->last + 1), frames};
    // what it holds there (a reward, the open box's parts) is what a player sees then: nothing
    // gives way to the words
    for (const ClipNode& c : node.children)
        if (c.need.on.firstOn(frames) <= done.last && done.first <= c.need.on.lastOn(frames)) return std::nullopt;
    return done;
}

std::optional<StagedPlace> stagedPlace(const ClipNode& child, int parentFrames) {
    const kit::Need& need = child.need;
    const kit::FrameSpan taking = need.takesOnParent;
    if (need.takes.empty() || (taking.first == 0 && taking.last == 0) || child.mark.role != Role::DropTarget) return std::nullopt;
    // a place of its own art only, drawn alike on each of its frames: the clip can draw it so
    if (!child.children.empty() || !need.className.empty() || !need.frameWords.empty() || need.shownFrom > 1 ||
        need.shownTo != 0 || need.text)
        return std::nullopt;
    const WordBands bands = wordBands(child);
    if (bands.name || bands.note || bands.locked) return std::nullopt;
    const int first = need.on.firstOn(parentFrames), last = need.on.lastOn(parentFrames);
    const int from = std::max(first, taking.firstOn(parentFrames)), to = std::min(last, taking.lastOn(parentFrames));
    if (from <= first && to >= last) return std::nullopt;
    return StagedPlace{{first, std::min(last, from - 1)}, {from, to}, {std::max(first, to + 1), last}};
}

namespace {

// Whether the child stands on a frame the node's band shows words on.
bool underBand(const ClipNode& node, const ClipNode& child, int frames) {
    const std::optional<FrameRange> takes = takesFrames(node);
    const int first = child.need.on.firstOn(frames), last = child.need.on.lastOn(frames);
    if (!takes || (first <= takes->last && takes->first <= last)) return true;
    const std::vector<std::string>& words = node.need.frameWords;
    for (int f = first; f <= last && f <= static_cast<int>(words.size()); ++f)
        if (!words[static_cast<size_t>(f - 1)].empty()) return true;
    return false;
}

}  // namespace

void measure(ClipNode& node) {
    const kit::Need& need = node.need;
    for (ClipNode& c : node.children) measure(c);

    // a copy's name, a clue's or a text box's words take a band along the top; children are laid
    // out below it; a lock that does not answer yet says so below them
    const WordBands bands = wordBands(node);
    const double band = bands.height();
    node.band = band;
    // fixed children first, then the rest wherever they fit around them
    const double wrap = need.w > 0 ? std::max(kBoxSize, need.w - 2 * kPad) : kWrapWidth;
    const Box inner{kPad, kPad + band, wrap, 1e9};
    // what each child keeps clear of: the siblings placed before it that share a frame with it
    const int frames = framesOf(node);
    struct Taken {
        Box box;
        int first, last;
    };
    std::vector<Taken> taken;
    auto clearOf = [&](const ClipNode& c) {
        std::vector<Box> out;
        const int first = c.need.on.firstOn(frames), last = c.need.on.lastOn(frames);
        for (const Taken& t : taken)
            if (t.first <= last && first <= t.last) out.push_back(t.box);
        return out;
    };
    auto take = [&](const ClipNode& c) { taken.push_back({c.box, c.need.on.firstOn(frames), c.need.on.lastOn(frames)}); };
    double right = 0, bottom = 0, laidRight = 0, laidBottom = 0;
    // a copy's name band is the generator's own: what the level placed in the clip stands below it
    const double placedTop = node.mark.role == Role::Copy ? band : 0;
    for (ClipNode& c : node.children) {
        if (!c.need.x) continue;
        c.box.x = *c.need.x;
        c.box.y = *c.need.y + placedTop;
        if (!c.need.overlay) take(c);
    }
    for (ClipNode& c : node.children) {
        if (c.need.x) continue;
        // a child wider than the wrap still gets a row of its own
        const Box area{inner.x, underBand(node, c, frames) ? inner.y : kPad, std::max(inner.w, c.box.w), inner.h};
        if (auto at = findRoom(c.box.w, c.box.h, area, clearOf(c), kGap)) c.box = *at;
        take(c);
    }
    for (const ClipNode& c : node.children) {
        right = std::max(right, c.box.right() + (c.need.x ? 0 : kPad));
        bottom = std::max(bottom, c.box.bottom() + (c.need.x ? 0 : kPad));
        if (c.need.x) continue;
        laidRight = std::max(laidRight, c.box.right() + kPad);
        laidBottom = std::max(laidBottom, c.box.bottom() + kPad);
    }

    const RoleLook look = lookOf(node.mark.role, node.mark.words, node.wordsScale);
    const bool plain = node.mark.role == Role::Plain || node.mark.role == Role::Container || node.mark.role == Role::Copy;
    const double ownW = plain ? kBoxSize : look.w, ownH = plain ? kBoxSize : look.h;
    double w = need.w, h = need.h;
    if (w <= 0) w = need.text ? kTextW : node.children.empty() ? ownW : std::max(right, 1.0);
    if (h <= 0) h = need.text ? kTextH : node.children.empty() ? ownH : std::max(bottom, 1.0);
    // a box given a size that the children laid out in it outgrow (a clue grown to its words)
    // grows to hold them, so that none stands over what lies beside it; a child given a place
    // stands where the level put it (a menu opening beside its button)
    w = std::max(w, laidRight);
    h = std::max(h, laidBottom);
    // words are there to be read: a box they do not fit grows to them
    for (const std::optional<ClueLook>* l : {&bands.name, &bands.clue, &bands.note, &bands.locked})
        if (*l) w = std::max(w, (*l)->w);
    h = std::max(h, band);
    if (isHotspot(node.mark.role) && node.children.empty()) {
        w = std::max(w, kMinHotspot);
        h = std::max(h, kMinHotspot);
    }
    node.box.w = w;
    node.box.h = h;
}

bool mustStandClear(const ClipNode& node) {
    return isHotspot(node.mark.role) || (node.need.clue && node.mark.role != Role::Copy);
}

std::vector<std::string> overlapFaults(const ClipNode& node) {
    std::vector<std::string> out;
    const int frames = framesOf(node);
    const std::vector<ClipNode>& kids = node.children;
    for (size_t a = 0; a < kids.size(); ++a) {
        if (kids[a].need.x && !kids[a].need.overlay && node.band > 0 && underBand(node, kids[a], frames) &&
            overlaps(kids[a].box, Box{0, 0, node.box.w, node.band}))
            out.push_back("clip \"" + kids[a].need.path + "\" stands over the words along the top of \"" + node.need.path +
                          "\"; give it a place below them");
        for (size_t b = a + 1; b < kids.size(); ++b) {
            const kit::Need &na = kids[a].need, &nb = kids[b].need;
            if (na.overlay || nb.overlay || !(mustStandClear(kids[a]) || mustStandClear(kids[b]))) continue;
            const bool together = na.on.firstOn(frames) <= nb.on.lastOn(frames) && nb.on.firstOn(frames) <= na.on.lastOn(frames);
            if (together && overlaps(kids[a].box, kids[b].box))
                out.push_back("clips \"" + na.path + "\" and \"" + nb.path + "\" overlap; give them places apart, or a parent large enough to hold both");
        }
        for (std::string& f : overlapFaults(kids[a])) out.push_back(std::move(f));
    }
    return out;
}

}  // namespace wm::tools
