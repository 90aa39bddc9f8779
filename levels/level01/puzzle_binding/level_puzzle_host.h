// GameMc1 as the host its puzzles stand in: a thin adapter, so the level's own members keep their
// names, plus the three puzzle bindings it keeps for the run.
#pragma once

#include "levels/level01/puzzles/colour_sequence_clip.h"
#include "levels/level01/puzzles/puzzle_host.h"
#include "levels/level01/puzzles/ring_puzzle_clip.h"
#include "levels/level01/puzzles/sliding_tiles_clip.h"

namespace wm::levels {
class GameMc1;
}

namespace wm::levels::level01 {

class LevelPuzzleHost final : public PuzzleHost {
public:
    explicit LevelPuzzleHost(GameMc1& level) : level_(level) {}

    rt::ClipPtr levelClip() const override;
    rt::Tweens& tweens() override;
    void enablefalse() override;
    void enabletrue() override;
    void playsound(const std::string& name) override;
    bool flag(const std::string& name) const override;
    void setFlag(const std::string& name) override;
    void visiblefalse(int picture) override;
    void offerReward(const rt::ClipPtr& clip, int picture, const std::string& takenFlag) override;
    void skipcallfunction(const std::function<void()>& finish, const std::string& key) override;
    void later(int ms, std::function<void()> step) override;
    std::function<void()> inThisScene(std::function<void()> step, std::function<void()> dropped) override;

private:
    GameMc1& level_;
};

// The ring puzzle (zoom34, main6), the colour sequence (zoom35, main6) and the sliding tiles
// (zoom46, main9): one binding each, shared by the close view and its room view.
struct Puzzles {
    explicit Puzzles(GameMc1& level) : host(level), ring(host), colours(host), tiles(host) {}
    LevelPuzzleHost host;
    RingPuzzleClip ring;
    ColourSequenceClip colours;
    SlidingTilesClip tiles;
};

}  // namespace wm::levels::level01
