/*
 * Holds the constant rows that set the twelve sound panels apart and builds a panel from one of
 * them. A class name leads through panelForm to its row, and the row's own make function receives
 * that same row. The panel keeps a reference to it, which stays valid because the table is static.
 */
#include "kit/sound_panel/panel_form.h"

#include "kit/sound_panel/sound_mc5.h"
#include "kit/sound_panel/sound_panel.h"

namespace wm::kit {

namespace {

std::unique_ptr<SoundPanel> makePanel(const PanelForm& f) { return std::make_unique<SoundPanel>(f); }
// Level 5 needs its own class only for the two named entry points to its loops; all other
// behaviour is the base panel's.
std::unique_ptr<SoundPanel> makeSoundMc5(const PanelForm& f) { return std::make_unique<SoundMc5>(f); }

// A null loop makes ambienceInit return before it touches a channel.
constexpr AmbienceLoop kNone{nullptr, nullptr};
constexpr std::array<AmbienceLoop, 2> kNoAmbience{kNone, kNone};
// The order counts: SoundMc5 starts the waterfall as entry 0 and the still water as entry 1.
constexpr std::array<AmbienceLoop, 2> kWater{AmbienceLoop{"Level1_fallwater", "main1"},
                                             AmbienceLoop{"Level1_flatwater", "zoom7"}};

// clang-format off
constexpr PanelForm kForms[] = {
//   lvl class        music loop           hand cursor         fade   ambience     class
    {1,  "soundMc1",  "Level1_soundBg",    PanelCursor::None,  true,  kNoAmbience, makePanel},
    {2,  "soundMc2",  "banksoundBg",       PanelCursor::None,  false, kNoAmbience, makePanel},
    {3,  "soundMc3",  "jewel_soundBg",     PanelCursor::Knob,  false, kNoAmbience, makePanel},
    {4,  "soundMc4",  "soundBg",           PanelCursor::None,  false, kNoAmbience, makePanel},
    {5,  "soundMc5",  "Level5_soundBg",    PanelCursor::None,  true,  kWater,      makeSoundMc5},
    {6,  "soundMc6",  "kesfosoundBg",      PanelCursor::Track, true,  kNoAmbience, makePanel},
    {7,  "soundMc7",  "epi1soundBg",       PanelCursor::None,  false, kNoAmbience, makePanel},
    {8,  "soundMc8",  "galvoran_soundBg",  PanelCursor::Knob,  false, kNoAmbience, makePanel},
    {9,  "soundMc9",  "sambric_soundBg",   PanelCursor::Knob,  false, kNoAmbience, makePanel},
    {10, "soundMc10", "tvsoundBg",         PanelCursor::Track, false, kNoAmbience, makePanel},
    {11, "soundMc11", "Truck_soundBg",     PanelCursor::None,  false, kNoAmbience, makePanel},
    {12, "soundMc12", "Level12_soundBg",   PanelCursor::None,  true,  kNoAmbience, makePanel},
};
// clang-format on

}  // namespace

std::span<const PanelForm> allPanelForms() { return kForms; }

const PanelForm* panelForm(const std::string& className) {
    // Compares whole names by content, so "soundMc1" does not stop at "soundMc10".
    for (const PanelForm& f : kForms)
        if (className == f.className) return &f;
    return nullptr;
}

std::unique_ptr<SoundPanel> createSoundPanel(const std::string& className) {
    const PanelForm* f = panelForm(className);
    // Passes the table's own row, never a local copy, since the panel's reference must outlive
    // this call.
    return f ? f->make(*f) : nullptr;
}

}  // namespace wm::kit
