// The scene handlers of the close views with the larger puzzles, and what they share.
#pragma once

#include "levels/level07/game_mc7.h"

namespace wm::levels::level07 {

// zoom10 .. zoom48: the level's own puzzles, bound views of puzzle_views.cpp as zoom3, zoom22 and
// zoom46, the kit's, are; zoom13's and zoom37's clips are rows of views/views.cpp, these their
// first frame while unsolved.
kit::ClipBinder<GameMc7> bindTokens10, bindLights28, bindKnob34, bindRings39, bindPresses44, bindRing48;
void startDrawing13(kit::GameMc& g, const rt::ClipPtr& clip);
void armSwitches37(kit::GameMc& g, const rt::ClipPtr& clip);

// A hint button's stages: "s1" goes on to "s2" at once; at "s2" its btn opens the hint ("s3"),
// at "s3" it closes it again.
void bindHint(GameMc7& g, const rt::ClipPtr& hint);
// The boxes of zoom10 and zoom39 close again on every visit until their puzzle is solved, and each
// visit's click opens them again (their flag, set at the first, decides nothing): the kit's
// click-to-open, which opens a clip once for good, is not their form.
void openOnEveryClick(GameMc7& g, const rt::ClipPtr& box, const char* flag, const char* sound);
// The item lying in the clip's child: hidden once taken, else offered on its register.
void offerChild(GameMc7& g, const rt::ClipPtr& clip, const char* child, int picture, int reg = 1);

}  // namespace wm::levels::level07
