// The level save file "QZ_pref<n>.conf" and the progress flags it holds.
#include "kit/game/game_mc.h"
#include "kit/save/save_check.h"
#include "runtime/files/save_file.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

namespace amf = rt::amf;

// Start screen: read the file whole. A saved game is restored and offers Continue; a file that is
// missing or unreadable is replaced by an empty object at once.
void GameMc::readSaveFile(const rt::ClipPtr& btnContinue) {
    sharedobj_ = amf::Value::object();
    fileName_ = "QZ_pref" + std::to_string(level()) + ".conf";
    file_ = std::make_unique<rt::files::SaveFile>(platform().files, fileName_);
    // The live state goes back to its defaults before the read, so it is already valid when there
    // is no game to restore.
    resets();

    rt::files::ReadResult r = file_->read();
    bool continuable = false;
    if (r.ok() && r.value.isObject()) {
        SaveSchema schema{
            [this](const std::string& l) { return isResumeLabel(l); },
            [this](int n) {
                // Number 0 is refused, and the size test must stand before the indexing, since n
                // comes from the file.
                return n >= 1 && n < static_cast<int>(tables_.items.size()) && tables_.items[n].takenFlag;
            },
            [this](const std::string& f) { return flags_.count(f) > 0; },
            InventoryBar::kSlots,
        };
        // The check changes r.value itself, so it has to run before sharedobj_ takes the value and
        // sharedfun reads it.
        for (const std::string& w : checkSaveObject(r.value, schema, fileName_)) warn(w);
        sharedobj_ = r.value;
        const amf::Value saved = sharedobj_.get("saved");
        // An object without this exact mark stays in sharedobj_, but its label, time and flags are
        // not loaded and Continue stays hidden.
        if (saved.isString() && saved.asString() == "saved") {
            sharedfun();
            continuable = true;
        }
    } else {
        // A missing file is replaced without a warning; a value of the wrong type or a failed read
        // is reported first.
        if (r.ok())
            warn(fileName_ + " holds " + std::string(amf::typeName(r.value.type())) + ", not an object; written anew");
        else if (r.status != rt::files::ReadStatus::Missing)
            warn(r.message);
        sharedobj_ = amf::Value::object();
        storeData();
    }

    if (!btnContinue) return;
    btnContinue->setVisible(continuable);
    if (continuable) btnContinue->addFrameScript(btnContinue->totalFrames(), [this] { stopbtnContinue(); });
}

void GameMc::newEmptySave() {
    sharedobj_ = amf::Value::object();
    storeData();
}

// Needs the file_ that readSaveFile makes; before that it only warns.
void GameMc::storeData() {
    if (!file_) {
        warn("no save file chosen yet; nothing written");
        return;
    }
    rt::files::WriteResult w = file_->write(sharedobj_);
    // The message is tested rather than a status, because a write that succeeded may also have
    // something to report.
    if (!w.message.empty()) warn(w.message);  // a failure, or a file that had to be moved aside
}

void GameMc::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    timeCount = 0;
    currentlabel = "main1";
    // Only the values are cleared. The names must stay, since they are the list of known flags
    // that flag, setFlag, clearFlag and the save check look names up in.
    for (auto& [name, on] : flags_) on = false;
}

// Copies sharedobj_ into the live members, each with its own fallback: "main1" for a label that is
// absent or unknown, 0 for the time, false for a flag. Flags set before the call are overwritten.
void GameMc::sharedfun() {
    const amf::Value label = sharedobj_.get("labelname");
    currentlabel = label.isString() && isResumeLabel(label.asString()) ? label.asString() : "main1";
    const amf::Value t = sharedobj_.get("timeCount");
    timeCount = t.isNumber() ? static_cast<int>(t.asNumber()) : 0;
    if (timeCount < 0) timeCount = 0;
    for (auto& [name, on] : flags_) on = sharedobj_.get(name).boolOr(false);
}

bool GameMc::flag(const std::string& name) const {
    // find, unlike operator[], does not add the name, so asking for an unknown flag gives false
    // and leaves the list as it was.
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

void GameMc::setFlag(const std::string& name) {
    if (name.empty()) return;
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        warn("flag \"" + name + "\" is not one of the level's flags");
        // The unknown name joins the list, so the warning comes once for it and later calls treat
        // it as known.
        it = flags_.emplace(name, false).first;
    }
    it->second = true;
    // The live flag and the object are kept in step here, in memory only; storeData is what writes
    // the object to disk.
    sharedobj_.set(name, true);
    showWaitMarks();
}

// Unlike setFlag, this does not add an unknown name: it warns and changes nothing.
void GameMc::clearFlag(const std::string& name) {
    auto it = flags_.find(name);
    if (it == flags_.end()) {
        warn("flag \"" + name + "\" is not one of the level's flags");
        return;
    }
    it->second = false;
    sharedobj_.set(name, false);
    showWaitMarks();
}

bool GameMc::checkvariables(int n, const std::string& stem) const {
    return kit::checkvariables(n, stem, [this](const std::string& f) { return flag(f); });
}

}  // namespace wm::kit
