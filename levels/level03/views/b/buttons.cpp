// zoom48: four buttons, each pressed once for good in any order; together the condition of the
// code lock of zoom49. Pressing plays the button with input left free.
#include "levels/level03/common/steps.h"
#include "levels/level03/views/b/handlers.h"

namespace wm::levels::level03 {

// m5zoom48a1fun1 .. m5zoom48a4fun2, m5zoom48a1clk .. m5zoom48a4clk
void bindButtons48(GameMc3& g, const rt::ClipPtr& panel) { bindPressOnce(g, panel, 4, 1, "m5zoom48clk", false); }

}  // namespace wm::levels::level03
