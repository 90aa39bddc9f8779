#include "levels/level12/views/truck/truck_views.h"

#include "kit/scene/clue_views.h"
#include "kit/scene/level_end.h"
#include "levels/level12/game_mc12.h"
#include "levels/level12/scenes/scene_table.h"
#include "levels/level12/tables/sounds.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level12 {

namespace {

using kit::Opens;
using kit::Reward;
using kit::Stage;

void escapeStage(kit::GameMc& g, const rt::ClipPtr&) { lastfzoom41_car(static_cast<GameMc12&>(g)); }

// clang-format off
constexpr kit::StagedClip kStaged[] = {
    // opened by a click on f; the first key lies in it until taken, then it waits for the second
    {.view = "zoom41", .back = "main1", .clip = "fzoom41_car", .stages = {{
        {.label = "a", .doneFlag = "carkey_click1", .opens = Opens::ByClick, .clickArea = "f", .openLabel = "a1", .sound = kSlide},
        {.label = "b", .doneFlag = "carkey_taken1", .rewards = {Reward{.child = "oc", .picture = 42}}},
        {.label = "c", .doneFlag = "i43_Hit"},
        {.label = "d", .ownStep = escapeStage},
    }}},
    {.view = "zoom42", .back = "main1", .clip = "fzoom42_carkey", .stages = {{
        {.label = "a", .doneFlag = "i42_Hit"},
        {.label = "b", .doneFlag = "i35_Hit"},
        {.label = "c", .rewards = {Reward{.child = "oc", .picture = 43}}},
    }}},
};

constexpr kit::PickupView kPickups[] = {
    // register 2's gate keeps the symbol in until the plate is out (GameMc12::pickupAllowed)
    {.view = "iner6", .clip = "finer6_circle", .picture = 39, .child = "oc1", .reg = 1},
    {.view = "iner6", .clip = "finer6_circle", .picture = 40, .child = "oc2", .reg = 2},
};

constexpr kit::ClueView kClues[] = {
    {.view = "iner3", .clue = "order_saw"},
    {.view = "iner7", .clue = "twopuz_solvd_clue"},
};
// clang-format on

constexpr kit::StagedClips kStagedSet{kStaged};

void enterStaged(GameMc12& g, const char* label) { kit::enterStagedView(g, kStagedSet, label); }
void enterPickups(GameMc12& g, const char* label) { kit::enterPickupView(g, kPickups, label); }
void enterClue(GameMc12& g, const char* label) { kit::enterClueView(g, kClues, label); }

constexpr SceneEntry kScenes[] = {
    {"zoom41", nullptr, enterStaged}, {"zoom42", nullptr, enterStaged},
    {"iner3", nullptr, enterClue},    {"iner6", nullptr, enterPickups},
    {"iner7", nullptr, enterClue},
};

}  // namespace

// A failed write of the emptied save only warns, and the rest of the step still runs. The input
// lock holds until "cong", so nothing (the menu's Home above all) can act on the stopped level in
// the half second before it.
void lastfzoom41_car(GameMc12& g) {
    if (rt::ClipPtr car = g.child("fzoom41_car")) car->stop();
    kit::endLevel(g, {.congDelayMs = kCongDelayMs, .input = kit::LevelEnd::Input::Held});
}

std::span<const SceneEntry> truckScenes() { return kScenes; }
std::span<const kit::StagedClip> truckStaged() { return kStaged; }
std::span<const kit::PickupView> truckPickups() { return kPickups; }

}  // namespace wm::levels::level12
