#include "levels/level11/views/office/keypad_view.h"

#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/keypad.h"
#include "shell/contract/platform_services.h"

namespace wm::levels::level11 {

void KeypadEntry::bind(GameMc11& g, const rt::ClipPtr& computer) {
    if (!keypad_) {
        host_.emplace(g);
        // the code is read at each try, so a changed setting counts at once
        keypad_.emplace(*host_, keypadTable(), [&g] {
            std::string problem;
            std::string code = keypadCode(g.platform().settings, &problem);
            if (!problem.empty()) g.warn(problem);
            return code;
        });
    }
    keypad_->bind(computer);
}

void zoom50Handler(GameMc11& g) {
    g.keypad.bind(g, g.child("computer"));
}

}  // namespace wm::levels::level11
