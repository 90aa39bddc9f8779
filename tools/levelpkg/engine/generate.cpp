#include "tools/levelpkg/engine/generate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "tools/levelpkg/engine/clip_tree.h"
#include "tools/levelpkg/engine/clue_look.h"
#include "tools/levelpkg/engine/look.h"
#include "tools/levelpkg/engine/spread.h"
#include "tools/levelpkg/engine/stand_in.h"
#include "tools/levelpkg/engine/titles.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

constexpr double kSceneGap = 8;
constexpr double kTightGap = 4;  // between the clips of a scene crowded even with its art smaller
// A room's copy of a close view's clip only shows state: it is drawn small, as is the art of a
// crowded scene.
constexpr double kSmallScale = 0.5;
constexpr double kSmallerScale = 0.35;  // ... and in a scene crowded even so
constexpr const char* kRoot = "Main";
constexpr const char* kLevel = "Level";
constexpr const char* kBackdrop = "Backdrop";
// the scene's name along the top of its area, in words alone (they take no tap), in the gap the
// play screen keeps above the area and a little more
constexpr double kTitleSize = 12, kTitleH = 16, kTitleRise = 6, kTitleLeft = 8;

constexpr uint32_t kSignFace = 0xeeeae0;

constexpr size_t kNarrowLine = 8;  // characters
constexpr size_t kNarrowLines = 3;

// The words on lines of a few characters, the last cut short where more would follow.
std::string narrowWords(std::string words) {
    std::replace(words.begin(), words.end(), '\n', ' ');
    std::vector<std::string> lines = wrapWords(words, kNarrowLine);
    if (lines.size() > kNarrowLines) {
        lines.resize(kNarrowLines);
        lines.back() += "\u2026";
    }
    return joinLines(lines);
}

// What a player reads or taps on a clip placed at (x, y) at scale, in the scene's space: the clip
// itself when it is tapped or read, else its word bands (as wide as their words) and, below, the
// same of its children.
void readOrTappedBoxes(const ClipNode& node, double x, double y, double scale, std::vector<Box>& out) {
    const WordBands bands = wordBands(node);
    if (isHotspot(node.mark.role) || (mustStandClear(node) && !bands.clue)) {
        out.push_back({x, y, node.box.w * scale, node.box.h * scale});
        return;
    }
    double top = 0;
    for (const std::optional<ClueLook>* l : {&bands.name, &bands.clue, &bands.note, &bands.locked})
        if (*l) {
            out.push_back({x + (node.box.w - (*l)->w) / 2 * scale, y + top * scale, (*l)->w * scale, (*l)->h * scale});
            top += (*l)->h;
        }
    for (const ClipNode& c : node.children) readOrTappedBoxes(c, x + c.box.x * scale, y + c.box.y * scale, scale, out);
}

class Builder {
public:
    explicit Builder(const kit::Needs& needs) : needs_(needs), rules_(needs_) {}

    Generated run();

private:
    int frameOf(const std::string& label) const {
        auto it = labelFrames_.find(label);
        return it == labelFrames_.end() ? 0 : it->second;
    }
    void levelClip();
    void scene(const kit::SceneNeed& scene, std::vector<rt::PlacementDesc>& overlays);
    Box sceneArea(bool onPlayScreen) const;
    std::string placeScene(std::vector<ClipNode>& clips, Box area, std::vector<Box>& taken, int attempt = 0) const;
    std::string emit(ClipNode& node, const std::string& symbolName, uint32_t behind);
    void frameWords(rt::SymbolDesc& s, const char* stem, double x, double y, double size, uint32_t fill,
                    bool pictures);
    void ownFrameWords(rt::SymbolDesc& s, const std::string& name, const ClipNode& node, double size, uint32_t fill);
    void bandWords(rt::SymbolDesc& s, const std::string& name, const ClueLook& look, double width, double top,
                   uint32_t fill, FrameRange shown, bool shaped, std::optional<FrameRange> ownOn = std::nullopt);
    std::optional<rt::PlacementDesc> wordsUnder(const ClipNode& pickup, const std::string& symbol, const rt::PlacementDesc& at,
                                                uint32_t behind);
    void stagedPlaceArt(std::vector<rt::PlacementDesc>& into, const ClipNode& place, const rt::PlacementDesc& at,
                        const StagedPlace& parts);
    void fault(std::string line) { out_.faults.push_back(std::move(line)); }

    kit::Needs needs_;  // a copy: the clues' words get the scenes' titles
    RoleRules rules_;
    std::map<std::string, std::string> titles_;
    std::set<std::string> guessedTitles_;  // views named by what they hold alone: no room leads there
    Generated out_;
    std::map<std::string, int> labelFrames_;
    int playFirst_ = 0, playLast_ = 0;
    std::vector<Box> playTaken_;  // what the play screen keeps for itself on every scene frame
    double top_ = 0;              // no clip laid out stands above this: the scene's title is there
};

Generated Builder::run() {
    out_.faults = kit::needsFaults(needs_);
    if (!out_.faults.empty()) return std::move(out_);
    titles_ = sceneTitles(needs_, rules_, &guessedTitles_);
    nameScenesInClues(needs_, titles_, out_.faults);
    if (!out_.faults.empty()) return std::move(out_);
    rt::Package& pkg = out_.package;
    pkg.root = kRoot;
    levelClip();

    rt::SymbolDesc backdrop;
    backdrop.name = kBackdrop;
    backdrop.shape = rt::RectDesc{0, 0, kPlayWidth, kPlayHeight};
    backdrop.color = kBackdropColour;
    pkg.symbols[kBackdrop] = backdrop;

    rt::SymbolDesc root;
    root.name = kRoot;
    rt::PlacementDesc level;
    level.symbol = kLevel;
    level.name = "gameMc";
    root.children.push_back(level);
    pkg.symbols[kRoot] = root;

    // classes first: a scene's clip of a class takes the class as the class needs state it
    std::vector<ClipNode> classes = clipTree(needs_.classes);
    markTree(classes, rules_, "");
    for (ClipNode& c : classes) {
        measure(c);
        emit(c, c.name, kBackdropColour);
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

// The play area less what the play screen keeps along its top and bottom edges.
Box Builder::sceneArea(bool onPlayScreen) const {
    Box area{0, 0, kPlayWidth, kPlayHeight};
    if (!onPlayScreen) return area;
    double top = 0, bottom = kPlayHeight;
    for (const Box& b : playTaken_) {
        if (b.bottom() <= kPlayHeight / 3) top = std::max(top, b.bottom() + kSceneGap);
        else if (b.y >= kPlayHeight * 2 / 3) bottom = std::min(bottom, b.y - kSceneGap);
    }
    if (bottom - top < kMinHotspot) return area;
    return {0, top, kPlayWidth, bottom - top};
}

// Places the scene's clips that have no place of their own around those that have, into taken;
// the name of the first clip with no room, or empty. Sizes are scaled by each clip's scale.
// attempt: 0 first, 1 with the art smaller, 2 the last.
std::string Builder::placeScene(std::vector<ClipNode>& clips, Box area, std::vector<Box>& taken, int attempt) const {
    const bool lastTry = attempt == 2;
    // on the last try clips stand closer together
    const double gap = lastTry ? kTightGap : kSceneGap;
    auto sized = [](const ClipNode& c) { return Box{c.box.x, c.box.y, c.box.w * c.scale, c.box.h * c.scale}; };
    auto clear = [&](const Box& b) {
        const bool inside = b.x >= 0 && b.y >= 0 && b.right() <= kPlayWidth && b.bottom() <= kPlayHeight;
        return inside && b.y >= top_ && std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return overlaps(b, t, gap); });
    };
    for (ClipNode& c : clips) {
        if (!c.need.x) continue;
        c.box.x = *c.need.x;
        c.box.y = *c.need.y;
        // a place given without a size keeps the box its look gives it inside the play area
        if (c.need.w <= 0) c.box.x = std::max(0.0, std::min(c.box.x, kPlayWidth - c.box.w * c.scale));
        if (c.need.h <= 0) c.box.y = std::max(0.0, std::min(c.box.y, kPlayHeight - c.box.h * c.scale));
        if (!c.need.overlay) taken.push_back(sized(c));
    }
    // the way back has one place in every scene: bottom middle of the play screen's scene area
    const double backBottom = sceneArea(true).bottom();
    std::vector<ClipNode*> free;
    for (ClipNode& c : clips) {
        if (c.need.x) continue;
        if (c.mark.role == Role::Back && !c.need.overlay) {
            // ... but on the last try of a crowded scene the bottom right, leaving a wide clip the rest
            const double x = lastTry ? kPlayWidth - kSceneGap - c.box.w : (kPlayWidth - c.box.w) / 2;
            const Box at{x, backBottom - c.box.h, c.box.w, c.box.h};
            if (clear(at)) {
                c.box.x = at.x;
                c.box.y = at.y;
                taken.push_back(at);
                // a crowded scene uses the room beside it as well
                if (at.y < area.bottom() && attempt == 0) area.h = std::max(kMinHotspot, at.y - kSceneGap - area.y);
                continue;
            }
        }
        free.push_back(&c);
    }
    std::vector<Box> sizes;
    std::vector<bool> late;
    for (const ClipNode* c : free) {
        sizes.push_back(sized(*c));
        late.push_back(c->need.overlay);
    }
    const std::vector<Box> spread = spreadOver(sizes, area, gap, late);
    for (size_t k = 0; k < free.size(); ++k) {
        ClipNode& c = *free[k];
        const Box size = sizes[k];
        std::optional<Box> at = spread[k];
        if (!clear(*at) || at->x < area.x || at->right() > area.right()) at = findRoom(size.w, size.h, area, taken, gap);
        if (!at) at = findRoom(size.w, size.h, Box{0, top_, kPlayWidth, kPlayHeight - top_}, taken, gap);
        // a popup may cover what the scene shows: on the last try it stands in the middle; a text
        // box that draws nothing once closed may on any try
        if (!at && c.need.overlay && (lastTry || closesAway(c)))
            at = Box{area.x + std::max(0.0, (area.w - size.w) / 2), area.y + std::max(0.0, (area.h - size.h) / 2), size.w, size.h};
        if (!at) return c.name;
        c.box.x = at->x;
        c.box.y = at->y;
        taken.push_back(*at);
    }
    return "";
}

void Builder::scene(const kit::SceneNeed& s, std::vector<rt::PlacementDesc>& overlays) {
    const int first = frameOf(s.label);
    const int last = s.playScreen ? std::max(first, playLast_) : first;
    const bool onPlayScreen = !s.playScreen && first >= playFirst_ && first <= playLast_ && playFirst_ > 0;
    const std::string where = "scene \"" + s.label + "\": ";

    std::vector<ClipNode> clips = clipTree(s.clips);
    markTree(clips, rules_, s.label);
    const std::vector<Box> before = s.playScreen || onPlayScreen ? playTaken_ : std::vector<Box>{};
    Box area = s.playScreen ? Box{0, 0, kPlayWidth, kPlayHeight} : sceneArea(onPlayScreen);
    auto title = titles_.find(s.label);
    bool titled = onPlayScreen && title != titles_.end();
    const Box titleBox{0, area.y - kTitleRise, kPlayWidth, kTitleH};
    // the words stand at its left, where what a level placed keeps clear of them
    const double titleW = titled ? std::ceil(lineWidth(title->second) * kTitleSize * kCharWidth) : 0;
    Box titleWords{kTitleLeft, titleBox.y, titleW, kTitleH};
    std::vector<Box> start = before;
    if (titled) {
        area.y += kTitleH - kTitleRise;
        area.h -= kTitleH - kTitleRise;
        // kept clear to its bottom edge, not a gap further: every clip keeps that gap to what is taken
        start.push_back({titleBox.x, titleBox.y, titleBox.w, titleBox.h - kSceneGap});
        top_ = titleBox.bottom();
    }
    // a clip drawn smaller (a room's copy, the art of a crowded scene) keeps its words as large
    // on the screen: they and their boxes grow in its own space
    auto scaleTo = [](ClipNode& c, double scale) {
        c.scale = scale;
        setWordsScale(c, 1 / scale);
        measure(c);
    };
    for (ClipNode& c : clips) {
        measure(c);
        if (c.mark.role == Role::Copy) scaleTo(c, kCopyScale);
    }
    if (!titled) top_ = 0;
    std::vector<Box> taken = start;
    std::string crowded = placeScene(clips, area, taken);
    if (!crowded.empty()) {
        // a crowded scene: what is only art is drawn smaller (a popup is read: not it)
        for (ClipNode& c : clips)
            if (!isHotspot(c.mark.role) && c.mark.role != Role::Popup && c.need.w <= 0 && c.need.h <= 0)
                scaleTo(c, kSmallScale);
        taken = start;
        crowded = placeScene(clips, area, taken, 1);
    }
    if (!crowded.empty()) {
        // still crowded: the words of its close views' hotspots on narrow lines, art smaller yet
        for (ClipNode& c : clips) {
            if (c.mark.role == Role::Look && c.need.w <= 0) {
                c.mark.words = narrowWords(c.mark.words);
                measure(c);
            }
            if (c.mark.role == Role::Copy) c.brief = true;
            if (c.scale < 1) scaleTo(c, kSmallerScale);
        }
        taken = start;
        crowded = placeScene(clips, area, taken, 2);
    }
    if (!crowded.empty()) {
        const ClipNode& c = *std::find_if(clips.begin(), clips.end(), [&](const ClipNode& n) { return n.name == crowded; });
        fault(where + "no room for clip \"" + c.name + "\" (" + std::to_string(int(c.box.w)) + " by " +
              std::to_string(int(c.box.h)) + ") in the 800 by 420 play area; give it a place or a smaller size");
    }
    if (s.playScreen) playTaken_ = taken;
    // the title's words take no tap: only what is read or tapped on a placed clip keeps clear of
    // them; at the left of the band, else at its right
    auto coversTitle = [&](const ClipNode& c, const Box& box) {
        if (!c.need.x || c.need.overlay || !overlaps(box, titleWords)) return false;
        std::vector<Box> read;
        readOrTappedBoxes(c, box.x, box.y, c.scale, read);
        return std::any_of(read.begin(), read.end(), [&](const Box& r) { return overlaps(r, titleWords); });
    };
    auto titleCovered = [&] {
        return std::any_of(clips.begin(), clips.end(), [&](const ClipNode& c) {
            return coversTitle(c, Box{c.box.x, c.box.y, c.box.w * c.scale, c.box.h * c.scale});
        });
    };
    if (titled && titleCovered()) titleWords.x = kPlayWidth - kTitleLeft - titleW;
    // a view no room leads to (one a test rig builds alone, say) goes without a title it would cover
    if (titled && guessedTitles_.count(s.label) && titleCovered()) titled = false;
    // what the level placed may still cover a tap target or a clue that grew to its words
    for (size_t a = 0; a < clips.size(); ++a) {
        const ClipNode& c = clips[a];
        for (const std::string& f : overlapFaults(c)) fault(where + f);
        if (c.need.overlay) continue;
        const Box box{c.box.x, c.box.y, c.box.w * c.scale, c.box.h * c.scale};
        if (!s.playScreen && std::any_of(before.begin(), before.end(), [&](const Box& t) { return overlaps(box, t); }))
            fault(where + "clip \"" + c.name + "\" stands over the play screen's bar or buttons; give it a place or a size inside the " +
                  std::to_string(int(area.w)) + " by " + std::to_string(int(area.h)) + " area at y " + std::to_string(int(area.y)));
        else if (titled && coversTitle(c, box))
            fault(where + "clip \"" + c.name + "\" stands over the scene's title \"" + title->second + "\"; give it a place or a size inside the " +
                  std::to_string(int(area.w)) + " by " + std::to_string(int(area.h)) + " area at y " + std::to_string(int(area.y)));
        for (size_t b = a + 1; b < clips.size(); ++b) {
            const ClipNode& o = clips[b];
            if (o.need.overlay || !(mustStandClear(c) || mustStandClear(o))) continue;
            if (overlaps(box, Box{o.box.x, o.box.y, o.box.w * o.scale, o.box.h * o.scale}))
                fault(where + "clips \"" + c.name + "\" and \"" + o.name + "\" overlap; give them places apart");
        }
    }

    rt::SymbolDesc& lv = out_.package.symbols[kLevel];
    for (ClipNode& c : clips) {
        rt::PlacementDesc p;
        p.symbol = emit(c, s.label + ":" + c.name, kBackdropColour);
        p.name = c.name;
        p.first = first;
        p.last = last;
        p.x = c.box.x;
        p.y = c.box.y;
        // a picture clip is drawn round its origin
        if (c.mark.role == Role::Picture) {
            p.x += c.box.w * c.scale / 2;
            p.y += c.box.h * c.scale / 2;
        }
        if (c.scale != 1) p.scaleX = p.scaleY = c.scale;
        // popups stay above every scene's clips
        if (c.need.overlay) {
            overlays.push_back(p);
            continue;
        }
        if (std::optional<rt::PlacementDesc> under = wordsUnder(c, s.label + ":" + c.name + "#taken", p, kBackdropColour))
            lv.children.push_back(*under);
        lv.children.push_back(p);
    }
    if (titled) {
        rt::SymbolDesc words;
        words.name = "Title:" + s.label;
        words.label = rt::TextDesc{title->second, kTitleSize, wordsOn(kBackdropColour), "center"};
        out_.package.symbols[words.name] = words;
        rt::PlacementDesc p;
        p.symbol = words.name;
        p.first = p.last = first;
        p.x = titleWords.x + titleWords.w / 2;
        p.y = titleBox.y + kTitleH / 2;
        lv.children.push_back(p);
    }
}

// Words on every frame, one unnamed child each (a symbol of words alone, shared): a dial's value,
// a picture's number and item name.
void Builder::frameWords(rt::SymbolDesc& s, const char* stem, double x, double y, double size, uint32_t fill,
                         bool pictures) {
    rt::Package& pkg = out_.package;
    for (int f = 1; f <= s.frames; ++f) {
        const std::string name = std::string(stem) + ":" + std::to_string(f);
        if (!pkg.symbols.count(name)) {
            rt::SymbolDesc words;
            words.name = name;
            words.label = rt::TextDesc{pictures ? rules_.pictureWords(f) : std::to_string(f), size, wordsOn(fill), "center"};
            pkg.symbols[name] = words;
        }
        rt::PlacementDesc p;
        p.symbol = name;
        p.first = p.last = f;
        p.x = x;
        p.y = y;
        s.children.push_back(p);
    }
}

// The words a need gives each of its frames, each drawn by a child on its frame only.
void Builder::ownFrameWords(rt::SymbolDesc& s, const std::string& name, const ClipNode& node, double size, uint32_t fill) {
    rt::Package& pkg = out_.package;
    const kit::Need& need = node.need;
    // inside the clip's box: smaller where the words are wider than it, but never below what a
    // player reads on the screen; on lines of their own where even that is too wide
    const double room = std::max(1.0, node.box.w - 4 * node.wordsScale);
    const double least = readableSize(kMinWordsSize, node.wordsScale);
    const int last = std::min(s.frames, static_cast<int>(need.frameWords.size()));
    for (int f = 1; f <= last; ++f) {
        std::string text = need.frameWords[f - 1];
        if (text.empty()) continue;
        double at = size;
        const double wide = widestLine(text) * kCharWidth;
        if (wide * at > room) at = std::max(least, std::min(size, room / wide));
        if (wide * at > room) text = joinLines(wrapWords(text, static_cast<size_t>(std::max(2.0, std::floor(room / (at * kCharWidth))))));
        rt::SymbolDesc words;
        words.name = name + "#words" + std::to_string(f);
        // rounded down, but never below what a player reads on the screen
        words.label = rt::TextDesc{text, std::max(std::floor(at), std::ceil(least)), wordsOn(fill), "center"};
        pkg.symbols[words.name] = words;
        rt::PlacementDesc p;
        p.symbol = words.name;
        p.first = p.last = f;
        p.x = node.box.w / 2;
        p.y = node.box.h / 2;
        s.children.push_back(p);
    }
}

// Words in a band along the top of a clip, top down: its own on its shown frames (or those given),
// under them each frame's on that frame only. Words alone take no tap from what lies below; a text
// box's are drawn on a strip of its own colour (shaped), so the box itself holds them.
void Builder::bandWords(rt::SymbolDesc& s, const std::string& name, const ClueLook& look, double width, double top,
                        uint32_t fill, FrameRange shown, bool shaped, std::optional<FrameRange> ownOn) {
    const FrameRange own = ownOn.value_or(shown);
    rt::Package& pkg = out_.package;
    auto put = [&](const std::string& text, const std::string& symbol, double y, double high, int from, int to) {
        rt::SymbolDesc words;
        words.name = symbol;
        words.label = rt::TextDesc{text, look.size, wordsOn(fill), "center"};
        if (shaped) {
            words.shape = rt::RectDesc{-width / 2, -high / 2 - look.pad, width, high + 2 * look.pad};
            words.color = fill;
        }
        pkg.symbols[symbol] = words;
        rt::PlacementDesc p;
        p.symbol = symbol;
        p.first = from;
        p.last = to;
        p.x = width / 2;
        p.y = y;
        s.children.push_back(p);
    };
    auto high = [&](const std::string& text) {
        return static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1) * look.size * kLineHeight;
    };
    if (!look.own.empty()) put(look.own, name, top + look.pad + look.ownH / 2, look.ownH, own.first, own.last);
    for (int f = shown.first; f <= std::min(shown.last, static_cast<int>(look.frames.size())); ++f) {
        const std::string& text = look.frames[static_cast<size_t>(f - 1)];
        if (text.empty()) continue;
        put(text, name + std::to_string(f), top + look.pad + look.ownH + high(text) / 2, high(text), f, f);
    }
}

// The words under a pick-up (takenWords), on the frames it stands on, inside its box: drawn
// before it, so that it hides them until it is taken and hidden. Words alone: they take no tap
// and add nothing to any clip's bounds. None for a pick-up that draws on some of its frames only
// or whose box holds not even "Taken".
std::optional<rt::PlacementDesc> Builder::wordsUnder(const ClipNode& pickup, const std::string& symbol,
                                                     const rt::PlacementDesc& at, uint32_t behind) {
    const kit::Need& need = pickup.need;
    if (pickup.mark.role != Role::Pickup || need.overlay || need.text || need.shownFrom > 1 || need.shownTo != 0) return std::nullopt;
    const double ws = pickup.wordsScale;
    const double size = std::ceil(lookOf(Role::Pickup, "", ws).wordsSize);
    const double roomW = pickup.box.w - 4 * ws, roomH = pickup.box.h - 4 * ws;
    auto fits = [&](const std::string& text) {
        const double lines = static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
        return widestLine(text) * size * kCharWidth <= roomW && lines * size * kLineHeight <= roomH;
    };
    const size_t chars = static_cast<size_t>(std::max(1.0, std::floor(roomW / (size * kCharWidth))));
    std::string text = joinLines(wrapWords(takenWords(pickup.mark), chars));
    if (!fits(text)) text = "Taken";
    if (!fits(text)) return std::nullopt;
    rt::SymbolDesc words;
    words.name = symbol;
    words.label = rt::TextDesc{text, size, wordsOn(behind), "center"};
    out_.package.symbols[symbol] = words;
    rt::PlacementDesc p = at;
    p.symbol = symbol;
    p.name.clear();
    p.x = at.x + pickup.box.w * at.scaleX / 2;
    p.y = at.y + pickup.box.h * at.scaleY / 2;
    return p;
}

// What the clip that stages a drop place draws of it, below it, on the frames of each part: the
// place's own symbol (its look and words) where it takes items, a plain box before, and after them
// a plain box that says what was done.
void Builder::stagedPlaceArt(std::vector<rt::PlacementDesc>& into, const ClipNode& place, const rt::PlacementDesc& at,
                             const StagedPlace& parts) {
    rt::Package& pkg = out_.package;
    const uint32_t plainFill = mix(pkg.symbols.at(at.symbol).color, kBackdropColour, 0.75);
    auto box = [&](const std::string& symbol, const std::string& words) {
        if (pkg.symbols.count(symbol)) return;
        rt::SymbolDesc art;
        art.name = symbol;
        art.shape = rt::RectDesc{0, 0, place.box.w, place.box.h};
        art.color = plainFill;
        if (!words.empty()) {
            if (const std::optional<ClueLook> look = doneLook(words, place.box.w, place.wordsScale))
                bandWords(art, symbol + "#words", *look, place.box.w, 0, plainFill, {1, 1}, false);
        }
        pkg.symbols[symbol] = art;
    };
    auto put = [&](const std::string& symbol, FrameRange on) {
        if (on.first > on.last) return;
        rt::PlacementDesc p = at;
        p.symbol = symbol;
        p.name.clear();
        p.first = on.first;
        p.last = on.last;
        into.push_back(p);
    };
    const std::string plain = at.symbol + "#plain", done = at.symbol + "#done";
    box(plain, "");
    box(done, place.need.done);
    put(plain, parts.before);
    put(at.symbol, parts.takes);
    put(place.need.done.empty() ? plain : done, parts.after);
}

// The frames a lock's "Locked until ..." stands on: those its controls (dials, buttons, OK) stand
// on (all its frames when it holds none), so that the words go once it opens.
FrameRange lockedFrames(const ClipNode& node, int frames) {
    int first = 0, last = 0;
    for (const ClipNode& c : node.children) {
        if (c.mark.role != Role::Dial && c.mark.role != Role::Confirm && c.mark.role != Role::Button) continue;
        const int from = c.need.on.firstOn(frames), to = c.need.on.lastOn(frames);
        first = first ? std::min(first, from) : from;
        last = std::max(last, to);
    }
    if (!first) return {1, frames};
    return {first, last};
}

// The symbol of one clip and, below it, its children's. A clip of a named class shares that
// class's symbol, made once. behind: the colour the clip is drawn over, for its text.
std::string Builder::emit(ClipNode& node, const std::string& symbolName, uint32_t behind) {
    const kit::Need& need = node.need;
    const std::string name = need.className.empty() ? symbolName : need.className;
    rt::Package& pkg = out_.package;
    if (pkg.symbols.count(name)) return name;

    const Marking& mark = node.mark;
    const RoleLook look = lookOf(mark.role, mark.words, node.wordsScale);
    const WordBands bands = wordBands(node);
    const std::optional<ClueLook>& clue = bands.clue;
    // a clip whose frames show signs of their own (a tile's dot) is drawn light, as a dial's face,
    // so that one sign reads alike on each of a set
    uint32_t fill = look.fill ? look.fill : clue ? kCluePaper : !need.frameWords.empty() ? kSignFace : standInColor(name);
    if (mark.role == Role::Container && !clue) fill = mix(fill, kBackdropColour, 0.75);  // what it holds stands out
    if (mark.role == Role::Copy && !clue) fill = mix(fill, kBackdropColour, 0.7);  // state only: dim
    // a drop place that takes items on some of its frames only looks like one there alone
    const std::optional<FrameRange> takes = takesFrames(node);
    const uint32_t placeFill = fill;
    if (takes) fill = mix(fill, kBackdropColour, 0.75);

    rt::SymbolDesc s;
    s.name = name;
    s.color = fill;
    s.frames = framesOf(node);
    const bool framed = !need.labels.empty() && need.labels.front().frame > 0;
    const int n = static_cast<int>(need.labels.size());
    for (int i = 0; i < n; ++i)
        s.labels.push_back({need.labels[i].name, framed ? need.labels[i].frame : 1 + i * s.frames / n});
    // A picture clip (slots, the fly-in clip) never plays through its pictures on its own.
    if (need.rests)
        for (int f = 1; f <= s.frames; ++f) s.stops.push_back(f);

    const bool centred = mark.role == Role::Picture;
    const rt::RectDesc own = centred ? rt::RectDesc{-node.box.w / 2, -node.box.h / 2, node.box.w, node.box.h}
                                     : rt::RectDesc{0, 0, node.box.w, node.box.h};
    // a clip holding others shows its words only when they were given for it (a popup's title);
    // a clue's, a text box's and a copy's name are drawn in bands of their own
    std::optional<rt::TextDesc> words;
    if (!mark.words.empty() && (node.children.empty() || !need.words.empty()) && !clue && !bands.note &&
        mark.role != Role::Copy)
        words = rt::TextDesc{mark.words, look.wordsSize, wordsOn(fill), "center"};
    // the frames it draws on: all, or those given (pauseMc), or a text box's open frames
    FrameRange shown{1, s.frames};
    if (need.shownFrom > 1 || need.shownTo != 0)
        shown = {need.shownFrom, need.shownTo > 0 ? need.shownTo : need.shownTo < 0 ? s.frames + 1 + need.shownTo : s.frames};
    else
        shown = openFrames(node);
    if (need.text) {
        s.shape = own;
        s.text = rt::TextDesc{"", readableSize(14, node.wordsScale), wordsOn(behind), "left"};
        s.color = behind;
        // a field with words: the words on the left, what code writes on the right
        if (!mark.words.empty()) {
            s.text->align = "right";
            s.text->size = readableSize(18, node.wordsScale);
            s.label = rt::TextDesc{mark.words, s.text->size, wordsOn(behind), "left"};
        }
    } else if (shown.first > 1 || shown.last < s.frames) {
        // drawn only on its shown frames, by a child of its own
        rt::SymbolDesc art;
        art.name = name + "#art";
        art.shape = own;
        art.color = s.color;
        art.label = words;
        pkg.symbols[art.name] = art;
        rt::PlacementDesc p;
        p.symbol = art.name;
        p.first = shown.first;
        p.last = shown.last;
        s.children.push_back(p);
    } else {
        s.shape = own;
        s.label = words;
    }
    if (takes) {
        rt::SymbolDesc art;
        art.name = name + "#takes";
        art.shape = own;
        art.color = placeFill;
        pkg.symbols[art.name] = art;
        rt::PlacementDesc p;
        p.symbol = art.name;
        p.first = std::max(takes->first, shown.first);
        p.last = std::min(takes->last, shown.last);
        s.children.push_back(p);
    }
    // a dial shows its frame's number, unless its need gives each frame words of its own
    if (mark.role == Role::Dial && need.frameWords.empty())
        frameWords(s, "Dial", node.box.w / 2, node.box.h / 2, look.wordsSize, fill, false);
    if (!clue && !bands.note) ownFrameWords(s, name, node, look.wordsSize, fill);
    if (mark.role == Role::Picture) frameWords(s, "Picture", 0, 0, look.wordsSize, fill, true);
    pkg.symbols[name] = s;  // before the children, so that a cycle of classes ends here

    std::vector<rt::PlacementDesc> children;
    for (ClipNode& c : node.children) {
        rt::PlacementDesc p;
        p.symbol = emit(c, name + "/" + c.name, fill);
        p.name = c.name;
        p.first = c.need.on.firstOn(s.frames);
        p.last = c.need.on.lastOn(s.frames);
        p.x = c.box.x;
        p.y = c.box.y;
        if (c.mark.role == Role::Picture) {
            p.x += c.box.w / 2;
            p.y += c.box.h / 2;
        }
        if (std::optional<rt::PlacementDesc> under = wordsUnder(c, name + "/" + c.name + "#taken", p, fill)) children.push_back(*under);
        if (const std::optional<StagedPlace> staged = stagedPlace(c, s.frames)) {
            stagedPlaceArt(children, c, p, *staged);
            p.alpha = 0;  // it still stands, with its bounds, over what the clip draws of it
        }
        children.push_back(p);
    }
    rt::SymbolDesc& placed = pkg.symbols[name];
    placed.children.insert(placed.children.end(), children.begin(), children.end());
    // last, so that nothing the clip holds is drawn over them
    const double w = node.box.w;
    if (bands.name)
        bandWords(placed, name + "#name", *bands.name, w, bands.nameOver ? (node.box.h - bands.name->h) / 2 : 0, fill, shown, false);
    if (clue)
        bandWords(placed, name + "#clue", *clue, w, bands.wordsTop(), takes ? placeFill : fill, shown, false,
                  takes ? FrameRange{std::max(takes->first, shown.first), std::min(takes->last, shown.last)} : shown);
    // once it takes nothing more, what was done there, in the same band
    if (const std::optional<FrameRange> done = doneFrames(node)) {
        if (const std::optional<ClueLook> look = doneLook(need.done, node.box.w, node.wordsScale))
            bandWords(placed, name + "#done", *look, w, bands.wordsTop(), fill, shown, false,
                      FrameRange{std::max(done->first, shown.first), std::min(done->last, shown.last)});
    }
    if (bands.note) bandWords(placed, name + "#words", *bands.note, w, bands.wordsTop(), fill, shown, true);
    if (bands.locked) {
        // on a child the lock's binding hides once the lock answers: the words on a dimmed strip
        rt::SymbolDesc mark;
        mark.name = name + "#" + kit::kWaitMark;
        bandWords(mark, name + "#locked", *bands.locked, w, bands.lockedTop(), mix(fill, kBackdropColour, kLockedDim), {1, 1}, true);
        pkg.symbols[mark.name] = mark;
        const FrameRange on = lockedFrames(node, s.frames);
        rt::PlacementDesc p;
        p.symbol = mark.name;
        p.name = kit::kWaitMark;
        p.first = on.first;
        p.last = on.last;
        pkg.symbols[name].children.push_back(p);
    }
    return name;
}

}  // namespace

Generated generatePackage(const kit::Needs& needs) { return Builder(needs).run(); }

}  // namespace wm::tools
