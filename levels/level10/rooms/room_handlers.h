// The scene handlers of level 10's room views, listed by roomScenes().
#pragma once

namespace wm::levels {
class GameMc10;
}

namespace wm::levels::level10 {

void main1Handler(GameMc10& g);
void main2Handler(GameMc10& g);
void main3Handler(GameMc10& g);
void main4Handler(GameMc10& g);
void main5Handler(GameMc10& g);
void main6Handler(GameMc10& g);
void resumePointOnly(GameMc10& g);  // "main7" to "main12": the kit has recorded it already

// Item close-ups: those that are rows of the kit's engine (iner1, iner4, iner7, iner9, iner11),
// given the label, and those with steps of their own.
void enterItemCloseUp(GameMc10& g, const char* label);
void iner2Handler(GameMc10& g);   // the remote and its battery
void iner3Handler(GameMc10& g);   // the book's four pages
void iner5Handler(GameMc10& g);   // looking is the clue of zoom37
void iner6Handler(GameMc10& g);   // the mobile and its clue paper
void iner8Handler(GameMc10& g);   // looking is the gate of zoom46's last step
void iner10Handler(GameMc10& g);  // the wire and the cutter

// The hook with rope of "main4": its end swings the player across to "main6".
void bindHookanim(GameMc10& g);
// The final tap of "main6".
void puzzm6fun(GameMc10& g);

}  // namespace wm::levels::level10
