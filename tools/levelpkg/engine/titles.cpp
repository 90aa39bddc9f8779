#include "tools/levelpkg/engine/titles.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "tools/levelpkg/engine/clip_tree.h"
#include "tools/levelpkg/engine/view_words.h"

namespace wm::tools {

namespace {

bool startsWith(const std::string& s, const char* stem) { return s.rfind(stem, 0) == 0; }

// The length of the word that after starts with (its blank before it included) when it is the
// word title ends with: a title "Room 1, dial lock" before " lock: 2 2" reads once, not twice, and
// so does a view told apart by its number, "Room 5, dial lock 2".
size_t repeatedWord(const std::string& title, std::string_view after) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    size_t end = title.size();
    while (end > 0 && digit(title[end - 1])) --end;
    if (end < title.size() && (end == 0 || title[end - 1] != ' ' || title.find(", ") == std::string::npos))
        end = title.size();  // a number of the title's own ("Room 5")
    else if (end < title.size())
        --end;
    size_t from = end;
    while (from > 0 && letter(title[from - 1])) --from;
    const std::string_view last = std::string_view(title).substr(from, end - from);
    size_t blank = 0;
    while (blank < after.size() && after[blank] == ' ') ++blank;
    if (last.empty() || blank == 0) return 0;
    const std::string_view next = after.substr(blank);
    size_t n = 0;
    while (n < next.size() && letter(next[n])) ++n;
    if (n != last.size()) return 0;
    for (size_t k = 0; k < n; ++k)
        if (std::tolower(static_cast<unsigned char>(next[k])) != std::tolower(static_cast<unsigned char>(last[k]))) return 0;
    return blank + n;
}

// "main2" -> "2"; empty for any other label.
std::string roomNumber(const std::string& label) {
    if (!startsWith(label, "main") || label.size() == 4) return "";
    for (size_t k = 4; k < label.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(label[k]))) return "";
    return label.substr(4);
}

bool isView(const std::string& label) { return startsWith(label, "zoom") || startsWith(label, "iner"); }

std::string capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// What a close view's hotspot names after "Look:", on one line; empty for "Look closer".
std::string thingOf(const std::string& words) {
    if (!startsWith(words, "Look:")) return "";
    std::string thing;
    for (char c : words.substr(5)) thing += c == '\n' ? ' ' : c;
    const size_t from = thing.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    thing = thing.substr(from);
    // "Frame" reads as a name after the room's: a thing is lower case there; a name with a capital
    // inside it ("Ranger Pocket Knife", "TV") stands as it is
    const bool capitalInside = std::any_of(thing.begin() + 1, thing.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
    if (thing.size() > 1 && !capitalInside) thing[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(thing[0])));
    return thing;
}

struct Leader {
    std::string scene;  // where the hotspot stands
    std::string thing;  // what it names
};

void findLooks(const std::vector<ClipNode>& nodes, const std::string& scene, const RoleRules& rules,
               std::map<std::string, Leader>& leaders) {
    for (const ClipNode& n : nodes) {
        if (n.mark.role == Role::Look) {
            const std::string to = rules.leadsTo(n.name);
            if (!to.empty() && to != scene) leaders.emplace(to, Leader{scene, thingOf(n.mark.words)});
        }
        findLooks(n.children, scene, rules, leaders);
    }
}

}  // namespace

std::map<std::string, std::string> sceneTitles(const kit::Needs& needs, const RoleRules& rules,
                                               std::set<std::string>* guessed) {
    std::map<std::string, std::string> titles;
    for (const kit::SceneNeed& s : needs.scenes)
        if (!s.playScreen)
            if (std::string n = roomNumber(s.label); !n.empty()) titles[s.label] = "Room " + n;
    for (const kit::CloseUpNeed& c : needs.closeUps)
        if (std::string name = rules.itemName(c.picture); !name.empty()) titles.emplace(c.scene, capitalised(name));
    // the hotspots that lead to each view, rooms' first, so that a view is named from its room
    std::map<std::string, Leader> leaders;
    for (int pass = 0; pass < 2; ++pass)
        for (const kit::SceneNeed& s : needs.scenes) {
            if (s.playScreen || roomNumber(s.label).empty() != (pass == 1)) continue;
            std::vector<ClipNode> clips = clipTree(s.clips);
            markTree(clips, rules, s.label);
            findLooks(clips, s.label, rules, leaders);
        }
    for (const kit::SceneNeed& s : needs.scenes) {
        if (s.playScreen || !isView(s.label) || titles.count(s.label)) continue;
        // up the hotspots to the room (or the item close-up) the view is reached from
        std::string thing, at = s.label;
        std::set<std::string> seen{at};
        while (leaders.count(at) && !titles.count(at)) {
            const Leader& l = leaders.at(at);
            if (thing.empty()) thing = l.thing;
            at = l.scene;
            if (!seen.insert(at).second) break;
        }
        if (thing.empty()) thing = viewNoun(needs, s.label);
        auto base = titles.find(at);
        if (base == titles.end() || at == s.label) {
            titles[s.label] = thing.empty() ? "A closer look" : capitalised(thing);
            if (guessed) guessed->insert(s.label);
        }
        else
            titles[s.label] = base->second + ", " + (thing.empty() ? "a closer look" : thing);
    }
    return titles;
}

void nameScenesInClues(kit::Needs& needs, const std::map<std::string, std::string>& titles,
                       std::vector<std::string>& faults) {
    auto fill = [&](std::string& words, const std::string& where) {
        std::string out;
        size_t at = 0;
        while (at < words.size()) {
            const size_t open = words.find('{', at);
            const size_t close = open == std::string::npos ? open : words.find('}', open);
            if (close == std::string::npos) break;
            const std::string label = words.substr(open + 1, close - open - 1);
            auto t = titles.find(label);
            if (t == titles.end()) {
                faults.push_back(where + "names scene \"" + label + "\", which has no title (not a room, close view or item close-up of this level)");
                return;
            }
            out += words.substr(at, open - at) + t->second;
            at = close + 1 + repeatedWord(t->second, std::string_view(words).substr(close + 1));
        }
        words = out + words.substr(std::min(at, words.size()));
    };
    for (kit::SceneNeed& s : needs.scenes)
        for (kit::Need& n : s.clips) {
            // a lock may name the view its items go in
            if (!n.waitsFor.empty()) fill(n.waitsFor, "scene \"" + s.label + "\": lock \"" + n.path + "\" ");
            if (!n.clue) continue;
            const std::string where = "scene \"" + s.label + "\": clue \"" + n.path + "\" ";
            fill(n.words, where);
            for (size_t f = 0; f < n.frameWords.size(); ++f) fill(n.frameWords[f], where + "(frame " + std::to_string(f + 1) + ") ");
        }
}

}  // namespace wm::tools
