// Every clip of level 8's close views and item close-ups, with the steps that bind it: a row of
// the kit's stateful-clip engine, or a binder of the level's own. A close view binds its clips on
// entry; a room binds its copies of them (the thumbnails) to the very same steps, by name.
#pragma once

#include <span>

#include "kit/scene/stateful_views.h"
#include "runtime/display/clip.h"

namespace wm::levels {
class GameMc8;
}

namespace wm::levels::level08 {

using Binder = void (*)(GameMc8& g, const rt::ClipPtr& clip);

struct ViewClip {
    const char* view;
    const char* back;     // the back arrow's room; nullptr for an item close-up
    const char* clip;     // nullptr: the view has no clip of its own (a clue's picture)
    Binder bind;          // nullptr: the clip is a row of statefulClips(), or its own item
    int item = 0;         // > 0: the clip is this item itself, standing still; a room's copy of it
                          // is only hidden once it is taken
};

std::span<const ViewClip> viewClips();
const kit::StatefulClips& statefulClips();

// A room's copy of a view's clip, bound to that view's steps; a clip the package lacks binds nothing.
void bindCopy(GameMc8& g, const char* clip);

// Binders of the level's own, by scene group.
void bindSequence4(GameMc8& g, const rt::ClipPtr& clip);
void bindSequence17(GameMc8& g, const rt::ClipPtr& clip);
void bindSequence19(GameMc8& g, const rt::ClipPtr& clip);
void bindLamp(GameMc8& g, const rt::ClipPtr& clip);
void bindKeypad(GameMc8& g, const rt::ClipPtr& clip);
void bindBoard(GameMc8& g, const rt::ClipPtr& clip);
void bindTileSwap(GameMc8& g, const rt::ClipPtr& clip);
void bindSwitches(GameMc8& g, const rt::ClipPtr& clip);
void bindLight(GameMc8& g, const rt::ClipPtr& clip);
void bindMemory(GameMc8& g, const rt::ClipPtr& clip);
void bindColourSwap(GameMc8& g, const rt::ClipPtr& clip);
void bindMaze(GameMc8& g, const rt::ClipPtr& clip);

}  // namespace wm::levels::level08
