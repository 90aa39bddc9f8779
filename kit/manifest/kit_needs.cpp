// What the kit itself fetches by name in every level, by screen, with the family's differences.
#include <algorithm>
#include <string>

#include "kit/family/level_form.h"
#include "kit/manifest/needs.h"
#include "kit/navigation/dispatch_form.h"
#include "kit/sound_panel/panel_form.h"

namespace wm::kit {

namespace {

// Buttons that play an intro animation and become pressable on its last frame.
constexpr int kIntroFrames = 3;

using enum ClipRole;

// The start screen: the two big buttons in the middle, the links along the bottom.
constexpr ClipNeed kStart[] = {
    {.path = "btnPlay", .frames = kIntroFrames, .x = 300, .y = 130, .w = 200, .h = 60, .words = "Play"},
    {.path = "btnContinue", .frames = kIntroFrames, .x = 300, .y = 210, .w = 200, .h = 60, .words = "Continue"},
    {.path = "mcMoreGames", .x = 40, .y = 340, .w = 120, .h = 44, .words = "More games"},
    {.path = "tuvolibtn", .x = 190, .y = 340, .w = 120, .h = 44, .words = "Website"},
    {.path = "google_btn", .x = 340, .y = 340, .w = 120, .h = 44, .words = "Google"},
    {.path = "facebook_btn", .x = 490, .y = 340, .w = 120, .h = 44, .words = "Facebook"},
    {.path = "twitter_btn", .x = 640, .y = 340, .w = 120, .h = 44, .words = "Twitter"},
};
// Art only, but a bare box would look like a button: it says what it stands for.
constexpr const char* kBoyWords = "The boy";
constexpr ClipNeed kBoy[] = {
    {.path = "BoyAnim", .frames = 6, .x = 600, .y = 110, .w = 120, .h = 160, .role = Plain, .words = kBoyWords}};

// The instructions: what a player does, in words, above the button that goes on. Art only. Its
// lines are broken well short of the box's width, so that the words keep clear of its edges.
constexpr ClipNeed kInst[] = {
    {.path = "howto", .x = 120, .y = 40, .w = 560, .h = 200, .role = Plain,
     .words = "How to play: tap a thing in the room to look at it closer,\n"
              "and Back to step back. Tap what you can take: it goes to the bar\n"
              "below; tap an item there to look at it, drag it onto where it is\n"
              "used. Clues tell the codes of the locks, by the room each lock\n"
              "stands in: tap a dial to turn it, then OK."},
    {.path = "backbtn", .frames = kIntroFrames, .role = Back, .words = "Go on"}};

// The menu stands shut on frame 1, slides open ("s11") to frame 30 and shut ("s22") to its end.
constexpr FrameSpan kMenuOpen{30, 30};
// The open menu's buttons in a row under the menu button.
constexpr double kMenuRow = 52, kMenuStep = 94, kMenuW = 88, kBand = 44;

// A sound switch and its sign stand on frame 1 while the sound plays, on frame 2 while it is off.
constexpr const char* kOnOff[] = {"On", "Off"};

// The play screen: a band along the top (menu, links, the item name, the clock) and the bar along
// the bottom; the scenes have the play area between them.
constexpr ClipNeed kPlay[] = {
    // 34 slots in two rows; frame n is picture n (frame 1 the first item's, so it must draw: an
    // empty slot is hidden instead)
    {.path = "mcContent", .x = 0, .y = 324, .w = 776, .h = 96},
    {.path = "mcContent/mcContainer", .x = 0, .y = 0, .w = 776, .h = 96},
    {.path = "mcContent/mcContainer/i", .count = 34, .frames = kPictureFrames, .w = 42, .h = 42},
    {.path = "menuclip", .frames = 45, .labels = {"s1", "s11", "s22"}, .labelFrames = {1, 2, 31}, .x = 4, .y = 4,
     .w = kMenuW, .h = kBand, .overlay = true},
    {.path = "menuclip/mc1", .on = {1, 1}, .x = 0, .y = 0, .w = kMenuW, .h = kBand, .words = "Menu"},
    {.path = "menuclip/mc2", .on = kMenuOpen, .x = 0, .y = 0, .w = kMenuW, .h = kBand, .words = "Close menu"},
    {.path = "menuclip/Home_btn", .on = kMenuOpen, .x = 0, .y = kMenuRow, .w = kMenuW, .h = kBand, .words = "Home"},
    {.path = "menuclip/promo_btn", .on = kMenuOpen, .x = kMenuStep, .y = kMenuRow, .w = kMenuW, .h = kBand,
     .words = "More games"},
    {.path = "menuclip/btnMute", .frames = 2, .on = kMenuOpen, .x = 2 * kMenuStep, .y = kMenuRow, .w = kMenuW,
     .h = kBand, .words = "Sound"},
    {.path = "menuclip/pausebut", .frames = 2, .on = kMenuOpen, .x = 3 * kMenuStep, .y = kMenuRow, .w = kMenuW,
     .h = kBand, .words = "Pause"},
    {.path = "menuclip/infrm_btn", .on = kMenuOpen, .x = 4 * kMenuStep, .y = kMenuRow, .w = kMenuW, .h = kBand,
     .words = "Help"},
    {.path = "menuclip/google_btn", .on = kMenuOpen, .x = 5 * kMenuStep, .y = kMenuRow, .w = kMenuW, .h = kBand,
     .words = "Google"},
    {.path = "menuclip/facebook_btn", .on = kMenuOpen, .x = 6 * kMenuStep, .y = kMenuRow, .w = kMenuW, .h = kBand,
     .words = "Facebook"},
    {.path = "menuclip/twitter_btn", .on = kMenuOpen, .x = 7 * kMenuStep, .y = kMenuRow, .w = kMenuW, .h = kBand,
     .words = "Twitter"},
    {.path = "tuvolibtn", .x = 100, .y = 4, .w = 96, .h = kBand, .words = "Website"},
    {.path = "mcNewGameInfo", .x = 204, .y = 4, .w = 190, .h = kBand, .role = Plain},
    {.path = "mcNewGameInfo/mcNewGameInfotxt", .text = true, .x = 4, .y = 12, .w = 182, .h = 20},
    {.path = "txtObject", .text = true, .x = 400, .y = 14, .w = 150, .h = 20},
    // the level's walkthrough and comment pages
    {.path = "WalkThroughMc", .x = 556, .y = 4, .w = 100, .h = kBand, .words = "Walkthrough"},
    {.path = "commentMc", .x = 662, .y = 4, .w = 82, .h = kBand, .words = "Comments"},
    {.path = "timeText", .text = true, .x = 748, .y = 14, .w = 48, .h = 20},
    // beside the bar's last slot; the track's arrows tell that the thumb on it is dragged up and down
    {.path = "_mcScrollbar", .x = 778, .y = 328},
    {.path = "_mcScrollbar/track", .x = 0, .y = 0, .w = 20, .h = 88, .role = Plain, .words = "\u25b2\n\u25bc"},
    {.path = "_mcScrollbar/thumb", .x = 0, .y = 0, .w = 20, .h = 20, .role = Plain},
    // popups over the scene, hidden until asked for; the fly-in waits off the play area, for it
    // has a picture on every frame
    {.path = "_tween", .frames = kPictureFrames, .x = -100, .y = -100, .w = 44, .h = 44, .overlay = true},
    {.path = "pauseMc", .frames = 3, .shownFrom = 2, .x = 250, .y = 100, .w = 300, .h = 180, .overlay = true,
     .words = "Paused"},
    {.path = "pauseMc/boy", .frames = 6, .on = {2, 2}, .role = Plain, .words = kBoyWords},
    {.path = "pauseMc/MC", .on = {2, 2}, .x = 106, .y = 120, .w = 88, .h = kBand, .words = "Continue"},
    {.path = "pauseMc/boy2", .frames = 6, .on = {3, 3}, .role = Plain, .words = kBoyWords},
    {.path = "infrm", .frames = 2, .shownFrom = 2, .x = 200, .y = 80, .w = 400, .h = 240, .overlay = true,
     .words = "Tap things to look closer and to take them; tap an item in the bar to look at it, drag it "
              "onto where it is used. A clue names its lock by the room it stands in.\n\nTap here to close."},
    {.path = "_soundmc", .x = 220, .y = 100, .w = 360, .h = 150, .overlay = true},
    // the knob slides along the track, from quiet on the left to loud on the right
    {.path = "_soundmc/volumeslider", .x = 20, .y = 20, .w = 320, .h = 16, .role = Plain,
     .words = "\u25c0 quieter \u00b7 Volume \u00b7 louder \u25b6"},
    {.path = "_soundmc/volumeslider/mc", .x = 0, .y = 0, .w = 16, .h = 16, .role = Plain},
    {.path = "_soundmc/bgsoundBtn", .frames = 2, .x = 20, .y = 60, .w = 88, .h = kBand, .words = "Music"},
    {.path = "_soundmc/musicMc", .frames = 2, .x = 112, .y = 60, .w = 44, .h = kBand, .role = Plain,
     .frameWords = kOnOff},
    {.path = "_soundmc/effectsoundBtn", .frames = 2, .x = 176, .y = 60, .w = 88, .h = kBand, .words = "Effects"},
    {.path = "_soundmc/effectMc", .frames = 2, .x = 268, .y = 60, .w = 44, .h = kBand, .role = Plain,
     .frameWords = kOnOff},
    {.path = "_soundmc/_closeBtn", .x = 260, .y = 104, .w = 88, .h = kBand, .role = Back, .words = "Close"},
};
// Over everything while it plays; code takes the pointer from it. It rests on its first frame until
// the first fade and on its last after each, and shows on neither.
constexpr ClipNeed kFade[] = {
    {.path = "_fade", .frames = 6, .shownFrom = 2, .shownTo = -2, .x = 0, .y = 0, .w = 800, .h = 420, .overlay = true, .role = Plain},
};

constexpr ClipNeed kCong[] = {
    {.path = "score", .text = true, .x = 200, .y = 120, .w = 400, .h = 26, .words = "Well done! Your score:"},
    {.path = "playagnbtn", .x = 300, .y = 200, .w = 200, .h = 60, .words = "Play again"},
    {.path = "Homebtn", .x = 200, .y = 300, .w = 160, .h = 44, .words = "Home"},
    {.path = "Final_Share", .x = 440, .y = 300, .w = 160, .h = 44, .words = "Share"},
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
    // which level this is, in words on its Play button
    for (SceneNeed& s : needs.scenes)
        for (Need& n : s.clips)
            if (s.label == "start" && n.path == "btnPlay") n.words = "Play level " + std::to_string(level);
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
    drag.rests = true;
    drag.w = drag.h = 44;
    needs.classes.push_back(drag);
    return needs;
}

}  // namespace wm::kit
