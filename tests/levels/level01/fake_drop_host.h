// A drop host with no clips: the scene, flags, target stages and overlaps are set by the test,
// and every effect is written down in order.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/drop/drop_engine.h"

namespace wm::test {

// Queries read the public fields, and effects are mostly just recorded. Two of them also change
// what later queries answer: setFlag adds the flag, and removeobj ends the drag. Playing or
// stopping a clip leaves labels and frames as they were, so a test that needs the next stage sets
// it by hand.
class FakeDropHost : public kit::DropHost {
public:
    std::string scene;
    std::set<std::string> flags;
    std::map<std::string, std::string> labels;  // clip path -> the label it stands at
    std::map<std::string, int> frames;          // clip path -> its frame
    std::set<std::string> overlapping;          // clip paths the drag clip overlaps
    // While false, dragOverlaps answers false for every path, whatever overlapping holds.
    // removeobj clears it, so set it again before another drop.
    bool dragClip = true;
    std::vector<std::string> effects;
    // Delay in milliseconds and step, in the order scheduled. The delay is kept but never waited
    // for.
    std::vector<std::pair<int, std::function<void()>>> pending;

    std::string currentScene() const override { return scene; }
    bool flag(const std::string& n) const override { return flags.count(n) > 0; }
    void setFlag(const std::string& n) override {
        flags.insert(n);
        effects.push_back("flag " + n);
    }
    // A path the test did not set is at no label, and the lookup does not add it; clipAtFrame
    // treats frames the same way.
    bool clipAtLabel(const std::string& p, const std::string& l) const override {
        auto it = labels.find(p);
        return it != labels.end() && it->second == l;
    }
    bool clipAtFrame(const std::string& p, int f) const override {
        auto it = frames.find(p);
        return it != frames.end() && it->second == f;
    }
    bool dragOverlaps(const std::string& p) const override { return dragClip && overlapping.count(p) > 0; }
    void hideSlot() override { effects.push_back("hide"); }
    void freeSlot() override { effects.push_back("free"); }
    void slotHome() override { effects.push_back("home"); }
    void rearrange() override { effects.push_back("rearrange"); }
    void removeobj() override {
        dragClip = false;
        effects.push_back("removeobj");
    }
    void enablefalse() override { effects.push_back("lock"); }
    void playsound(const std::string& n) override { effects.push_back("sound " + n); }
    void playFrom(const std::string& p, const std::string& l) override { effects.push_back("play " + p + " " + l); }
    void playFromFrame(const std::string& p, int f) override {
        effects.push_back("play " + p + " " + std::to_string(f));
    }
    void stopAt(const std::string& p, const std::string& l) override { effects.push_back("stop " + p + " " + l); }
    void stopAtFrame(const std::string& p, int f) override {
        effects.push_back("stop " + p + " " + std::to_string(f));
    }
    void laterInScene(int ms, std::function<void()> step) override {
        // The scheduling is recorded at once, while the step's own effects appear only when
        // runPending calls it.
        effects.push_back("later " + std::to_string(ms));
        pending.emplace_back(ms, std::move(step));
    }
    void runPending() {
        // The steps are moved out first so that one of them may schedule another without
        // disturbing this loop; the new step then waits for the next runPending.
        auto steps = std::move(pending);
        pending.clear();
        for (auto& [ms, fn] : steps) fn();
    }
    // Compares whole entries, so "flag dinkhit" does not match "flag dinkhit2".
    bool has(const std::string& e) const {
        for (const auto& x : effects)
            if (x == e) return true;
        return false;
    }
};

}  // namespace wm::test
