#include "kit/game/game_mc.h"

#include <cstdio>

#include "kit/game/play_screen.h"
#include "kit/sound_panel/sound_panel.h"
#include "runtime/core/timers.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"
#include "runtime/files/save_file.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

namespace {

std::vector<std::string> expandLabels(std::span<const LabelRange> ranges) {
    std::vector<std::string> out;
    for (const LabelRange& r : ranges) {
        if (r.last == 0) {
            out.emplace_back(r.stem);
            continue;
        }
        for (int n = r.first; n <= r.last; ++n) out.push_back(r.stem + std::to_string(n));
    }
    return out;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

GameMc::GameMc(const LevelTables& tables)
    : tables_(tables), form_(levelForm(tables.level)), dispatch_(dispatchForm(tables.level)),
      labels_(expandLabels(tables.labels)), play_(std::make_unique<PlayScreen>(static_cast<PlayHost&>(*this))) {
    for (const char* f : tables_.flags) flags_[f] = false;
}

// The object may go before its clip: nothing registered may call it afterwards. Every listener and
// frame script on the level clip's tree is the level's own (the kit's or its level class's), so the
// whole tree goes quiet.
GameMc::~GameMc() {
    life_.reset();
    if (!shell_) return;
    rt::Timers& timers = platform().timers;
    for (int id : lateSteps_) timers.clear(id);
    platform().stage.root()->removeEventListenersOf(this);
    if (!thisAccess) return;
    rt::Tweens& tweens = platform().tweens;
    std::vector<rt::ClipPtr> all{thisAccess};
    if (_tween) all.push_back(_tween);
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->removeAllEventListeners();
        all[i]->clearFrameScripts();
        tweens.cancel(all[i]);
        for (const rt::ClipPtr& c : all[i]->children()) all.push_back(c);
    }
}

void GameMc::init(rt::ClipPtr levelClip, shell::ShellServices& shell) {
    shell_ = &shell;
    thisAccess = std::move(levelClip);
    if (!thisAccess) return;  // no clip yet: nothing to bind until the shell's call
    // the shell takes the clip off the screen: nothing of this showing stays registered
    thisAccess->addEventListener(rt::EventType::Removed, this, "letGo", [this](rt::Event&) { letGo(); });
    thisAccess->stop();
    addFrameScriptsToLabels();
}

void GameMc::letGo() {
    ++showing_;
    clearDrawingLayers();
    if (!shell_) return;
    platform().stage.root()->removeEventListenersOf(this);
    clearClockId();  // the shell stops it first; a clip taken off another way must not count on
    rt::Timers& timers = platform().timers;
    for (int id : lateSteps_) timers.clear(id);
    lateSteps_.clear();
    // undo what the completions' starts did, now, while the level is still whole
    auto open = std::move(openSteps_);
    openSteps_.clear();
    for (auto& [serial, dropped] : open)
        if (dropped) dropped();
}

void GameMc::addFrameScriptsToLabels() {
    if (!thisAccess) return;
    for (const rt::LabelDesc& l : thisAccess->labels()) {
        if (!knowsLabel(l.name)) continue;
        const std::string name = l.name;
        thisAccess->addFrameScript(l.frame, [this, name] { enterLabel(name); });
    }
}

bool GameMc::knowsLabel(const std::string& label) const {
    for (const std::string& l : labels_)
        if (l == label) return true;
    return false;
}

bool GameMc::isResumeLabel(const std::string& label) const {
    return (startsWith(label, "main") || startsWith(label, "zoom")) && knowsLabel(label);
}

std::string GameMc::itemName(int picture) const {
    if (picture < 0 || picture >= static_cast<int>(tables_.items.size())) return {};
    const char* n = tables_.items[picture].name;
    return n ? n : "";
}

shell::PlatformServices& GameMc::platform() const { return shell_->platform(); }

rt::ClipPtr GameMc::child(const std::string& path) const {
    if (!thisAccess || path.empty()) return nullptr;
    if (path.find('/') != std::string::npos) return thisAccess->find(path);
    return thisAccess->child(path);
}

void GameMc::warn(const std::string& message) const {
    const std::string line = "GameMc" + std::to_string(level()) + ": " + message;
    if (log)
        log(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Every label the level knows runs here on arrival. Room and close views record the resume point
// before their own handler does anything.
void GameMc::enterLabel(const std::string& label) {
    if (label == "start" || label == "game" || label == "cong")
        token_.newGame();
    else
        token_.newScene();

    if (label == "add") return addHandler();
    if (label == "start") return startHandler();
    if (label == "inst") return instHandler();
    if (label == "game") return gameHandler();
    if (label == "cong") return congHandler();
    if ((startsWith(label, "main") || startsWith(label, "zoom")) && recordsResumePoint(label)) {
        currentlabel = label;
        sharedobj_.set("labelname", label);
        sharedobj_.set("saved", "saved");
    }
    sceneHandler(label);
}

void GameMc::goTo(const std::string& label) {
    if (!thisAccess) return;
    if (!thisAccess->hasLabel(label)) {
        warn("the level clip has no label \"" + label + "\"");
        return;
    }
    thisAccess->gotoAndStop(label);
}

void GameMc::fade() {
    if (!form_.fadeOverlay) return;
    if (rt::ClipPtr f = child("_fade")) f->gotoAndPlay(2);
}

}  // namespace wm::kit
