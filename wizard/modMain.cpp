#include "wizard/modMain.h"

#include "host/Form.h"
#include "host/Host.h"

namespace belvo {

Program Main(Host& host, const std::function<void()>& splashShown) {
    Program program{std::make_unique<frmSplash>(host), nullptr};
    Form& splash = program.splash->Me();
    // 1. The splash first, so that something shows while the window loads.
    host.Show(splash);
    if (splashShown) splashShown();
    // 2. The window and its controls are made only now, so that the splash shows at once.
    program.wizard = std::make_unique<wizBelvo>(host);
    Form& wizard = program.wizard->Me();
    host.Load(wizard);
    // 3. The window opens exactly where the splash stood.
    (void)wizard.Call("Move",
                      {splash.Get("Left").value_or(0.0), splash.Get("Top").value_or(0.0),
                       splash.Get("Width").value_or(0.0), splash.Get("Height").value_or(0.0)});
    // 4, 5. The window takes the splash's place on the screen, and the splash goes.
    host.Show(wizard);
    host.Unload(splash);
    return program;
}

}  // namespace belvo
