/*
 * Writes player-facing sentences about drop places from the drop rules, item names and scene
 * needs. For a place, the matching rules are gathered, the clip's stage labels are walked in frame
 * order, and each stage becomes a step of items to use or a button to tap, which are then joined
 * into one sentence. For a lock's flags the path runs backwards, from flag to the rule that sets
 * it to the item dropped. Both count equal names together through the same helpers.
 */
#include "levels/level03/drop_places.h"

#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/manifest/clue_words.h"
#include "levels/level03/close_ups/close_ups_needs.h"
#include "levels/level03/tables/level_tables.h"
#include "levels/level03/views/a/views_a_needs.h"
#include "levels/level03/views/b/views_b_needs.h"

namespace wm::levels::level03 {

namespace {

// Counts a player reads as words: a digit beside a clue's code would read as part of one.
std::string countWord(int n) {
    static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    return n >= 0 && n <= 10 ? kWords[n] : std::to_string(n);
}

std::string itemName(int picture) {
    const std::span<const kit::ItemInfo> items = strInventoryObject();
    return picture > 0 && picture < static_cast<int>(items.size()) && items[static_cast<size_t>(picture)].name
               ? items[static_cast<size_t>(picture)].name
               : "";
}

// Names counted in the order they first stand: {"gold chain", 3}, {"ring", 2}.
struct Counted {
    std::string name;
    int count = 0;
};

void countIn(std::vector<Counted>& out, const std::string& name, int by = 1) {
    // A linear search keeps the names in order of first appearance, which a sorted map would lose.
    for (Counted& c : out)
        if (c.name == name) {
            c.count += by;
            return;
        }
    out.push_back({name, by});
}

std::string countedWords(const std::vector<Counted>& names) {
    std::string out;
    for (size_t k = 0; k < names.size(); ++k) {
        // The last name is joined by "and", earlier ones by commas, and a plural is the name plus
        // "s": {"gold chain", 3} and {"ring", 2} give "three gold chains and two rings".
        out += k == 0 ? "" : k + 1 == names.size() ? " and " : ", ";
        out += names[k].count == 1 ? names[k].name : countWord(names[k].count) + " " + names[k].name + "s";
    }
    return out;
}

int total(const std::vector<Counted>& names) {
    int n = 0;
    for (const Counted& c : names) n += c.count;
    return n;
}

std::string placeOf(const kit::DropRule& r) {
    std::string at = r.target ? r.target : "";
    if (r.area == kit::DropArea::Child && r.areaChild) at += std::string("/") + r.areaChild;
    return at;
}

// What one rule takes: its items' names, "a or b" where they differ.
std::string takenBy(const kit::DropRule& r) {
    std::vector<Counted> names;
    for (int p : r.items)
        if (p) countIn(names, itemName(p));
    std::string out;
    for (const Counted& c : names) out += (out.empty() ? "" : " or ") + c.name;
    return out;
}

// The place's clip as its view's needs give it, last need first as the needs merge them.
const kit::ClipNeed* needOf(std::string_view scene, std::string_view path) {
    const kit::ClipNeed* found = nullptr;
    for (auto group : {viewSceneNeeds1, viewSceneNeeds2, closeUpSceneNeeds})
        for (const kit::SceneNeeds& s : group())
            if (s.label && scene == s.label)
                for (const kit::ClipNeed& c : s.clips)
                    if (c.path && path == c.path) found = &c;
    return found;
}

// The words of a button of the clip that stands on frame f: what a player taps there.
std::string tapOn(std::string_view scene, std::string_view clip, int frames, int frame) {
    std::string out;
    for (auto group : {viewSceneNeeds1, viewSceneNeeds2, closeUpSceneNeeds})
        for (const kit::SceneNeeds& s : group())
            if (s.label && scene == s.label)
                for (const kit::ClipNeed& c : s.clips) {
                    // Only clips nested under this one count: for "m2zoom8", the path "m2zoom8/a1"
                    // passes, while "m2zoom8" itself is too short and "m2zoom80" lacks the slash.
                    // The length test also keeps the index after it in range.
                    const std::string_view path = c.path ? c.path : "";
                    if (c.role != kit::ClipRole::Button || !c.words || path.size() <= clip.size() ||
                        path.substr(0, clip.size()) != clip || path[clip.size()] != '/')
                        continue;
                    if (c.on.firstOn(frames) <= frame && frame <= c.on.lastOn(frames)) out = c.words;
                }
    return out;
}

struct Step {
    std::string words;  // "use wire", "tap Switch on"
    std::vector<Counted> items;
};

}  // namespace

std::string itemsWords(std::span<const int> pictures) {
    std::vector<Counted> names;
    for (int p : pictures)
        if (p) countIn(names, itemName(p));
    return countedWords(names);
}

std::string dropPlaceWords(std::string_view scene, std::string_view path) {
    std::vector<const kit::DropRule*> rules;
    for (const kit::DropRule& r : dropRules())
        if (r.scene && scene == r.scene && placeOf(r) == path) rules.push_back(&r);
    if (rules.empty()) return "";
    // Stage labels belong to the target clip, so a place such as "m2zoom8/a1" is looked up by
    // "m2zoom8" alone.
    const std::string_view clip = std::string_view(rules.front()->target);
    const kit::ClipNeed* need = needOf(scene, clip);

    // the clip's stages in frame order, each with the rules that take an item there
    std::vector<Step> steps;
    auto takes = [&](std::string_view stage) {
        std::vector<Counted> names;
        for (const kit::DropRule* r : rules)
            if (r->stage && stage == r->stage) countIn(names, takenBy(*r));
        return names;
    };
    // If "s1" and "s2" both take a ring, they become one step, "use two rings, one by one". A tap
    // step has no items, so rings before and after a tap stay separate, and so do stages taking
    // more than one kind.
    auto add = [&](std::vector<Counted> names) {
        // a stage taking what the one before took: one step of them, counted
        if (!steps.empty() && !steps.back().items.empty() && names.size() == 1 && steps.back().items.size() == 1 &&
            steps.back().items.front().name == names.front().name) {
            steps.back().items.front().count += names.front().count;
            return;
        }
        steps.push_back({"", std::move(names)});
    };
    bool staged = false;
    for (int k = 0; need && k < kit::kMaxNeedLabels && need->labels[k]; ++k) {
        const std::string_view label = need->labels[k];
        // Other labels, such as the "p1" a clip plays from, are not stages where it waits for the
        // player.
        if (label.empty() || label[0] != 's') continue;
        staged = true;
        if (std::vector<Counted> names = takes(label); !names.empty()) {
            add(std::move(names));
        } else if (std::string tap = tapOn(scene, clip, need->frames, need->labelFrames[k]); !tap.empty()) {
            steps.push_back({"tap " + tap, {}});
        } else if (!steps.empty()) {
            // A stage with nothing to take or tap is passed over before the first step, but after
            // one it ends the list, leaving out later stages.
            break;
        }
    }
    // Without a need or any "s" label there is no stage order to follow, so the rules' own order
    // is used, and neighbours taking the same item still merge.
    if (!staged)
        for (const kit::DropRule* r : rules) add({{takenBy(*r), 1}});

    for (Step& s : steps)
        if (!s.items.empty()) s.words = "use " + countedWords(s.items) + (total(s.items) > 1 ? ", one by one" : "");
    // A single step reads better without "in turn"; substr(4) drops the leading "use ", giving
    // "Use items here: two rings, one by one".
    if (steps.size() == 1 && !steps.front().items.empty())
        return (total(steps.front().items) > 1 ? "Use items here: " : "Use an item here: ") + steps.front().words.substr(4);
    std::string out = "Here, in turn:";
    for (size_t k = 0; k < steps.size(); ++k) out += (k == 0 ? " " : ", then ") + steps[k].words;
    return out;
}

std::string itemsInPlaceWords(std::span<const char* const> flags) {
    std::vector<int> pictures;
    const char* scene = nullptr;
    for (const char* f : flags) {
        if (!f) continue;
        const kit::DropRule* by = nullptr;
        for (const kit::DropRule& r : dropRules()) {
            // A rule's hitFlag takes precedence over its setsFlag, and if several rules set the
            // same flag, the last one in the table is used.
            const char* sets = r.hitFlag ? r.hitFlag : r.setsFlag;
            if (sets && std::string_view(sets) == f) by = &r;
        }
        // One flag that no drop rule sets, or one set in a second scene, empties the whole answer,
        // since the sentence names a single scene.
        if (!by || (scene && std::string_view(scene) != by->scene)) return "";
        scene = by->scene;
        pictures.push_back(by->items[0]);
    }
    if (!scene) return "";
    return "the " + itemsWords(pictures) + (pictures.size() > 1 ? " are" : " is") + " in place (" + kit::sceneName(scene) + ")";
}

}  // namespace wm::levels::level03
