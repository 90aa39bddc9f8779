// What a level's code needs of its level package, as data: the labels, the clips each scene
// fetches by name, the sound classes and the library symbols made by name. A level writes one
// table per scene file; wm-levelpkg builds a stand-in package from them and holds packages
// against them (docs/level-packages.md).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/tables/level_tables.h"

namespace wm::kit {

inline constexpr int kMaxNeedLabels = 16;
// A clip with one frame per item picture (slots, the fly-in clip, the drag clip class).
inline constexpr int kPictureFrames = -1;

// Frames of a nested clip's parent that it stands on. 0: from the first / to the last frame;
// below 0 counts from the end (kLastFrame is the last), for art whose length is its own.
inline constexpr int kLastFrame = -1;

struct FrameSpan {
    int first = 0;
    int last = 0;

    constexpr int firstOn(int frames) const { return first > 0 ? first : first < 0 ? frames + 1 + first : 1; }
    constexpr int lastOn(int frames) const { return last > 0 ? last : last < 0 ? frames + 1 + last : frames; }
};

// What a clip is for, for the stand-in art: how it is drawn and marked. Most clips need no hint;
// the generator reads their part from their names and the level's tables.
enum class ClipRole {
    ByName,      // from the name and the tables
    Plain,       // art only
    Way,         // to another room
    Look,        // to a close view
    Back,        // back or close
    Pickup,      // an item to take
    DropTarget,  // where an item is used
    Dial,        // steps through values, its frame drawn large
    Confirm,     // "OK" of a lock
    Button,      // a button of the screens, marked with its words
};

struct ClipNeed {
    const char* path = nullptr;  // from the level clip, names joined by '/': "puzz6", "puzz6/N1"
    int count = 0;         // > 0: a numbered set, path + 1 to path + count ("N" 4: N1 to N4)
    int frames = 1;        // at least this many, or kPictureFrames
    std::array<const char*, kMaxNeedLabels> labels{};  // in frame order
    std::array<int, kMaxNeedLabels> labelFrames{};     // all 0: the generator spreads them
    bool text = false;                  // a text field
    const char* className = nullptr;    // the clip must be an instance of this library symbol
    FrameSpan on{};                     // nested clips only
    int shownFrom = 1;                  // frames before this one draw nothing (a hidden state)
    int shownTo = 0;                    // ... and frames after this one (0: none; below 0 from the end)
    std::optional<double> x{}, y{};     // a fixed place in the parent's space; else laid out
    double w = 0, h = 0;                // 0: 40 by 40, a text field 160 by 20, a parent its children
    bool overlay = false;               // a popup: may cover other clips, keeps no space of its own
    ClipRole role = ClipRole::ByName;   // for the stand-in art
    const char* words = nullptr;        // the words a player reads on it (a button's "Play")
    std::span<const char* const> frameWords{};  // words of its own on each frame, from frame 1; nullptr: none
    bool numberWords = false;           // a numbered set whose words are each one's number ("N" 4: "1" to "4")
    std::string_view letterWords{};     // a numbered set whose member k says letter k of these ("AB": "A", "B")
};

struct SceneNeeds {
    const char* label;                 // the scene's label on the level clip
    std::span<const ClipNeed> clips;   // children of the level clip there
    bool playScreen = false;           // on every frame from this label to the last scene's
};

// What a clue shows in words: the answer, order, symbol or count its picture stands for. The
// words are made from the level's own tables when the needs are read, so the art cannot say
// something the lock no longer asks.
struct ClueNeed {
    const char* scene;              // the scene's label ("zoom12")
    const char* path;               // the clip's path there, as its ClipNeed names it ("zoom12/card")
    int frame = 0;                  // 0: the clip's own words; n: the words of its frame n only
    std::string (*words)() = nullptr;
};

// A lock or control that does not answer yet: it waits for its clue to be seen or an item to be
// put in place. The stand-in art says so on the lock while its controls show ("Locked until its
// clue is found"), on a dimmed strip, so that a player does not take it for broken; the lock's
// binding hides the words once it answers. Made from the level's lock rows.
struct WaitNeed {
    const char* scene;            // the scene's label ("zoom11")
    const char* path;             // the lock clip's path there
    const char* until = nullptr;  // what it waits for: "its clue is found"
};

// The lock clip's child that carries those words (and its dimming), so that the lock's binding can
// show it only while the lock does not answer yet (GameMc::markWait).
inline constexpr const char* kWaitMark = "waitmark";

struct LevelNeeds {
    int level;
    std::span<const LabelRange> labels{};        // the level's label table, in order
    std::span<const char* const> extraLabels{};  // labels the clip has besides ("main"), before "cong"
    int pictures = 0;                            // the highest item picture
    std::span<const SceneNeeds> scenes{};
    std::span<const char* const> sounds{};
    std::span<const ClipNeed> classes{};         // library symbols the code makes by name
    std::span<const ClueNeed> clues{};           // words of the clips that show a clue
    std::span<const WaitNeed> waits{};           // locks that do not answer yet
};

}  // namespace wm::kit
