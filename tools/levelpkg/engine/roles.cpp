#include "tools/levelpkg/engine/roles.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "kit/navigation/dispatcher.h"
#include "tools/levelpkg/engine/slot_words.h"
#include "tools/levelpkg/engine/view_words.h"
#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

// An item's name in its 42 px slot at 12 px: three lines, each as wide as the slot and a pixel of
// the gap beside it on either side.
constexpr double kPictureWidth = 44;
constexpr double kPictureSize = 12;
constexpr size_t kPictureLines = 3;

// A drop place's words where the tables say nothing of what it takes.
constexpr const char* kUseWords = "Use an item here";

std::string lastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool startsWith(const std::string& s, const char* stem) { return s.rfind(stem, 0) == 0; }

bool isCloseView(const std::string& label) { return startsWith(label, "zoom") || startsWith(label, "iner"); }

bool isKitScreen(const std::string& label) {
    return label == "add" || label == "start" || label == "inst" || label == "game" || label == "cong";
}

bool allDigits(const std::string& s, size_t from) {
    return from < s.size() && std::all_of(s.begin() + static_cast<long>(from), s.end(),
                                          [](unsigned char c) { return std::isdigit(c); });
}

// "N1", "n12": a letter or two, then the dial's number.
bool dialName(const std::string& name) {
    size_t k = 0;
    while (k < name.size() && k < 2 && std::isalpha(static_cast<unsigned char>(name[k]))) ++k;
    return k > 0 && allDigits(name, k);
}

bool isDial(const kit::Need& n) { return n.path.find('/') != std::string::npos && n.frames >= 3 && dialName(lastName(n.path)); }

// The confirm buttons of the locks: "lock1", "Lock1", "lz3", "ok", "hit".
bool confirmName(const std::string& name) {
    if (name == "ok" || name == "OK" || name == "hit") return true;
    if (startsWith(name, "lock") || startsWith(name, "Lock")) return name.size() == 4 || allDigits(name, 4);
    return startsWith(name, "lz") && allDigits(name, 2);
}

bool pickupName(const std::string& name) { return name == "oc" || (startsWith(name, "oc") && allDigits(name, 2)); }

// "obj22": a pick-up named by the picture it gives; 0 for any other name.
int pickupPicture(const std::string& name) {
    if (!startsWith(name, "obj") || !allDigits(name, 3) || name.size() > 6) return 0;
    return std::stoi(name.substr(3));
}

// "puzz3/mc": what a close view's clip gives once it opens, in levels that do not name it "oc".
bool rewardPath(const std::string& path) {
    const size_t slash = path.find('/');
    return slash != std::string::npos && path.find('/', slash + 1) == std::string::npos && path.substr(slash + 1) == "mc";
}

const char* backWords(const std::string& name) {
    if (name == "downbtn" || name == "backbtn") return "Back";
    if (name == "closeBtn" || name == "clsbn" || name == "_closeBtn") return "Close";
    return nullptr;
}

// Where a tap on the name leads by the level's click dispatcher; gates are read open.
kit::NavStep dispatchOf(int level, const std::string& name) {
    const kit::DispatchForm& form = kit::dispatchForm(level < 1 || level > 12 ? 1 : level);
    kit::NavStep step = kit::resolveClick(form, name, [](const std::string&) { return true; });
    if (step.kind == kit::NavStep::Kind::None)
        step = kit::resolveClick(form, name, [](const std::string&) { return false; });
    return step;
}

Marking fromDispatch(const kit::Needs& needs, const std::string& name) {
    const kit::NavStep step = dispatchOf(needs.level, name);
    switch (step.kind) {
        case kit::NavStep::Kind::Back: return {Role::Back, "Back"};
        case kit::NavStep::Kind::Close: return {Role::Back, "Close"};
        case kit::NavStep::Kind::Go:
            if (step.zoomRule || isCloseView(step.to)) return {Role::Look, lookWords(needs, step.to)};
            return {Role::Way, wayWords(step.to)};
        case kit::NavStep::Kind::None: break;
    }
    return {};
}

// A close view's hotspot: the level's own words for it, else what its view holds.
std::string lookWordsFor(const kit::Needs& needs, const std::string& name, const std::string& words) {
    if (words.empty()) {
        const Marking nav = fromDispatch(needs, name);
        return nav.role == Role::Look ? nav.words : "Look closer";
    }
    return words.rfind("Look", 0) == 0 ? words : tools::lookAt(words);
}

}  // namespace

bool isHotspot(Role r) {
    switch (r) {
        case Role::Way:
        case Role::Look:
        case Role::Back:
        case Role::Pickup:
        case Role::DropTarget:
        case Role::Dial:
        case Role::Confirm:
        case Role::Button: return true;
        default: return false;
    }
}

std::string takenWords(const Marking& pickup) {
    constexpr std::string_view kTake = "Take\n";
    const std::string_view words = pickup.words;
    if (pickup.role != Role::Pickup || !words.starts_with(kTake) || words.size() == kTake.size()) return "Taken";
    return "Taken:\n" + std::string(words.substr(kTake.size()));
}

RoleRules::RoleRules(const kit::Needs& needs) : needs_(needs) {
    for (const kit::SceneNeed& s : needs.scenes)
        for (const kit::Need& n : s.clips) {
            if (!n.takes.empty())
                for (size_t slash = n.path.find('/'); slash != std::string::npos; slash = n.path.find('/', slash + 1))
                    placesWithin_.insert(s.label + "\n" + n.path.substr(0, slash));
            if (isCloseView(s.label) && n.path.find('/') == std::string::npos) closeViewClips_.emplace(n.path, s.label);
            if (pickupName(lastName(n.path))) scenesWithOc_.insert(s.label);
            if (rewardPath(n.path)) scenesWithReward_.insert(s.label);
        }
}

std::string RoleRules::leadsTo(const std::string& name) const {
    const kit::NavStep step = dispatchOf(needs_.level, name);
    return step.kind == kit::NavStep::Kind::Go ? step.to : "";
}

std::string RoleRules::itemName(int picture) const {
    if (picture < 0 || picture >= static_cast<int>(needs_.items.size())) return "";
    return needs_.items[static_cast<size_t>(picture)].name;
}

std::string RoleRules::pictureWords(int picture) const {
    std::vector<std::string> lines = slotLines(itemName(picture), kPictureWidth, kPictureSize);
    if (lines.size() > kPictureLines) {
        lines.resize(kPictureLines);
        std::string& last = lines.back();
        if (!last.empty() && last.back() == '-') last.pop_back();
        while (!last.empty() && pixelWidth(last + "\u2026", kPictureSize) > kPictureWidth) last.pop_back();
        last += "\u2026";
    }
    return joinLines(lines);
}

bool RoleRules::isCopy(const std::string& scene, const std::string& path) const {
    return !isCloseView(scene) && !isKitScreen(scene) && closeViewClips_.count(path) > 0;
}

// What a copy is named by: the noun its view's hotspot reads ("dial lock"), else its own name's.
std::string RoleRules::copyView(const std::string& path) const {
    auto it = closeViewClips_.find(path);
    return it == closeViewClips_.end() ? "" : it->second;
}

bool RoleRules::copyHoldsPickup(const std::string& scene, const std::string& path) const {
    const kit::SceneNeed* s = needs_.scene(scene);
    return s && std::any_of(s->clips.begin(), s->clips.end(), [&](const kit::Need& n) {
               return n.path.size() > path.size() + 1 && startsWith(n.path, (path + "/").c_str()) &&
                      n.path.find('/', path.size() + 1) == std::string::npos && pickupName(lastName(n.path));
           });
}

// A copy that holds its view's pick-up leaves the item's name to the pick-up, which the code hides
// once it is taken: the name goes with it. A lock's copy still says it is a lock.
std::string RoleRules::copyName(const std::string& scene, const std::string& path) const {
    auto it = closeViewClips_.find(path);
    std::string noun = it == closeViewClips_.end() ? "" : viewNoun(needs_, it->second);
    const bool namedByItem = !noun.empty() && std::any_of(needs_.items.begin(), needs_.items.end(), [&](const kit::ItemNeed& i) {
        return i.scene == it->second && !i.name.empty();
    });
    if (namedByItem && copyHoldsPickup(scene, path)) {
        const std::string what = viewNoun(needs_, it->second, false);
        return what == kDialLockNoun ? what : "";
    }
    return noun.empty() ? nounOfName(path) : noun;
}

std::string RoleRules::pickupWords(const std::string& scene) const {
    std::vector<std::string> names;
    for (const kit::ItemNeed& i : needs_.items)
        if (i.scene == scene && !i.name.empty() && std::find(names.begin(), names.end(), i.name) == names.end())
            names.push_back(i.name);
    return names.size() == 1 ? "Take\n" + names.front() : "Take";
}

bool RoleRules::isTableTarget(const std::string& scene, const std::string& path) const {
    return std::any_of(needs_.dropTargets.begin(), needs_.dropTargets.end(),
                       [&](const kit::DropTargetNeed& d) { return d.scene == scene && d.target == path; });
}

bool RoleRules::holdsPlace(const std::string& scene, const kit::Need& need) const {
    return need.takes.empty() && placesWithin_.count(scene + "\n" + need.path) > 0;
}

bool RoleRules::pickupSceneWithoutOc(const std::string& scene) const {
    if (scene.empty() || scenesWithOc_.count(scene)) return false;
    return std::any_of(needs_.items.begin(), needs_.items.end(), [&](const kit::ItemNeed& i) { return i.scene == scene; });
}

Marking RoleRules::mark(const std::string& scene, const kit::Need& need, const Marking* parent,
                        const std::vector<const kit::Need*>& siblings) const {
    const std::string name = lastName(need.path);
    using kit::ClipRole;
    // a drop place: its words say what it takes (drawn in its band); a clip around one takes
    // nothing itself, and is drawn so
    if (!need.takes.empty() && (need.role == ClipRole::ByName || need.role == ClipRole::DropTarget))
        return {Role::DropTarget, kUseWords};
    const bool around = holdsPlace(scene, need);
    if (around && need.role == ClipRole::DropTarget) return {Role::Plain, need.words};
    // a room's copy of a view's drop place takes nothing in the room, where the tables tell
    if (need.role == ClipRole::DropTarget && need.takes.empty() && !parent && isCopy(scene, need.path) &&
        !needs_.dropTargets.empty() && !isTableTarget(scene, need.path))
        return {Role::Copy, copyName(scene, need.path)};
    switch (need.role) {
        case ClipRole::ByName: break;
        case ClipRole::Plain: return {Role::Plain, need.words};
        case ClipRole::Way: return {Role::Way, need.words.empty() ? fromDispatch(needs_, name).words : need.words};
        case ClipRole::Look: return {Role::Look, lookWordsFor(needs_, name, need.words)};
        case ClipRole::Back: return {Role::Back, need.words.empty() ? "Back" : need.words};
        case ClipRole::Pickup: return {Role::Pickup, need.words.empty() ? pickupWords(scene) : need.words};
        case ClipRole::DropTarget: return {Role::DropTarget, need.words.empty() ? kUseWords : need.words};
        case ClipRole::Dial: return {Role::Dial, need.words};
        case ClipRole::Confirm: return {Role::Confirm, need.words.empty() ? "OK" : need.words};
        case ClipRole::Button: return {Role::Button, need.words.empty() ? name : need.words};
    }
    if (parent && parent->role == Role::Copy) {
        const std::string copy = need.path.substr(0, need.path.rfind('/'));
        const std::string view = copyView(copy);
        if (!pickupName(name) || view.empty() || copy.find('/') != std::string::npos) return {Role::Copy, ""};
        // its item, as the copy would be named by
        const bool byItem = std::any_of(needs_.items.begin(), needs_.items.end(),
                                        [&](const kit::ItemNeed& i) { return i.scene == view && !i.name.empty(); });
        return {Role::Copy, byItem ? viewNoun(needs_, view) : ""};
    }
    if (need.text) return {Role::Text, need.words};
    if (need.rests) return {Role::Picture, ""};
    if (need.overlay && !parent) return {Role::Popup, need.words};
    // a clue's words are drawn as a clue, not as a button's
    if (!need.words.empty() && !need.clue) {
        if (fromDispatch(needs_, name).role == Role::Look) return {Role::Look, lookWordsFor(needs_, name, need.words)};
        return {Role::Button, need.words};
    }

    const bool top = parent == nullptr;
    const bool tableTarget = top && isTableTarget(scene, name);
    if (top && !tableTarget && isCopy(scene, need.path)) return {Role::Copy, copyName(scene, need.path)};
    if (const char* w = backWords(name)) return {Role::Back, w};
    // a text box's close button, as the kit's text boxes name it
    if (parent && parent->role == Role::Popup && (name == "btn" || name == "btn1")) return {Role::Back, "Close"};
    if (name.find("skip") != std::string::npos) return {Role::Button, "Skip \u25b6"};
    if (Marking nav = fromDispatch(needs_, name); nav.role != Role::Plain) return nav;
    if (tableTarget) return around ? Marking{} : Marking{Role::DropTarget, kUseWords};
    if (parent && parent->role == Role::DropTarget && name == "f") return {Role::DropTarget, kUseWords};
    if (pickupName(name)) return {Role::Pickup, pickupWords(scene)};
    if (const int picture = pickupPicture(name); picture > 0 && !itemName(picture).empty())
        return {Role::Pickup, "Take\n" + itemName(picture)};
    if (name == "f") return {Role::Plain, "Tap"};  // the hit area of a clip that opens or plays
    if (isDial(need)) return {Role::Dial, ""};
    if (confirmName(name)) {
        const bool besideDials = std::any_of(siblings.begin(), siblings.end(), [](const kit::Need* n) { return isDial(*n); });
        if (besideDials) return {Role::Confirm, "OK"};
        const kit::SceneNeed* s = needs_.scene(scene);
        if (s && std::any_of(s->clips.begin(), s->clips.end(), [](const kit::Need& n) { return isDial(n); }))
            return {Role::Confirm, "OK"};
    }
    if (pickupSceneWithoutOc(scene) && !need.overlay) {
        const bool rewarded = scenesWithReward_.count(scene) > 0;
        if (rewarded ? rewardPath(need.path) : top) return {Role::Pickup, pickupWords(scene)};
    }
    return {};
}

}  // namespace wm::tools
