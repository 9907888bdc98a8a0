#pragma once

#include <cstdint>
#include <optional>

namespace belvo {

// Where Next and Back lead from each panel of the wizard, and what they switch on the way. The
// answers are read when the button is pressed, never remembered from the way there: Back
// retraces the path that Next would take with the answers as they are now.

struct NavigationAnswers {
    bool mdiChild = false;    // chkMDIChild checked
    std::int16_t option = 1;  // the selected resize option, optResizeOption(0..3)
    bool customFont = false;  // chkCustomFont checked
    bool newForm = true;      // chkNewForm checked: the code panel is 8, else 9
};

enum class Switch { Keep, On, Off };

struct PanelMove {
    std::int16_t to = 0;
    Switch back = Switch::Keep;   // cmdBack
    Switch reset = Switch::Keep;  // cmdReset
    bool generateCode = false;    // the code boxes are filled before the code panel shows
    // Entering the finish panel: Next off, New Form on, Cancel reads "Finished", the finish
    // timer runs. Leaving it: the opposite.
    enum class Finish { Stay, Enter, Leave } finish = Finish::Stay;
};

// The move of Next (cmdNext, cmdSmallNext) from `panel`; nothing from the finish panel, where
// Next is disabled, or for answers no panel leads on from.
std::optional<PanelMove> NextMove(std::int16_t panel, const NavigationAnswers& answers);
// The move of Back (cmdBack, cmdSmallBack); nothing from panel 0, where Back is disabled.
std::optional<PanelMove> BackMove(std::int16_t panel, const NavigationAnswers& answers);

}  // namespace belvo
