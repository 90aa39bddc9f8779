// GameMc: the room kit every level class stands on. It binds a level class object to its level
// clip and gives it its screens, save file, scene navigation, inventory bar, drag and drop and
// puzzle primitives. A level class (GameMc1 ... GameMc12) hands it its tables and overrides only
// the hooks it has; the family differences are rows of kit/family and kit/navigation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/drop/drop_engine.h"
#include "kit/family/level_form.h"
#include "kit/host/play_host.h"
#include "kit/inventory/bar.h"
#include "kit/navigation/dispatch_form.h"
#include "kit/puzzles/dial_lock.h"
#include "kit/scene/scene_token.h"
#include "kit/tables/level_tables.h"
#include "runtime/amf/value.h"
#include "runtime/display/clip.h"
#include "shell/contract/level.h"

namespace wm::rt::files {
class SaveFile;
}
namespace wm::shell {
class ShellServices;
struct PlatformServices;
}  // namespace wm::shell

namespace wm::kit {

class InGameMenu;
class Links;
class MoreGames;
class PlayClock;
class ScrollList;
class SoundPanel;
struct PlayScreen;

class GameMc : public shell::Level, private DropHost, private PlayHost {
public:
    explicit GameMc(const LevelTables& tables);
    ~GameMc() override;

    // --- the shell's calls
    void init(rt::ClipPtr levelClip, shell::ShellServices& shell) override;
    // Held against the level's package needs by the package checker's rules (manifest/).
    std::vector<std::string> packageGaps(const rt::Package& package, const std::string& fileName) const override;
    void storeData() override;
    shell::LevelSoundPanel* soundmc() override;
    void clearClockId() override;

    // --- binding and screens (screens/)
    void addFrameScriptsToLabels();
    void addHandler();
    void startHandler();
    void instHandler();
    void gameHandler();
    void congHandler();
    void startgame();
    void stopbtnPlay();
    void btnPlayclickfun();
    void stopbtnContinue();
    void btnContinueclickfun();
    void stopbackbtn();
    void backbtnclickfun();
    void BoyAnim_starffun();
    void BoyAnim_stopffun2();
    void playagnfn();
    void Homeplayfun();
    void _gShare();
    void Homeclickfun() override;
    void WalkThroughfun();
    void commentfun();
    void removel();

    // --- save file and progress flags (save/)
    virtual void resets();
    virtual void sharedfun();
    rt::amf::Value& sharedobj() { return sharedobj_; }
    bool flag(const std::string& name) const override;
    void setFlag(const std::string& name) override;  // member and save key at once
    // The one way back for a flag that a level lets go false again (a message panel closed):
    // member and save key at once, the key written as false.
    void clearFlag(const std::string& name);
    bool checkvariables(int n, const std::string& stem) const;
    const std::string& saveFileName() const { return fileName_; }

    // --- navigation and input lock (navigation/)
    void zoomFun(rt::Event& e);
    void enablefalse() override;
    void enabletrue() override;
    bool inputLocked() const;
    void inerwindowfun();
    void playsound(const std::string& name) override;

    // --- inventory bar and pick-ups (inventory/)
    void object_takenfun(const rt::ClipPtr& clip, int picture, const std::string& flag);
    void object_takenfun2(const rt::ClipPtr& clip, int picture, const std::string& flag);
    void object_takenfun3(const rt::ClipPtr& clip, int picture, const std::string& flag);
    void object_takenfun4(const rt::ClipPtr& clip, int picture, const std::string& flag);
    void clickFunction(int picture, const std::string& flag);
    int checkEmpyplace() const { return bar_.checkEmpyplace(); }
    void visiblefalse(int picture);
    void visibletrue(int picture);
    void rearrange() override;
    void restore();
    void hideinventary();
    // A multi-use item's target reached its middle step: the item leaves the bar once all its
    // uses are done, else it shows again.
    void multiUseStep(int picture, std::initializer_list<const char*> useFlags);
    InventoryBar& bar() { return bar_; }
    rt::ClipPtr slotClip(int k) const;

    // --- drag and drop (drop/)
    void downFun(rt::Event& e);
    void upFun(rt::Event& e);
    void upFun1(rt::Event& e);
    void removeobj() override;
    void removeobj2();

    // --- puzzle primitives (puzzles/)
    using Answer = std::span<const int>;  // [k] is dial k's frame; [0] unused
    void openLock(const rt::ClipPtr& clip, int n, const std::string& flag, Answer answer,
                  const std::string& clue, const std::string& label, const std::string& stem,
                  const std::string& sound, const rt::ClipPtr& button);
    void openLock(const rt::ClipPtr& clip, int n, const std::string& flag, Answer answer,
                  const std::string& clue, const std::string& label, const std::string& stem,
                  const std::string& sound, const rt::ClipPtr& button, const std::string& clickSound);
    void openLock1(const rt::ClipPtr& clip, const std::string& stem, int n, Answer answer,
                   const std::string& clue, const std::string& flag, const std::string& label,
                   const rt::ClipPtr& button, const std::string& sound, const std::string& clickSound);
    void FopenLock(const rt::ClipPtr& clip, int n, const std::string& flag, Answer answer,
                   const std::array<std::string, 4>& clues, const std::string& label,
                   const std::string& stem, const std::string& sound, const rt::ClipPtr& button);
    void Click_Movefun(const rt::ClipPtr& clicked, const rt::ClipPtr& played, const std::string& flag,
                       const std::string& label, const std::string& sound);
    void Click_Movefun(const rt::ClipPtr& clip, const std::string& flag, const std::string& label,
                       const std::string& sound);
    // A click-to-open clip that opens on every visit (a cover closed again each time the view is
    // entered): its flag is set on each tap, but a set flag does not keep it shut.
    void clickOpenEachVisit(const rt::ClipPtr& clip, const std::string& flag, const std::string& label,
                            const std::string& sound);
    // The one-tap opener: a tap sends the clicked clip to the label and stops it there; no sound
    // (the sound argument is kept for the callers' form), no flag, no input lock.
    void Click_openfun(const rt::ClipPtr& clicked, const rt::ClipPtr& second, const std::string& label,
                       const std::string& sound);
    // A skippable puzzle's skip_btn: shown and armed once the clue flag is set, else hidden.
    void armSkip(const rt::ClipPtr& skipBtn, const std::string& clueFlag, std::function<void()> finish,
                 const std::string& skipKey);
    // A lock that does not answer yet carries the package's wait mark, its child "waitmark"
    // ("Locked until ..."): shown only while one of untilSet is unset, checked now and again each
    // time a flag is set or cleared, for as long as the lock clip lives. None: hidden. Arming a
    // dial lock marks it by its clues.
    void markWait(const rt::ClipPtr& lock, std::vector<std::string> untilSet);
    const std::shared_ptr<DialLock>& dialLock() const { return lock_; }
    const std::shared_ptr<DialLock>& fourClueLock() const { return flock_; }
    const ClickOpen& clickOpen() const { return clickOpen_; }

    // --- stateful clips (scene/)
    // Binds onStage(stage) at the frame of each of the family's stage labels the clip has.
    void bindStages(const rt::ClipPtr& clip, std::function<void(const std::string& stage)> onStage);
    // The clip leaves the stage it waits at: plays from the family's transition label.
    void playFromStage(const rt::ClipPtr& clip, const std::string& stage);
    // A last stage's reward child: hidden once its item was taken, else offered as a pick-up.
    void offerReward(const rt::ClipPtr& oc, int picture, const std::string& takenFlag, int reg = 1);

    // --- late steps (scene/)
    // A one-shot step ms from now. A Scene step does nothing once the player has left the scene
    // it was armed in; a Game step (one that moves between scenes) runs unless the game ended.
    int later(int ms, std::function<void()> step, StepScope scope = StepScope::Scene);
    // Wraps a tween completion the same way; dropped() runs instead when the step is dropped, to
    // undo what the step's start did (input lock, a clip put on top).
    std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped = {});
    // The level clip leaves the screen: its stage listeners, pending late steps and tween
    // completions come off (a completion not yet run runs its dropped() now), so nothing armed in
    // this showing acts on the next level's play or on a later showing of this one.
    void letGo();

    // --- the play screen's periphery (clock/, menu/, sound_panel/, feed/, scroll_list/)
    SoundPanel* soundPanel() override;  // the panel of the last game start, or null
    PlayClock& playClock();
    InGameMenu& menu();
    MoreGames& moreGames();
    Links& links();
    ScrollList& scrollList();
    // A drawing layer on top of everything on the stage, one per name for the object's lifetime;
    // erased and taken off when the level stops or leaves the screen.
    rt::ClipPtr drawingLayer(const std::string& name);
    void clearDrawingLayers();

    // --- what the level and its tests read
    int level() const { return tables_.level; }
    const LevelForm& form() const { return form_; }
    const DispatchForm& dispatch() const { return dispatch_; }
    const LevelTables& tables() const { return tables_; }
    bool knowsLabel(const std::string& label) const;
    bool isResumeLabel(const std::string& label) const;
    std::string itemName(int picture) const;
    shell::ShellServices& shell() const { return *shell_; }
    shell::PlatformServices& platform() const;
    rt::ClipPtr child(const std::string& path) const override;  // of the level clip; null when absent
    std::function<void(const std::string&)> log;       // warnings; stderr unless replaced
    // A package fault a step works around: "GameMc<n>: " and the message to log, never thrown.
    void warn(const std::string& message) const override;

    // --- members under the game's names
    rt::ClipPtr thisAccess;
    std::string currentlabel = "main1";
    std::string backFrame, lastFrame, lastobj;
    int timeCount = 0;
    double volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    int inventaryitemcount = InventoryBar::kSlots;
    int id = 0;         // the play clock's timer
    double nums = 0;    // the bar's scroll offset
    bool clicked = false;
    rt::ClipPtr globalMc;   // the pressed slot
    rt::ClipPtr movieMc1;   // the drag clip
    std::vector<double> posXarray, posYarray;
    rt::ClipPtr mcContent, _soundmc, _mcScrollbar, _tween, timeText, mcNewGameInfotxt;

    struct PickupRegister {
        rt::WeakClip Object_Mc;
        int Object_curfrm = 0;
        std::string Object_vstr;
    };
    std::array<PickupRegister, 4> pickups;  // registers 1 to 4

protected:
    // --- hooks: empty here, a level overrides the ones it has
    virtual void sceneHandler(const std::string& label) {}  // main<n>Handler, zoom<n>Handler, iner<n>Handler
    // Whether arriving at this room or close view makes it the resume point (level 11's zoom18 does not).
    virtual bool recordsResumePoint(const std::string& label) const { return true; }
    virtual void godown() {}
    virtual void goup() {}
    virtual void palletfun() {}
    virtual void inentrybtn_fun() {}
    virtual void resetFun1() {}
    virtual void resetFun2() {}
    virtual void clearTapSequence() {}       // the back arrow forgets an entered tap sequence
    virtual void WaterfallSoundinit() {}     // after a move by the "zoom" rule, where a level has it
    virtual void itemLanded(const std::string& takenFlag) {}  // a picked-up item reached the bar
    virtual bool pickupAllowed(int reg, const rt::ClipPtr& clip) { return true; }
    virtual void lockOpened(bool withClue) {}  // a dial lock opened; its solved flag is set
    virtual void dialClicked() {}
    virtual void clickOpenFired() {}
    virtual void gameStarted() {}            // end of startgame

    // --- the play screen's periphery, at the screens' steps (game/play_screen.cpp)
    void setUpMenu();
    void removeMenuListeners();
    void interaction();
    void ScrollbarContentExampleView();
    void load_newgamefun();
    std::unique_ptr<SoundPanel> makeSoundPanel();  // "soundMc" + level, set up on _soundmc
    void armStartLinks();  // tuvolibtn, mcMoreGames and the share buttons on "start"
    void armPlayLinks();   // tuvolibtn on the play screen

    void enterLabel(const std::string& label);

private:
    // DropHost
    std::string currentScene() const override;
    bool clipAtLabel(const std::string& path, const std::string& label) const override;
    bool clipAtFrame(const std::string& path, int frame) const override;
    bool dragOverlaps(const std::string& path) const override;
    void hideSlot() override;
    void freeSlot() override;
    void slotHome() override;
    void playFrom(const std::string& path, const std::string& label) override;
    void playFromFrame(const std::string& path, int frame) override;
    void stopAt(const std::string& path, const std::string& label) override;
    void stopAtFrame(const std::string& path, int frame) override;
    void setAlpha(const std::string& path, double alpha) override;
    void setVisible(const std::string& path, bool visible) override;
    void leaveFor(const std::string& label) override;
    void laterInScene(int ms, std::function<void()> step) override { later(ms, std::move(step), StepScope::Scene); }

    // PlayHost (game/play_screen.cpp)
    int levelNumber() const override;
    rt::ClipPtr levelClip() const override;
    shell::LevelClipState& levelClipState() override;
    shell::ShellServices& shellServices() override;
    shell::PlatformServices& platformServices() override;
    rt::amf::Value& saveObject() override;
    double& volume() override;
    bool& musicOn() override;
    bool& effectsOn() override;
    const std::string& resumePoint() const override;
    int& secondsPlayed() override;
    double& scrollOffset() override;
    int& clockId() override;
    void playFade() override;
    void callGodown() override;

    void readSaveFile(const rt::ClipPtr& btnContinue);
    void newEmptySave();
    void armPickup(int reg, const rt::ClipPtr& clip, int picture, const std::string& flag);
    void takePickup(int reg, const rt::ClipPtr& clip, int picture, const std::string& flag);
    void flyIn(int picture, const std::string& flag, std::function<void()> giveBack);
    void land(int k, int picture, const std::string& flag);
    void syncSlot(int k);
    void syncBar();
    void writeSlot(int k);
    int pressedSlot() const;
    void armLock(const std::shared_ptr<DialLock>& lock, const rt::ClipPtr& clip, bool stopButton);
    void dialClick(const std::shared_ptr<DialLock>& lock, const rt::ClipPtr& dial);
    void checkLock(const std::shared_ptr<DialLock>& lock);
    void openTheLock(const std::shared_ptr<DialLock>& lock, bool withClue);
    void armClickOpen(const rt::ClipPtr& clicked, const rt::ClipPtr& played, const std::string& flag,
                      const std::string& label, const std::string& sound, bool opensOnce = true);
    void goTo(const std::string& label);
    void fade();

    LevelTables tables_;
    const LevelForm& form_;
    const DispatchForm& dispatch_;
    std::vector<std::string> labels_;
    std::unordered_map<std::string, bool> flags_;
    shell::ShellServices* shell_ = nullptr;
    rt::amf::Value sharedobj_ = rt::amf::Value::object();
    std::string fileName_;
    std::unique_ptr<rt::files::SaveFile> file_;
    std::unique_ptr<SoundPanel> soundmc_;
    InventoryBar bar_;
    std::array<rt::ClipPtr, InventoryBar::kSlots + 1> slots_{};
    rt::ClipPtr mcContainer_;
    int pressedPicture_ = 0;
    std::shared_ptr<DialLock> lock_, flock_;
    struct WaitMark {
        rt::WeakClip lock;
        std::vector<std::string> untilSet;
    };
    std::vector<WaitMark> waitMarks_;
    void showWaitMarks();
    ClickOpen clickOpen_;
    SceneToken token_;
    // What letGo() takes off. Steps and completions armed before the last letGo(), or outliving the
    // object, find their showing or life gone and do nothing.
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
    uint64_t showing_ = 0;
    std::set<int> lateSteps_;                              // timer ids of pending late steps
    std::map<uint64_t, std::function<void()>> openSteps_;  // completions not yet run: their dropped()
    uint64_t nextStep_ = 0;
    std::unique_ptr<PlayScreen> play_;  // last: its parts go first, while the level is whole
};

}  // namespace wm::kit
