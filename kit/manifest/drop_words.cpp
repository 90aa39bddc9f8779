#include "kit/manifest/drop_words.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "kit/family/level_form.h"
#include "kit/manifest/clue_words.h"

namespace wm::kit {

namespace {

// Counts a player reads as words: a digit beside a clue's code would read as part of one.
std::string countWord(int n) {
    static const char* const kWords[] = {"no",     "one",     "two",      "three",    "four",    "five",   "six",
                                         "seven",  "eight",   "nine",     "ten",      "eleven",  "twelve", "thirteen",
                                         "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    return n >= 0 && n < static_cast<int>(std::size(kWords)) ? kWords[n] : std::to_string(n);
}

// "boxes", "batteries", "coins".
std::string plural(const std::string& name) {
    auto ends = [&](std::string_view tail) { return name.size() > tail.size() && name.ends_with(tail); };
    if (ends("s") || ends("x") || ends("z") || ends("ch") || ends("sh")) return name + "es";
    if (ends("y") && std::string_view("aeiou").find(name[name.size() - 2]) == std::string_view::npos) return name.substr(0, name.size() - 1) + "ies";
    return name + "s";
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The item's name as the bar shows it, without the spaces a table may leave at its ends.
std::string itemName(std::span<const ItemInfo> items, int picture) {
    if (picture <= 0 || picture >= static_cast<int>(items.size()) || !items[static_cast<size_t>(picture)].name) return "";
    std::string name = items[static_cast<size_t>(picture)].name;
    const size_t from = name.find_first_not_of(' '), to = name.find_last_not_of(' ');
    return from == std::string::npos ? "" : name.substr(from, to - from + 1);
}

// Names counted in the order they first stand: {"gold chain", 3}, {"ring", 2}.
struct Counted {
    std::string name;
    int count = 0;
};

void countIn(std::vector<Counted>& out, const std::string& name, int by = 1) {
    if (name.empty()) return;
    for (Counted& c : out)
        if (sameName(c.name, name)) {
            c.count += by;
            return;
        }
    out.push_back({name, by});
}

std::string countedWords(const std::vector<Counted>& names) {
    std::string out;
    for (size_t k = 0; k < names.size(); ++k) {
        out += k == 0 ? "" : k + 1 == names.size() ? " and " : ", ";
        const Counted& c = names[k];
        // "rope or rope with hook, two times": a count of either
        const bool either = c.name.find(" or ") != std::string::npos;
        out += c.count == 1 ? c.name : either ? c.name + ", " + countWord(c.count) + " times" : countWord(c.count) + " " + plural(c.name);
    }
    return out;
}

int total(const std::vector<Counted>& names) {
    int n = 0;
    for (const Counted& c : names) n += c.count;
    return n;
}

// What one rule takes: its items' names, "a or b" where they differ.
std::string takenBy(std::span<const ItemInfo> items, const DropRule& r) {
    std::vector<Counted> names;
    for (int p : r.items)
        if (p) countIn(names, itemName(items, p));
    std::string out;
    for (const Counted& c : names) out += (out.empty() ? "" : " or ") + c.name;
    return out;
}

// What a socket's holes take, each hole its piece (or any of the rule's).
std::vector<int> socketPictures(const DropRule& r) {
    const PieceSocket& s = *r.socket;
    std::vector<int> out;
    const int first = std::max(1, r.firstHole), last = r.lastHole > 0 ? std::min(r.lastHole, s.holes) : s.holes;
    for (int k = first; k <= last && k <= static_cast<int>(s.holeItem.size()); ++k)
        if (s.holeItem[static_cast<size_t>(k - 1)]) out.push_back(s.holeItem[static_cast<size_t>(k - 1)]);
    if (out.empty())
        for (int p : r.items)
            if (p) out.push_back(p);
    return out;
}

bool isStage(const LevelForm& form, int level, std::string_view label) {
    for (const char* s : stageLabels(form.family, level).stages)
        if (label == s) return true;
    return false;
}

// The words of a button of the clip that stands on frame f: what a player taps there.
std::string tapOn(const Needs& needs, std::string_view scene, std::string_view clip, int frames, int frame) {
    std::string out;
    for (const SceneNeed& s : needs.scenes) {
        if (s.label != scene) continue;
        for (const Need& c : s.clips) {
            const std::string_view path = c.path;
            // its own buttons, not those of a clip it holds
            if (c.role != ClipRole::Button || c.words.empty() || path.size() <= clip.size() ||
                path.substr(0, clip.size()) != clip || path[clip.size()] != '/' ||
                path.find('/', clip.size() + 1) != std::string_view::npos)
                continue;
            if (c.on.firstOn(frames) <= frame && frame <= c.on.lastOn(frames)) out = c.words;
        }
    }
    return out;
}

// A point of the staged clip where rules wait: a stage label, or a frame no stage label stands on.
struct Stop {
    int frame = 0;
    std::string label;  // empty: a frame alone
    std::vector<const DropRule*> rules;
    bool known = false;  // the frame is the clip's own, not one guessed or any
};

struct Step {
    std::string words;  // "use wire", "tap Switch on"
    std::vector<Counted> items;
    bool anyOrder = false;  // a socket's holes, filled in any order
    bool onHoles = false;   // ... each piece dropped over a free hole, not anywhere on the socket
};

const LevelForm* formOf(const LevelTables& tables) {
    return tables.level >= 1 && tables.level <= 12 ? &levelForm(tables.level) : nullptr;
}

}  // namespace

std::string itemsWords(std::span<const ItemInfo> items, std::span<const int> pictures) {
    std::vector<Counted> names;
    for (int p : pictures)
        if (p) countIn(names, itemName(items, p));
    return countedWords(names);
}

std::string dropPlacePath(const DropRule& rule, const LevelForm& form) {
    const std::string target = rule.target ? rule.target : "";
    if (rule.socket) return rule.socket->areaChild ? target + "/" + rule.socket->areaChild : target;
    switch (rule.area) {
        case DropArea::HitF: return target + "/f";
        case DropArea::Child: return rule.areaChild ? target + "/" + rule.areaChild : target;
        case DropArea::Whole: return target;
        case DropArea::Usual: return form.dropOnHitArea ? target + "/f" : target;
    }
    return target;
}

namespace {

struct Place {
    std::string words;
    FrameSpan on;       // the frames of the clip the rules stage that the place takes items on
    std::string done;   // what it says on the frames after them
};

// The last frame of the stage at stop s: before the clip's next label, or the frame a rule there
// plays on from; a frame no stage label stands on is alone.
int stageEnd(const Need& need, const Stop& s, int frames) {
    if (s.label.empty()) return s.frame;
    int end = frames;
    auto before = [&](int frame) {
        if (frame > s.frame) end = std::min(end, frame - 1);
    };
    for (const LabelNeed& l : need.labels) before(l.frame);
    for (const DropRule* r : s.rules) {
        before(r->playFromFrame);
        if (r->playFrom)
            for (const LabelNeed& l : need.labels)
                if (l.name == r->playFrom) before(l.frame);
    }
    return end;
}

Place placeOf(const Needs& needs, const LevelTables& tables, std::string_view scene, std::string_view path) {
    const LevelForm* form = formOf(tables);
    if (!form) return {};
    std::vector<const DropRule*> rules;
    for (const DropRule& r : tables.dropRules)
        if (r.scene && r.target && scene == r.scene && dropPlacePath(r, *form) == path) rules.push_back(&r);
    if (rules.empty()) return {};
    const std::string clip = rules.front()->target;
    const Need* need = needs.clip(std::string(scene), clip);

    // the clip's stages in frame order, each with the rules that wait there
    std::vector<Stop> stops;
    if (need) {
        const int n = static_cast<int>(need->labels.size());
        const int frames = std::max(need->frames, n);
        for (int k = 0; k < n; ++k) {
            const LabelNeed& l = need->labels[static_cast<size_t>(k)];
            if (isStage(*form, tables.level, l.name))
                stops.push_back({l.frame > 0 ? l.frame : 1 + k * frames / n, l.name, {}, l.frame > 0});
        }
    }
    std::vector<Stop> extra;  // rules at a frame alone, or at a stage the needs do not give
    auto stopAt = [&](const DropRule& r) -> Stop& {
        for (Stop& s : stops)
            if (r.stage ? s.label == r.stage : r.stageFrame > 0 && s.frame == r.stageFrame) return s;
        const int frame = r.stage ? 1 << 20 : r.stageFrame;
        for (Stop& s : extra)
            if (s.frame == frame && s.label == (r.stage ? r.stage : "")) return s;
        extra.push_back({frame, r.stage ? r.stage : "", {}, r.stageFrame > 0 && !r.stage});
        return extra.back();
    };
    for (const DropRule* r : rules) stopAt(*r).rules.push_back(r);
    for (Stop& s : extra) stops.push_back(std::move(s));
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.frame < b.frame; });

    std::vector<Step> steps;
    // the frames the steps stand on, where all are known
    int first = 0, last = 0;
    bool known = true;
    int frames = 0;
    if (need) {
        frames = need->frames;
        for (const LabelNeed& l : need->labels) frames = std::max(frames, l.frame);
    }
    auto at = [&](const Stop& s) {
        known = known && s.known && need != nullptr;
        first = first ? first : s.frame;
        last = known ? stageEnd(*need, s, frames) : s.frame;
    };
    auto add = [&](std::vector<Counted> names, bool anyOrder, bool onHoles = false) {
        if (names.empty()) return;
        // a stage taking what the one before took: one step of them, counted
        if (!steps.empty() && !steps.back().items.empty() && !anyOrder && !steps.back().anyOrder && names.size() == 1 &&
            steps.back().items.size() == 1 && steps.back().items.front().name == names.front().name) {
            steps.back().items.front().count += names.front().count;
            return;
        }
        steps.push_back({"", std::move(names), anyOrder, onHoles});
    };
    for (const Stop& s : stops) {
        std::vector<Counted> names, pieces;
        bool onHoles = false;
        for (const DropRule* r : s.rules) {
            if (r->socket) {
                for (int p : socketPictures(*r)) countIn(pieces, itemName(tables.items, p));
                const auto& holeItem = r->socket->holeItem;
                const bool anyHole = std::all_of(holeItem.begin(), holeItem.end(), [](int p) { return p == 0; });
                onHoles = onHoles || (!r->socket->wholeSocketArea && anyHole);
            } else {
                countIn(names, takenBy(tables.items, *r));
            }
        }
        if (!names.empty() || !pieces.empty()) {
            add(std::move(names), false);
            add(std::move(pieces), true, onHoles);
            at(s);
        } else if (std::string tap = need ? tapOn(needs, scene, clip, need->frames, s.frame) : ""; !tap.empty()) {
            if (steps.empty() || steps.back().words != "tap " + tap) steps.push_back({"tap " + tap, {}, false});
            at(s);
        } else if (!steps.empty()) {
            break;
        }
    }

    for (Step& s : steps)
        if (!s.items.empty())
            s.words = "use " + countedWords(s.items) +
                      (s.items.size() == 1 && s.items.front().name.find(" or ") != std::string::npos ? ""
                       : total(s.items) > 1 ? s.anyOrder ? (s.onHoles ? ", in any order, each on an empty hole" : ", in any order")
                                                         : ", one by one"
                                            : "");
    const bool items = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return !s.items.empty(); });
    if (!items) return {};
    Place out;
    // the place (the staged clip or a child of it) takes only on the clip's frames of its steps
    if (known) out.on = {first, last};
    std::vector<Counted> used;
    for (const Step& s : steps)
        for (const Counted& c : s.items) countIn(used, c.name, c.count);
    out.done = "Done: " + countedWords(used) + " used";
    if (steps.size() == 1) {
        out.words = (total(steps.front().items) > 1 ? "Use items here: " : "Use an item here: ") + steps.front().words.substr(4);
        return out;
    }
    out.words = "Here, in turn:";
    for (size_t k = 0; k < steps.size(); ++k) out.words += (k == 0 ? " " : ", then ") + steps[k].words;
    return out;
}

}  // namespace

std::string dropPlaceWords(const Needs& needs, const LevelTables& tables, std::string_view scene, std::string_view path) {
    return placeOf(needs, tables, scene, path).words;
}

void addDropWords(Needs& needs, const LevelTables& tables) {
    const LevelForm* form = formOf(tables);
    if (!form) return;
    auto find = [&](const std::string& scene, const std::string& path) -> Need* {
        for (SceneNeed& s : needs.scenes)
            if (s.label == scene)
                for (Need& n : s.clips)
                    if (n.path == path) return &n;
        return nullptr;
    };
    std::vector<std::pair<std::string, std::string>> done;
    for (const DropRule& r : tables.dropRules) {
        if (!r.scene || !r.target) continue;
        std::pair<std::string, std::string> place{r.scene, dropPlacePath(r, *form)};
        if (std::find(done.begin(), done.end(), place) != done.end()) continue;
        done.push_back(place);
        const Place p = placeOf(needs, tables, place.first, place.second);
        Need* need = find(place.first, place.second);
        // the frames are the staged clip's: a child's parent's, or the target's own where the
        // place is the target or its clip is one the needs lack
        const bool onParent = need && place.second != r.target;
        if (!need) need = find(place.first, r.target);
        if (!need || p.words.empty()) continue;
        // two places on one clip (a child the needs lack): on all its frames, and never done
        const bool first = need->takes.empty();
        (onParent ? need->takesOnParent : need->takesOn) = first ? p.on : FrameSpan{};
        need->done = first ? p.done : "";
        need->takes += (first ? "" : "\n") + p.words;
    }
}

std::string itemsInPlaceWords(const LevelTables& tables, std::span<const char* const> flags) {
    std::vector<int> pictures;
    const char* scene = nullptr;
    for (const char* f : flags) {
        if (!f) continue;
        const DropRule* by = nullptr;
        for (const DropRule& r : tables.dropRules) {
            const char* sets = r.hitFlag ? r.hitFlag : r.setsFlag;
            if (sets && std::string_view(sets) == f) by = &r;
        }
        if (!by || !by->scene || (scene && std::string_view(scene) != by->scene)) return "";
        scene = by->scene;
        pictures.push_back(by->items[0]);
    }
    if (!scene) return "";
    return "the " + itemsWords(tables.items, pictures) + (pictures.size() > 1 ? " are" : " is") + " in place (" +
           sceneName(scene) + ")";
}

}  // namespace wm::kit
