/*
 * Turns the constant need tables into one merged, owned Needs, then checks it. addNeeds expands
 * each row into full Need entries, puts them into their scenes by path, and only then attaches
 * clues and waits to the clips they name. addTableWords comes after that, since the drop words it
 * asks for are written onto needs already there. Rows that find no clip are kept as text in
 * clueFaults, and needsFaults returns them ahead of its own checks.
 */
#include "kit/manifest/needs.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "kit/manifest/drop_words.h"

namespace wm::kit {

namespace {

// Copies a table row into a Need that owns its strings. The path comes separately because a
// numbered row has one path per copy. A row marked kPictureFrames gets one frame per picture, so
// 34 pictures give 34 frames and none still gives 1, and it is marked as resting on whichever
// frame it is sent to.
Need resolve(const ClipNeed& c, const std::string& path, int pictures) {
    Need n;
    n.path = path;
    n.frames = c.frames == kPictureFrames ? std::max(1, pictures) : c.frames;
    n.rests = c.frames == kPictureFrames;
    // The label array has a fixed size, so the first null name ends the list early.
    for (int i = 0; i < kMaxNeedLabels && c.labels[i]; ++i) n.labels.push_back({c.labels[i], c.labelFrames[i]});
    n.text = c.text;
    n.className = c.className ? c.className : "";
    n.on = c.on;
    n.shownFrom = c.shownFrom;
    n.shownTo = c.shownTo;
    n.x = c.x;
    n.y = c.y;
    n.w = c.w;
    n.h = c.h;
    n.overlay = c.overlay;
    n.role = c.role;
    n.words = c.words ? c.words : "";
    // A null entry becomes empty words instead of being skipped, so that entry i still belongs to
    // frame i + 1.
    for (const char* w : c.frameWords) n.frameWords.push_back(w ? w : "");
    return n;
}

// A numbered set spelt out: "N" 4 times is N1 to N4.
void expand(const ClipNeed& c, int pictures, std::vector<Need>& out) {
    const std::string path = c.path ? c.path : "";
    if (c.count <= 0) {
        out.push_back(resolve(c, path, pictures));
        return;
    }
    for (int k = 1; k <= c.count; ++k) {
        out.push_back(resolve(c, path + std::to_string(k), pictures));
        if (c.numberWords) out.back().words = std::to_string(k);
        // Letters win over numbers while they last: four copies with numberWords and the letters
        // "ABC" read A, B, C, 4.
        if (static_cast<size_t>(k) <= c.letterWords.size()) out.back().words = c.letterWords.substr(k - 1, 1);
    }
}

// Replaces the whole need, keeping nothing of the old one but its position in the list; an unknown
// path goes to the end.
void putClip(std::vector<Need>& clips, Need n) {
    for (Need& old : clips)
        if (old.path == n.path) {
            old = std::move(n);
            return;
        }
    clips.push_back(std::move(n));
}

SceneNeed& sceneOf(Needs& needs, const std::string& label, bool playScreen) {
    // The label alone is not the key: a play screen and a plain scene may share one and stay two
    // entries. The reference returned holds only until another scene is added.
    for (SceneNeed& s : needs.scenes)
        if (s.label == label && s.playScreen == playScreen) return s;
    needs.scenes.push_back({label, playScreen, {}});
    return needs.scenes.back();
}

bool validName(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    return path.find("//") == std::string::npos;
}

void clipFaults(const std::string& where, const Need& n, std::vector<std::string>& out) {
    const std::string at = where + "clip \"" + n.path + "\": ";
    if (!validName(n.path)) out.push_back(where + "clip \"" + n.path + "\": the path needs names joined by '/'");
    if (n.frames < 1) out.push_back(at + "needs at least one frame");
    // Frame 0 means unplaced. All labels placed or none is fine; two placed out of three is a
    // fault.
    const auto framed = std::count_if(n.labels.begin(), n.labels.end(), [](const LabelNeed& l) { return l.frame > 0; });
    if (framed != 0 && framed != static_cast<long>(n.labels.size()))
        out.push_back(at + "give every label a frame or none");
    // Equal frames pass; only a step backwards is reported.
    for (size_t i = 1; i < n.labels.size(); ++i)
        if (framed && n.labels[i].frame < n.labels[i - 1].frame)
            out.push_back(at + "label \"" + n.labels[i].name + "\" comes before \"" + n.labels[i - 1].name + "\"");
    // The ends can be compared only when both have the same sign; a span such as 2 to -2 depends
    // on the parent's length and is let through.
    const bool sameEnd = (n.on.first > 0 && n.on.last > 0) || (n.on.first < 0 && n.on.last < 0);
    if (sameEnd && n.on.first > n.on.last) out.push_back(at + "its span of the parent's frames is empty");
    if ((n.on.first || n.on.last) && n.path.find('/') == std::string::npos)
        out.push_back(at + "only a nested clip has a span of its parent's frames");
    if (n.shownFrom < 1) out.push_back(at + "shownFrom starts at frame 1");
    if (n.shownTo > 0 && n.shownTo < n.shownFrom) out.push_back(at + "shownTo comes before shownFrom");
    if (n.w < 0 || n.h < 0) out.push_back(at + "a negative size");
    if (n.x.has_value() != n.y.has_value()) out.push_back(at + "give both x and y or neither");
}

}  // namespace

const SceneNeed* Needs::scene(const std::string& label, bool playScreen) const {
    for (const SceneNeed& s : scenes)
        if (s.label == label && s.playScreen == playScreen) return &s;
    return nullptr;
}

// Looks through every scene with the label, play screen or not, and gives the first match. The
// pointer is into the scene's vector, so adding clips may invalidate it.
const Need* Needs::clip(const std::string& sceneLabel, const std::string& path) const {
    for (const SceneNeed& s : scenes) {
        if (s.label != sceneLabel) continue;
        for (const Need& n : s.clips)
            if (n.path == path) return &n;
    }
    return nullptr;
}

const Need* Needs::libraryClass(const std::string& name) const {
    for (const Need& n : classes)
        if (n.path == name) return &n;
    return nullptr;
}

namespace {

// The need a clue or wait row names, or null with a fault said.
Need* namedNeed(Needs& into, const char* what, const char* sceneLabel, const char* path, bool complete) {
    const std::string where = std::string(what) + " \"" + (path ? path : "") + "\" in scene \"" +
                              (sceneLabel ? sceneLabel : "") + "\": ";
    if (!sceneLabel || !path || !complete) {
        into.clueFaults.push_back(where + "needs a scene, a path and its words");
        return nullptr;
    }
    // No break here: the last scene with the label is the one searched, so a scene added later is
    // taken over an earlier one of the same label.
    SceneNeed* scene = nullptr;
    for (SceneNeed& s : into.scenes)
        if (s.label == sceneLabel) scene = &s;
    if (scene)
        for (Need& n : scene->clips)
            if (n.path == path) return &n;
    into.clueFaults.push_back(where + "no such clip is needed");
    return nullptr;
}

void addWait(Needs& into, const WaitNeed& w) {
    if (Need* need = namedNeed(into, "lock", w.scene, w.path, w.until && *w.until)) need->waitsFor = w.until;
}

void addClue(Needs& into, const ClueNeed& c) {
    const std::string where = std::string("clue \"") + (c.path ? c.path : "") + "\" in scene \"" +
                              (c.scene ? c.scene : "") + "\": ";
    Need* need = namedNeed(into, "clue", c.scene, c.path, c.words != nullptr);
    if (!need) return;
    // Frame 0 stands for the clip as a whole; 1 up to its frame count picks a single frame. A row
    // outside that range leaves the need untouched.
    if (c.frame < 0 || c.frame > need->frames) {
        into.clueFaults.push_back(where + "frame " + std::to_string(c.frame) + " is not one of its " +
                                  std::to_string(need->frames));
        return;
    }
    need->clue = true;
    if (c.frame == 0) {
        need->words = c.words();
        return;
    }
    // Grown only when too short, with empty words in the gap: a clue for frame 3 of a clip without
    // frame words gives two empty entries and then its own.
    if (static_cast<int>(need->frameWords.size()) < c.frame) need->frameWords.resize(c.frame);
    need->frameWords[c.frame - 1] = c.words();
}

}  // namespace

void addNeeds(Needs& into, const LevelNeeds& level) {
    into.level = level.level;
    // Raised before any row is expanded, because picture clips take their frame count from it.
    // Clips already in the needs keep the count they were given.
    into.pictures = std::max(into.pictures, level.pictures);

    std::vector<std::string> labels;
    for (const LabelRange& r : level.labels) {
        // A range whose last is 0 is a single label without a number; the stem "zoom" from 1 to 3
        // gives zoom1, zoom2, zoom3.
        if (r.last == 0) {
            labels.emplace_back(r.stem);
            continue;
        }
        for (int n = r.first; n <= r.last; ++n) labels.push_back(r.stem + std::to_string(n));
    }
    // Without a "cong" label the search gives the end, and the extras are appended there.
    auto cong = std::find(labels.begin(), labels.end(), "cong");
    labels.insert(cong, level.extraLabels.begin(), level.extraLabels.end());
    for (std::string& l : labels)
        if (std::find(into.labels.begin(), into.labels.end(), l) == into.labels.end()) into.labels.push_back(l);

    for (const SceneNeeds& s : level.scenes) {
        SceneNeed& scene = sceneOf(into, s.label ? s.label : "", s.playScreen);
        std::vector<Need> clips;
        for (const ClipNeed& c : s.clips) expand(c, into.pictures, clips);
        for (Need& n : clips) putClip(scene.clips, std::move(n));
    }
    for (const char* s : level.sounds)
        if (s && std::find(into.sounds.begin(), into.sounds.end(), s) == into.sounds.end()) into.sounds.emplace_back(s);
    std::vector<Need> classes;
    for (const ClipNeed& c : level.classes) expand(c, into.pictures, classes);
    for (Need& n : classes) putClip(into.classes, std::move(n));
    // Clues and waits go last, as they look up clips added above. Replacing a clip afterwards
    // would drop its clue words and its wait.
    for (const ClueNeed& c : level.clues) addClue(into, c);
    for (const WaitNeed& w : level.waits) addWait(into, w);
}

Needs levelPackageNeeds(const LevelNeeds& level) {
    // The kit's needs go in first, so that a level's clip at the same path and scene replaces the
    // kit's.
    Needs needs = kitNeeds(level.level, level.pictures);
    addNeeds(needs, level);
    return needs;
}

void addTableWords(Needs& into, const LevelTables& tables) {
    into.items.clear();
    // Entries with null names are kept as empty strings, so that the index stays the picture
    // number.
    for (const ItemInfo& i : tables.items) into.items.push_back({i.name ? i.name : "", i.scene ? i.scene : ""});
    into.dropTargets.clear();
    for (const DropRule& r : tables.dropRules)
        if (r.scene && r.target) into.dropTargets.push_back({r.scene, r.target});
    into.closeUps.clear();
    // The picture number is read from the item's name: "i7" gives 7. Names that do not start with
    // 'i' are passed over.
    for (const CloseUp& c : tables.closeUps)
        if (c.item && c.label && c.item[0] == 'i') into.closeUps.push_back({c.label, std::atoi(c.item + 1)});
    // Cleared first, so that a second call with other tables leaves no drop words from the one
    // before.
    for (SceneNeed& s : into.scenes)
        for (Need& n : s.clips) {
            n.takes.clear();
            n.takesOn = n.takesOnParent = {};
            n.done.clear();
        }
    addDropWords(into, tables);
}

std::vector<std::string> needsFaults(const Needs& needs) {
    std::vector<std::string> out = needs.clueFaults;
    // Filled by the duplicate check and then used to test that each scene's label is listed, so
    // the label loop has to run first.
    std::set<std::string> seen;
    for (const std::string& l : needs.labels)
        if (!seen.insert(l).second) out.push_back("label \"" + l + "\" is listed twice");
    for (const SceneNeed& s : needs.scenes) {
        const std::string where = "scene \"" + s.label + "\": ";
        if (!seen.count(s.label)) out.push_back(where + "not in the label list");
        for (const Need& n : s.clips) clipFaults(where, n, out);
    }
    for (const Need& n : needs.classes) {
        if (n.path.empty()) out.push_back("a class without a name");
        // A nested path is reported under the class it belongs to, the part before its first '/'.
        clipFaults("class \"" + n.path.substr(0, n.path.find('/')) + "\": ", n, out);
    }
    return out;
}

}  // namespace wm::kit
