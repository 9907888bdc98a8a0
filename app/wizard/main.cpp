// belvo-wizard: the Belvo Wizard. It starts with its splash where the wizard window was last
// closed (centred on a first run), opens the window in the splash's place and runs until the
// window is closed.

#include <QApplication>

#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/PaintNow.h"
#include "host/qt/QtDesktop.h"
#include "wizard/modMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    belvo::QtDesktop desktop("Belvo Wizard");
    belvo::Host host(desktop);
    belvo::FormView view(host, desktop);
    // The splash is there to be seen while the window loads: on the screen and painted first.
    belvo::Program program =
        belvo::Main(host, [&] { belvo::PaintNow(view, *host.FormNamed("frmSplash")); });
    return app.exec();
}
