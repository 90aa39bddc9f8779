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

// Item close-ups: those that are rows of the kit's engines, given the label, and those where
// looking is all.
void enterItemCloseUp(GameMc10& g, const char* label);
void iner5Handler(GameMc10& g);   // looking is the clue of zoom37
void iner8Handler(GameMc10& g);   // looking is the gate of zoom46's last step

// The hook with rope of "main4": its end swings the player across to "main6".
void bindHookanim(GameMc10& g);
// The final tap of "main6".
void puzzm6fun(GameMc10& g);

}  // namespace wm::levels::level10
