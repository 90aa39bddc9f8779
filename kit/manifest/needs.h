// One level's package needs as a whole, the kit's and the level's own merged, numbered sets spelt
// out: what the stand-in package generator and the package checker read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"

namespace wm::kit {

struct LabelNeed {
    std::string name;
    int frame = 0;  // 0: anywhere after the label before it
};

struct Need {
    std::string path;
    int frames = 1;
    std::vector<LabelNeed> labels;
    bool text = false;
    std::string className;  // empty: any symbol
    FrameSpan on;
    int shownFrom = 1;
    int shownTo = 0;
    std::optional<double> x, y;
    double w = 0, h = 0;
    bool overlay = false;
    bool rests = false;  // one picture a frame: stands on whichever frame code sends it to
    ClipRole role = ClipRole::ByName;
    std::string words;
    std::vector<std::string> frameWords;  // from frame 1; empty words: none on that frame
    bool clue = false;                    // its words tell a clue (ClueNeed): drawn to be read
    std::string waitsFor;                 // a lock that does not answer yet: until what (WaitNeed)
    std::string takes;                    // a drop place: what it takes, in turn (from the drop rules)
    FrameSpan takesOn;                    // ... on these frames of its own ({0, 0}: all)
    // ... a child of the clip the rules stage (its hit area f): on these frames of that clip ({0, 0}: all)
    FrameSpan takesOnParent;
    std::string done;                     // ... on the frames after those, what was done ("Done: hammer used")
};

// Picture n of the item table, as the stand-in art shows it.
struct ItemNeed {
    std::string name;   // what the player reads
    std::string scene;  // where it is picked up; empty: no pick-up gives it
};

// A drop rule's target clip in the scene the rule works in.
struct DropTargetNeed {
    std::string scene;
    std::string target;
};

// An item close-up: the scene a bar item's press opens, by its picture.
struct CloseUpNeed {
    std::string scene;
    int picture = 0;
};

struct SceneNeed {
    std::string label;
    bool playScreen = false;
    std::vector<Need> clips;
};

struct Needs {
    int level = 0;
    int pictures = 0;
    std::vector<std::string> labels;  // the level clip's labels in frame order
    std::vector<SceneNeed> scenes;
    std::vector<std::string> sounds;
    std::vector<Need> classes;
    // From the level's tables, for the stand-in art's words and markings; may be empty.
    std::vector<ItemNeed> items;  // [n] is picture n; [0] the empty entry
    std::vector<DropTargetNeed> dropTargets;
    std::vector<CloseUpNeed> closeUps;
    // Clues and waits whose clip the needs do not hold, one line each (reported by needsFaults).
    std::vector<std::string> clueFaults;

    const SceneNeed* scene(const std::string& label, bool playScreen = false) const;
    const Need* clip(const std::string& scene, const std::string& path) const;
    const Need* libraryClass(const std::string& name) const;
};

// The kit's own needs in level n (1 to 12): its screens, bar, menu, pause screen, sound panel
// and the family's sounds and drag clip class. Labels are the level's.
Needs kitNeeds(int level, int pictures);

// Adds a level's needs: its labels (the table expanded, the extras before "cong"), scenes, sounds
// and classes. A clip already needed at the same path of the same scene, or a class of the same
// name, is replaced by the new one.
void addNeeds(Needs& into, const LevelNeeds& level);

// kitNeeds and the level's own, together.
Needs levelPackageNeeds(const LevelNeeds& level);

// The item names, drop targets and what each drop place takes (drop_words.h) of a level's
// tables, for the stand-in art.
void addTableWords(Needs& into, const LevelTables& tables);

// Faults of the needs themselves, one line each (a scene off the label list, a clip whose labels
// have frames only in part, ...). Empty when the needs can be built.
std::vector<std::string> needsFaults(const Needs& needs);

}  // namespace wm::kit
