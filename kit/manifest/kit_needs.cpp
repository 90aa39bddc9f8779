// What the kit itself fetches by name in every level, by screen, with the family's differences.
#include <algorithm>

#include "kit/family/level_form.h"
#include "kit/manifest/needs.h"
#include "kit/navigation/dispatch_form.h"
#include "kit/sound_panel/panel_form.h"

namespace wm::kit {

namespace {

// Buttons that play an intro animation and become pressable on its last frame.
constexpr int kIntroFrames = 3;

constexpr ClipNeed kStart[] = {
    {.path = "btnPlay", .frames = kIntroFrames},
    {.path = "btnContinue", .frames = kIntroFrames},
    {.path = "mcMoreGames"},
    {.path = "tuvolibtn"},
    {.path = "google_btn"},
    {.path = "facebook_btn"},
    {.path = "twitter_btn"},
};
constexpr ClipNeed kBoy[] = {{.path = "BoyAnim", .frames = 6}};

constexpr ClipNeed kInst[] = {{.path = "backbtn", .frames = kIntroFrames}};

// The menu stands shut on frame 1, slides open ("s11") to frame 30 and shut ("s22") to its end.
constexpr FrameSpan kMenuOpen{30, 30};

constexpr ClipNeed kPlay[] = {
    // the bar along the bottom of the play area: 34 slots in one row; frame n is picture n (frame 1
    // the first item's, so it must draw: an empty slot is hidden instead)
    {.path = "mcContent", .x = 0, .y = 390, .w = 800, .h = 30},
    {.path = "mcContent/mcContainer", .x = 0, .y = 3, .w = 800, .h = 24},
    {.path = "mcContent/mcContainer/i", .count = 34, .frames = kPictureFrames, .w = 20, .h = 20},
    {.path = "menuclip", .frames = 45, .labels = {"s1", "s11", "s22"}, .labelFrames = {1, 2, 31}},
    {.path = "menuclip/mc1", .on = {1, 1}},
    {.path = "menuclip/mc2", .on = kMenuOpen},
    {.path = "menuclip/Home_btn", .on = kMenuOpen},
    {.path = "menuclip/promo_btn", .on = kMenuOpen},
    {.path = "menuclip/btnMute", .frames = 2, .on = kMenuOpen},
    {.path = "menuclip/pausebut", .frames = 2, .on = kMenuOpen},
    {.path = "menuclip/infrm_btn", .on = kMenuOpen},
    {.path = "menuclip/google_btn", .on = kMenuOpen},
    {.path = "menuclip/facebook_btn", .on = kMenuOpen},
    {.path = "menuclip/twitter_btn", .on = kMenuOpen},
    {.path = "timeText", .text = true, .w = 80, .h = 20},
    {.path = "txtObject", .text = true, .w = 240, .h = 20},
    {.path = "mcNewGameInfo"},
    {.path = "mcNewGameInfo/mcNewGameInfotxt", .text = true, .w = 240, .h = 20},
    {.path = "_mcScrollbar"},
    {.path = "_mcScrollbar/track", .x = 0, .y = 0, .w = 12, .h = 100},
    {.path = "_mcScrollbar/thumb", .x = 0, .y = 0, .w = 12, .h = 20},
    {.path = "WalkThroughMc"},
    {.path = "commentMc"},
    {.path = "tuvolibtn"},
    // popups over the scene, hidden until asked for
    {.path = "_tween", .frames = kPictureFrames, .shownFrom = 2, .x = 0, .y = 0, .w = 30, .h = 30, .overlay = true},
    {.path = "pauseMc", .frames = 3, .shownFrom = 2, .x = 250, .y = 100, .w = 300, .h = 180, .overlay = true},
    {.path = "pauseMc/boy", .frames = 6, .on = {2, 2}},
    {.path = "pauseMc/MC", .on = {2, 2}},
    {.path = "pauseMc/boy2", .frames = 6, .on = {3, 3}},
    {.path = "infrm", .frames = 2, .shownFrom = 2, .x = 200, .y = 80, .w = 400, .h = 240, .overlay = true},
    {.path = "_soundmc", .x = 220, .y = 100, .w = 360, .h = 150, .overlay = true},
    {.path = "_soundmc/volumeslider", .x = 20, .y = 20, .w = 320, .h = 16},
    {.path = "_soundmc/volumeslider/mc", .x = 0, .y = 0, .w = 16, .h = 16},
    {.path = "_soundmc/bgsoundBtn", .frames = 2, .x = 20, .y = 60},
    {.path = "_soundmc/musicMc", .frames = 2, .x = 70, .y = 60},
    {.path = "_soundmc/effectsoundBtn", .frames = 2, .x = 140, .y = 60},
    {.path = "_soundmc/effectMc", .frames = 2, .x = 190, .y = 60},
    {.path = "_soundmc/_closeBtn", .x = 300, .y = 100},
};
// Over everything while it plays; code takes the pointer from it.
constexpr ClipNeed kFade[] = {
    {.path = "_fade", .frames = 6, .shownFrom = 2, .x = 0, .y = 0, .w = 800, .h = 420, .overlay = true},
};

constexpr ClipNeed kCong[] = {
    {.path = "score", .text = true, .w = 200, .h = 30},
    {.path = "playagnbtn"},
    {.path = "Homebtn"},
    {.path = "Final_Share"},
};

void addScene(Needs& needs, const char* label, std::span<const ClipNeed> clips, bool playScreen = false) {
    const SceneNeeds scene{label, clips, playScreen};
    LevelNeeds part{needs.level};
    part.pictures = needs.pictures;
    part.scenes = {&scene, 1};
    addNeeds(needs, part);
}

void addSound(Needs& needs, const char* name) {
    if (name && std::find(needs.sounds.begin(), needs.sounds.end(), name) == needs.sounds.end())
        needs.sounds.emplace_back(name);
}

}  // namespace

Needs kitNeeds(int level, int pictures) {
    Needs needs;
    needs.level = level;
    needs.pictures = pictures;
    const LevelForm& form = levelForm(level);

    addScene(needs, "start", kStart);
    if (form.boyAnimation) addScene(needs, "start", kBoy);
    addScene(needs, "inst", kInst);
    addScene(needs, "game", kPlay, true);
    if (form.fadeOverlay) addScene(needs, "game", kFade, true);
    addScene(needs, "cong", kCong);

    addSound(needs, dispatchForm(level).navSound);
    for (const char* s : form.pickupSounds) addSound(needs, s);
    addSound(needs, form.dialClickSound);
    for (const PanelForm& p : allPanelForms()) {
        if (p.level != level) continue;
        addSound(needs, p.musicLoop);
        for (const AmbienceLoop& a : p.ambience) addSound(needs, a.loop);
    }

    Need drag;
    drag.path = form.dragClipClass;
    drag.frames = std::max(1, pictures);  // frame n is picture n, picture 1 included
    drag.w = drag.h = 30;
    needs.classes.push_back(drag);
    return needs;
}

}  // namespace wm::kit
