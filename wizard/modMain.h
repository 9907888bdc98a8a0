#pragma once

#include <functional>
#include <memory>

#include "wizard/frmSplash.h"
#include "wizard/wizBelvo.h"

namespace belvo {

class Host;

// The forms of the running program; keep them until the program's event loop has ended.
struct Program {
    std::unique_ptr<frmSplash> splash;
    std::unique_ptr<wizBelvo> wizard;
};

// The program's start: shows the splash where the wizard window will open, loads the window
// hidden behind it, moves the window into the splash's rectangle, shows it and unloads the
// splash. `splashShown`, when given, runs once the splash is shown and before the window loads:
// a real desktop paints the splash there. The program then runs in the window's handlers and is
// over when the window is unloaded.
Program Main(Host& host, const std::function<void()>& splashShown = {});

}  // namespace belvo
