// A level class object on a test package, shown by a recording shell as the app's shell shows it,
// on the platform rig: taps and drags by clip path, the inventory bar, the save file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kit/game/game_mc.h"
#include "runtime/amf/value.h"
#include "tests/support/platform_rig/platform_rig.h"
#include "tests/support/platform_rig/recording_shell.h"
#include "tests/support/clip_at/clip_at.h"

namespace wm::test {

// A save that continues at label with these flags set and these items in slots 1, 2, ...
rt::amf::Value savedGame(const std::string& label, const std::vector<std::string>& flags = {},
                         const std::vector<int>& items = {});

class LevelRig : public PlatformRig {
public:
    // saveLevel: the level whose save file the rig writes and reads.
    explicit LevelRig(int saveLevel, const PlatformOptions& options = {});
    ~LevelRig();

    void usePackage(rt::PackagePtr pkg);  // the package of the level clip and its sounds
    // Binds g to a new level clip, puts it on the shell's clip and sends it to "add", as the
    // shell does on the first opening.
    void show(std::unique_ptr<kit::GameMc> g);
    void newGame();       // the intros played out, Play, then the instructions' button
    void continueGame();  // the intros played out, then Continue

    using PlatformRig::centre;
    rt::Point centre(const std::string& path) const;  // {-1, -1} when absent
    void tap(const std::string& path);  // down and up at the clip's centre
    void down(const std::string& path);  // pointer down only
    void go(const std::string& label) { clip->gotoAndStop(label); }  // as a hotspot or arrow does
    ClipAt at(const std::string& path) const { return {clip ? clip->find(path) : nullptr, path}; }
    std::string label() const { return clip ? clip->currentLabel() : std::string(); }
    int frameOf(const std::string& path) const;  // 0 when absent
    bool locked() const { return game->inputLocked(); }

    // Drags the item of slot k (or the first slot holding picture) and lets go over a clip.
    void drop(int slot, const std::string& path);
    void dropAt(int slot, rt::Point p);
    void dropItem(int picture, const std::string& path);
    void turnTo(const std::string& dialPath, int frame);  // clicks a dial until it rests there
    int slotWith(int picture) const;       // the first filled slot holding it; 0: none
    int shownSlotWith(int picture) const;  // the same among visible slots
    bool inBar(int picture) const { return slotWith(picture) != 0; }
    bool shows(int picture) const { return shownSlotWith(picture) != 0; }

    std::filesystem::path savePath() const { return dir / "private" / saveName_; }
    void writeSave(const rt::amf::Value& v);
    rt::amf::Value readSave() const;

    std::unique_ptr<RecordingShell> shell;
    rt::PackagePtr package;
    rt::ClipPtr clip;
    std::unique_ptr<kit::GameMc> owned;
    kit::GameMc* game = nullptr;
    std::vector<std::string> warnings;  // what the level logged

private:
    std::string saveName_;
};

}  // namespace wm::test
