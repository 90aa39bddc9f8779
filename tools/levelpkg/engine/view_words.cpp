#include "tools/levelpkg/engine/view_words.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "tools/levelpkg/engine/words.h"

namespace wm::tools {

namespace {

constexpr size_t kLookLine = 11;  // characters

std::string lastName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool letters(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// "N1", "n12": a dial, as the role rules read it; not a numbered place the level draws plain (a
// socket's holes).
bool dialLike(const kit::Need& n) {
    if (n.role == kit::ClipRole::Plain) return false;
    const std::string name = lastName(n.path);
    size_t k = 0;
    while (k < name.size() && k < 2 && std::isalpha(static_cast<unsigned char>(name[k]))) ++k;
    const bool numbered = k > 0 && k < name.size() &&
                          std::all_of(name.begin() + static_cast<long>(k), name.end(), [](unsigned char c) { return std::isdigit(c); });
    return n.path.find('/') != std::string::npos && n.frames >= 3 && numbered;
}

// Names a clip has that say nothing to a player.
bool internal(const std::string& noun) {
    static const char* const kNames[] = {"mc", "btn", "hit", "clip", "main", "zoom", "iner", "puz", "puzz", "oc"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](const char* n) { return noun == n; });
}

}  // namespace

std::string nounOfName(const std::string& name) {
    const size_t cut = name.rfind('_');
    std::string tail = cut == std::string::npos ? "" : name.substr(cut + 1);
    if (tail.size() < 3 || !letters(tail)) return "";
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return internal(tail) ? "" : tail;
}

std::string viewNoun(const kit::Needs& needs, const std::string& view, bool byItems) {
    std::vector<std::string> items;
    for (const kit::ItemNeed& i : needs.items)
        if (byItems && i.scene == view && !i.name.empty() && std::find(items.begin(), items.end(), i.name) == items.end())
            items.push_back(i.name);
    if (items.size() == 1) return items.front();
    if (items.size() == 2) return items[0] + ", " + items[1];
    if (items.size() > 2) return items[0] + ", \u2026";
    const kit::SceneNeed* scene = needs.scene(view);
    if (!scene) return "";
    if (std::any_of(scene->clips.begin(), scene->clips.end(), dialLike)) return kDialLockNoun;
    // a drop place's own words say what it takes: no clue to name the view by, unless a frame of
    // it shows one
    if (std::any_of(scene->clips.begin(), scene->clips.end(), [](const kit::Need& n) {
            return n.clue && (n.role != kit::ClipRole::DropTarget || !n.frameWords.empty());
        }))
        return "clue";
    for (const kit::DropTargetNeed& d : needs.dropTargets)
        if (d.scene == view)
            if (std::string noun = nounOfName(d.target); !noun.empty()) return noun;
    for (const kit::Need& n : scene->clips)
        if (n.path.find('/') == std::string::npos)
            if (std::string noun = nounOfName(n.path); !noun.empty()) return noun;
    return "";
}

std::string lookWords(const kit::Needs& needs, const std::string& view) { return lookAt(viewNoun(needs, view)); }

std::string lookAt(const std::string& noun) {
    if (noun.empty()) return "Look closer";
    // a long noun on lines of its own, so a room of many hotspots keeps them narrow
    if (charCount(noun) + 6 <= kLookLine) return "Look: " + noun;
    return "Look:\n" + joinLines(wrapWords(noun, kLookLine));
}

std::string wayWords(const std::string& room) {
    size_t k = room.size();
    while (k > 0 && std::isdigit(static_cast<unsigned char>(room[k - 1]))) --k;
    if (k < room.size() && room.compare(0, k, "main") == 0) return "\u2192 Room " + room.substr(k);
    return "\u2192 " + room;
}

}  // namespace wm::tools
