/*
 * Walks a loaded package's symbol tree against a level's needs and collects a line of text for
 * each gap. The check starts at the root symbol, goes down to the level clip and checks labels and
 * scenes there; sounds and library classes are looked up in the package itself, so they are
 * checked even when the level clip is not found. Scenes and classes share one path walk, which
 * finds the clips a need names and then compares their frames, labels and kind. Lines come out in
 * the order the gaps are found, without repeats.
 */
#include "kit/manifest/package_check.h"

#include <algorithm>
#include <set>

namespace wm::kit {

namespace {

// Both ends are inclusive and frames count from 1, so {1, 1} is the first frame alone.
struct Range {
    int first, last;
};

// Counts slashes: "puzz6" is 0 deep and "puzz6/N3" is 1.
size_t depth(const std::string& path) { return std::count(path.begin(), path.end(), '/'); }

std::string plural(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// Holds the package and the needs by reference, so both must outlive it; checkPackage uses one
// within a single call.
class Checker {
public:
    Checker(const rt::Package& pkg, const Needs& needs, std::string file)
        : pkg_(pkg), needs_(needs), file_(std::move(file)) {}

    std::vector<std::string> run();

private:
    // The same gap can be met several times, as when a symbol is placed twice under one name.
    // seen_ takes a copy of the line and lets only the first through, so moving it into gaps_
    // afterwards is fine.
    void gap(const std::string& line) {
        std::string full = file_ + ": " + line;
        if (seen_.insert(full).second) gaps_.push_back(std::move(full));
    }
    const rt::SymbolDesc* levelClip();
    void labels(const rt::SymbolDesc& level);
    void scene(const rt::SymbolDesc& level, const SceneNeed& s);
    void libraryClasses();
    void clips(const rt::SymbolDesc& base, Range range, std::vector<const Need*> needs, size_t skip,
               const std::string& subjectHead);
    void attributes(const rt::SymbolDesc& s, const std::string& placedAs, const Need& need,
                    const std::string& subject);

    const rt::Package& pkg_;
    const Needs& needs_;
    std::string file_;
    std::vector<std::string> gaps_;
    std::set<std::string> seen_;
};

// Returns 0 for a label that is not there, which callers test as false; this works because real
// frames start at 1. If a name occurs twice, the first one listed counts.
int labelFrame(const rt::SymbolDesc& s, const std::string& label) {
    for (const rt::LabelDesc& l : s.labels)
        if (l.name == label) return l.frame;
    return 0;
}

// The symbols of the children named name among s's, and whether they stand on every frame of
// range (every) or on at least one (any).
struct Found {
    std::vector<const rt::PlacementDesc*> placements;
    bool covered = false;
};

Found childrenNamed(const rt::SymbolDesc& s, const std::string& name, Range range, bool every) {
    Found f;
    std::vector<Range> spans;
    for (const rt::PlacementDesc& p : s.children) {
        // A placement counts as soon as it overlaps the range by one frame; whether the overlaps
        // fill the range is decided below.
        if (p.name != name || p.last < range.first || p.first > range.last) continue;
        f.placements.push_back(&p);
        spans.push_back({p.first, p.last});
    }
    if (!every) {
        f.covered = !spans.empty();
        return f;
    }
    // The sweep below needs the spans by first frame, since it gives up at the first gap it sees.
    std::sort(spans.begin(), spans.end(), [](Range a, Range b) { return a.first < b.first; });
    int next = range.first;  // the first frame not yet covered
    // For range 1 to 10, spans 1-4 and 5-10 move next from 1 to 5 to 11, which is past the end, so
    // the range is covered. With 1-4 and 6-10 it stops at 5 and is not. The max keeps a short span
    // lying inside a longer one from moving next back.
    for (Range r : spans) {
        if (r.first > next) break;
        next = std::max(next, r.last + 1);
    }
    f.covered = next > range.last;
    return f;
}

// "puzz6/N3" gives "puzz6" and "N3". A path with no slash gives itself as the one part, so the
// result is never empty and callers may take front() and back().
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

std::vector<std::string> Checker::run() {
    if (const rt::SymbolDesc* level = levelClip()) {
        labels(*level);
        for (const SceneNeed& s : needs_.scenes) scene(*level, s);
    }
    for (const std::string& s : needs_.sounds)
        if (!pkg_.sound(s)) gap("sound \"" + s + "\" missing");
    libraryClasses();
    return gaps_;
}

const rt::SymbolDesc* Checker::levelClip() {
    const rt::SymbolDesc* root = pkg_.symbol(pkg_.root);
    if (!root) {
        gap("no root symbol \"" + pkg_.root + "\"");
        return nullptr;
    }
    Found f = childrenNamed(*root, "gameMc", {1, 1}, true);
    // Covering frame 1 takes at least one placement, so front() exists whenever covered is true.
    // If several are there, the first listed is used.
    const rt::SymbolDesc* level = f.covered ? pkg_.symbol(f.placements.front()->symbol) : nullptr;
    if (!level) gap("the root has no level clip \"gameMc\" on its frame 1");
    return level;
}

void Checker::labels(const rt::SymbolDesc& level) {
    for (const std::string& l : needs_.labels)
        if (!labelFrame(level, l)) gap("label \"" + l + "\" missing");
}

void Checker::scene(const rt::SymbolDesc& level, const SceneNeed& s) {
    const int first = labelFrame(level, s.label);
    if (!first) {
        gap("label \"" + s.label + "\" missing");
        return;
    }
    // Without a play screen the clips are required on the label's frame only.
    Range range{first, first};
    if (s.playScreen) {
        const int cong = labelFrame(level, "cong");
        // With the scene's label on frame 10 and "cong" on 15, the range is 10 to 14. If "cong" is
        // absent (0) or not after the scene, the range runs to the level's last frame.
        range.last = cong > first ? cong - 1 : level.frames;
    }
    std::vector<const Need*> needs;
    for (const Need& n : s.clips) needs.push_back(&n);
    clips(level, range, needs, 0, "scene \"" + s.label + "\": ");
}

// Class needs are grouped by the first name of their path, so a missing class gives one line
// however many needs lie under it, and the nested needs of one class go through clips() together.
void Checker::libraryClasses() {
    std::vector<std::string> names;
    for (const Need& n : needs_.classes) {
        const std::string name = split(n.path).front();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) {
        const rt::SymbolDesc* s = pkg_.symbol(name);
        if (!s) {
            gap("class \"" + name + "\" missing");
            continue;
        }
        std::vector<const Need*> nested;
        for (const Need& n : needs_.classes) {
            // A need whose path is the bare class name describes the symbol itself, so it is
            // checked directly; longer paths describe clips inside it.
            if (n.path == name)
                attributes(*s, name, n, "class \"" + name + "\"");
            else if (split(n.path).front() == name)
                nested.push_back(&n);
        }
        // skip is 1 because the first path name is the class symbol, which is already in hand.
        clips(*s, {1, s->frames}, nested, 1, "class \"" + name + "\": ");
    }
}

// Each need's clip is looked for below base, shallow paths first; below a clip found missing,
// nothing more is said. skip: leading path names that stand for base itself.
void Checker::clips(const rt::SymbolDesc& base, Range range, std::vector<const Need*> needs, size_t skip,
                    const std::string& subjectHead) {
    // Parents must come before their children, or a missing parent would not yet be known when its
    // children are checked. The stable sort keeps needs of equal depth in their listed order.
    std::stable_sort(needs.begin(), needs.end(),
                     [](const Need* a, const Need* b) { return depth(a->path) < depth(b->path); });
    std::vector<std::string> missing;
    for (const Need* need : needs) {
        const std::vector<std::string> parts = split(need->path);
        const bool under = std::any_of(missing.begin(), missing.end(), [&](const std::string& m) {
            // The slash is part of the comparison: a missing "puzz6" silences "puzz6/N3" but not
            // "puzz60/N3".
            return need->path.compare(0, m.size() + 1, m + "/") == 0;
        });
        if (under) continue;
        const std::string subject = subjectHead + "clip \"" + need->path + "\"";

        // the parents: wherever the path's upper names stand; their own needs check them
        std::vector<const rt::SymbolDesc*> parents{&base};
        // Follows all names but the last, which is looked up on the parents afterwards. With skip
        // 1, "A/b/c" walks only "b" and then looks for "c".
        for (size_t i = skip; i + 1 < parts.size() && !parents.empty(); ++i) {
            std::vector<const rt::SymbolDesc*> next;
            for (const rt::SymbolDesc* p : parents) {
                // The scene's range applies to base alone; a clip further down runs on its own
                // frames, so all of them are searched.
                const Range r = p == &base ? range : Range{1, p->frames};
                for (const rt::PlacementDesc* c : childrenNamed(*p, parts[i], r, false).placements)
                    if (const rt::SymbolDesc* s = pkg_.symbol(c->symbol)) next.push_back(s);
            }
            parents = std::move(next);
        }
        // An upper name that leads to no symbol leaves no parents, and the need is then reported
        // as missing.
        bool found = !parents.empty();
        const bool topLevel = skip == 0 && parts.size() == 1;  // on the scene's own frames
        for (const rt::SymbolDesc* p : parents) {
            Range r = range;
            // Below the scene's own timeline, the need's span is worked out against each parent's
            // frame count, which can differ between parents.
            if (!topLevel)
                r = {need->on.firstOn(p->frames), need->on.lastOn(p->frames)};
            // The clip must stand on the whole span in every parent; one parent lacking it makes
            // the need missing.
            Found f = childrenNamed(*p, parts.back(), r, true);
            if (!f.covered) {
                found = false;
                break;
            }
            for (const rt::PlacementDesc* c : f.placements)
                if (const rt::SymbolDesc* s = pkg_.symbol(c->symbol)) attributes(*s, c->symbol, *need, subject);
        }
        if (!found) {
            gap(subject + " missing");
            missing.push_back(need->path);
        }
    }
}

void Checker::attributes(const rt::SymbolDesc& s, const std::string& placedAs, const Need& need,
                         const std::string& subject) {
    // The needed frame count is a minimum, so a clip with more frames passes.
    if (s.frames < need.frames)
        gap(subject + " has " + plural(s.frames, "frame") + ", needs " + std::to_string(need.frames));
    int previous = 0;
    std::string previousName;
    // Labels must stand in the listed order: with "a" on 5 and "b" on 3, "b" is reported as coming
    // before "a". Two labels on one frame pass, and a missing label is left out of the order.
    for (const LabelNeed& l : need.labels) {
        const int frame = labelFrame(s, l.name);
        if (!frame) {
            gap(subject + " lacks label \"" + l.name + "\"");
            continue;
        }
        // A label on the wrong fixed frame gets that line alone; its order is not reported as
        // well.
        if (l.frame > 0 && frame != l.frame)
            gap(subject + " has label \"" + l.name + "\" on frame " + std::to_string(frame) + ", needs " +
                std::to_string(l.frame));
        else if (frame < previous)
            gap(subject + ": label \"" + l.name + "\" comes before \"" + previousName + "\"");
        previous = frame;
        previousName = l.name;
    }
    if (need.text && !s.text) gap(subject + " is not a text field");
    if (!need.className.empty() && placedAs != need.className)
        gap(subject + " is not a \"" + need.className + "\"");
}

}  // namespace

std::vector<std::string> checkPackage(const rt::Package& package, const Needs& needs,
                                      const std::string& fileName) {
    return Checker(package, needs, fileName).run();
}

}  // namespace wm::kit
