#include "tools/levelpkg/engine/generate.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "tools/levelpkg/engine/clip_tree.h"
#include "tools/levelpkg/engine/stand_in.h"

namespace wm::tools {

namespace {

constexpr double kSceneGap = 8;
constexpr const char* kRoot = "Main";
constexpr const char* kLevel = "Level";
constexpr const char* kBackdrop = "Backdrop";

class Builder {
public:
    explicit Builder(const kit::Needs& needs) : needs_(needs) {}

    Generated run();

private:
    int frameOf(const std::string& label) const {
        auto it = labelFrames_.find(label);
        return it == labelFrames_.end() ? 0 : it->second;
    }
    void levelClip();
    void scene(const kit::SceneNeed& scene, std::vector<rt::PlacementDesc>& overlays);
    std::string emit(ClipNode& node, const std::string& symbolName);
    void fault(std::string line) { out_.faults.push_back(std::move(line)); }

    const kit::Needs& needs_;
    Generated out_;
    std::map<std::string, int> labelFrames_;
    int playFirst_ = 0, playLast_ = 0;
    std::vector<Box> playTaken_;  // what the play screen keeps for itself on every scene frame
};

Generated Builder::run() {
    out_.faults = kit::needsFaults(needs_);
    if (!out_.faults.empty()) return std::move(out_);
    rt::Package& pkg = out_.package;
    pkg.root = kRoot;
    levelClip();

    rt::SymbolDesc backdrop;
    backdrop.name = kBackdrop;
    backdrop.shape = rt::RectDesc{0, 0, kPlayWidth, kPlayHeight};
    backdrop.color = 0x303848;
    pkg.symbols[kBackdrop] = backdrop;

    rt::SymbolDesc root;
    root.name = kRoot;
    rt::PlacementDesc level;
    level.symbol = kLevel;
    level.name = "gameMc";
    root.children.push_back(level);
    pkg.symbols[kRoot] = root;

    // classes first: a scene's clip of a class takes the class as the class needs state it
    for (ClipNode& c : clipTree(needs_.classes)) {
        measure(c);
        emit(c, c.name);
    }
    // then the play screen: every scene it spans lays its clips out around it
    std::vector<rt::PlacementDesc> overlays;
    for (const kit::SceneNeed& s : needs_.scenes)
        if (s.playScreen) scene(s, overlays);
    for (const kit::SceneNeed& s : needs_.scenes)
        if (!s.playScreen) scene(s, overlays);
    rt::SymbolDesc& lv = pkg.symbols[kLevel];
    lv.children.insert(lv.children.end(), overlays.begin(), overlays.end());

    for (const std::string& s : needs_.sounds) pkg.sounds[s] = standInSound(s);
    return std::move(out_);
}

// A blank frame 1, then one frame per label: a goto to the frame the clip stands on would run
// nothing, so "add" must not be on the frame the clip starts on.
void Builder::levelClip() {
    rt::SymbolDesc lv;
    lv.name = kLevel;
    lv.frames = 1 + static_cast<int>(needs_.labels.size());
    for (size_t i = 0; i < needs_.labels.size(); ++i) {
        const int frame = static_cast<int>(i) + 2;
        lv.labels.push_back({needs_.labels[i], frame});
        labelFrames_[needs_.labels[i]] = frame;
    }
    for (int f = 1; f <= lv.frames; ++f) lv.stops.push_back(f);  // the level clip never plays on
    rt::PlacementDesc back;
    back.symbol = kBackdrop;
    back.first = 1;
    back.last = lv.frames;
    lv.children.push_back(back);

    playFirst_ = frameOf("game");
    const int cong = frameOf("cong");
    playLast_ = cong > playFirst_ ? cong - 1 : lv.frames;
    out_.package.symbols[kLevel] = std::move(lv);
}

void Builder::scene(const kit::SceneNeed& s, std::vector<rt::PlacementDesc>& overlays) {
    const int first = frameOf(s.label);
    const int last = s.playScreen ? std::max(first, playLast_) : first;
    const bool onPlayScreen = !s.playScreen && first >= playFirst_ && first <= playLast_ && playFirst_ > 0;
    const std::string where = "scene \"" + s.label + "\": ";

    std::vector<ClipNode> clips = clipTree(s.clips);
    std::vector<Box> taken = s.playScreen || onPlayScreen ? playTaken_ : std::vector<Box>{};
    for (ClipNode& c : clips) {
        measure(c);
        if (!c.need.x) continue;
        c.box.x = *c.need.x;
        c.box.y = *c.need.y;
        if (!c.need.overlay) taken.push_back(c.box);
    }
    const Box area{0, 0, kPlayWidth, kPlayHeight};
    for (ClipNode& c : clips) {
        if (c.need.x) continue;
        auto at = findRoom(c.box.w, c.box.h, area, taken, kSceneGap);
        if (!at) {
            fault(where + "no room for clip \"" + c.name + "\" (" + std::to_string(int(c.box.w)) + " by " +
                  std::to_string(int(c.box.h)) + ") in the 800 by 420 play area; give it a place or a smaller size");
            continue;
        }
        c.box = *at;
        taken.push_back(c.box);
    }
    if (s.playScreen) playTaken_ = taken;

    rt::SymbolDesc& lv = out_.package.symbols[kLevel];
    for (ClipNode& c : clips) {
        rt::PlacementDesc p;
        p.symbol = emit(c, s.label + ":" + c.name);
        p.name = c.name;
        p.first = first;
        p.last = last;
        p.x = c.box.x;
        p.y = c.box.y;
        // popups stay above every scene's clips
        if (c.need.overlay)
            overlays.push_back(p);
        else
            lv.children.push_back(p);
    }
}

// The symbol of one clip and, below it, its children's. A clip of a named class shares that
// class's symbol, made once.
std::string Builder::emit(ClipNode& node, const std::string& symbolName) {
    const kit::Need& need = node.need;
    const std::string name = need.className.empty() ? symbolName : need.className;
    rt::Package& pkg = out_.package;
    if (pkg.symbols.count(name)) return name;

    rt::SymbolDesc s;
    s.name = name;
    s.color = standInColor(name);
    s.frames = std::max({need.frames, need.shownFrom, static_cast<int>(need.labels.size())});
    for (const ClipNode& c : node.children) s.frames = std::max({s.frames, c.need.on.first, c.need.on.last});
    for (const kit::LabelNeed& l : need.labels) s.frames = std::max(s.frames, l.frame);
    const bool framed = !need.labels.empty() && need.labels.front().frame > 0;
    const int n = static_cast<int>(need.labels.size());
    for (int i = 0; i < n; ++i)
        s.labels.push_back({need.labels[i].name, framed ? need.labels[i].frame : 1 + i * s.frames / n});
    // A picture clip (slots, the fly-in clip) never plays through its pictures on its own.
    if (need.rests)
        for (int f = 1; f <= s.frames; ++f) s.stops.push_back(f);

    const rt::RectDesc own{0, 0, node.box.w, node.box.h};
    if (need.text) {
        s.shape = own;
        s.text = rt::TextDesc{};
        s.color = 0xf0f0e8;
    } else if (need.shownFrom > 1) {
        // drawn only from its shown frames on, by a child of its own
        rt::SymbolDesc art;
        art.name = name + "#art";
        art.shape = own;
        art.color = s.color;
        pkg.symbols[art.name] = art;
        rt::PlacementDesc p;
        p.symbol = art.name;
        p.first = need.shownFrom;
        p.last = s.frames;
        s.children.push_back(p);
    } else {
        s.shape = own;
    }
    pkg.symbols[name] = s;  // before the children, so that a cycle of classes ends here

    std::vector<rt::PlacementDesc> children;
    for (ClipNode& c : node.children) {
        rt::PlacementDesc p;
        p.symbol = emit(c, name + "/" + c.name);
        p.name = c.name;
        p.first = c.need.on.firstOn(s.frames);
        p.last = c.need.on.lastOn(s.frames);
        p.x = c.box.x;
        p.y = c.box.y;
        children.push_back(p);
    }
    rt::SymbolDesc& placed = pkg.symbols[name];
    placed.children.insert(placed.children.end(), children.begin(), children.end());
    return name;
}

}  // namespace

Generated generatePackage(const kit::Needs& needs) { return Builder(needs).run(); }

}  // namespace wm::tools
