// A level class as the host its puzzles stand in: a thin adapter over the kit's GameMc.
#pragma once

#include "kit/puzzles/puzzle_host.h"

namespace wm::kit {

// Declared, not included: the host holds just a reference, so code using this header does not pull
// in the level class.
class GameMc;

// Lets puzzles written against PuzzleHost& run on a GameMc.
class GamePuzzleHost final : public PuzzleHost {
public:
    // Explicit, so a GameMc does not turn into a host unasked where one is expected.
    explicit GamePuzzleHost(GameMc& game) : game_(game) {}

    rt::ClipPtr levelClip() const override;
    rt::Tweens& tweens() override;
    void enablefalse() override;
    void enabletrue() override;
    void playsound(const std::string& name) override;
    bool flag(const std::string& name) const override;
    void setFlag(const std::string& name) override;
    void visiblefalse(int picture) override;
    void offerReward(const rt::ClipPtr& child, int picture, const std::string& takenFlag, int reg) override;
    void playFromStage(const rt::ClipPtr& clip, const std::string& stage) override;
    void goToRoom(const char* label) override;
    void skipcallfunction(const std::function<void()>& finish, const std::string& key) override;
    void later(int ms, std::function<void()> step, StepScope scope) override;
    std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped) override;
    void warn(const std::string& message) override;

private:
    // Not owned and never reseated: the game must outlive this host and the puzzles that use it.
    GameMc& game_;
};

}  // namespace wm::kit
