// belvo-wizard: the Belvo Wizard. It starts with its splash where the wizard window was last
// closed (centred on a first run), opens the window in the splash's place and runs until the
// window is closed.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "wizard/modMain.h"

namespace belvo {
namespace {

// The splash is there to be seen while the window loads: show it on the screen and paint it
// before the loading starts, waiting a little for the window system to map it.
void PaintNow(FormView& view, Form& splash) {
    constexpr int kWaitForMapMs = 500;
    view.Flush();
    QWidget* window = view.WidgetOf(splash);
    if (window == nullptr) return;
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() != nullptr && !window->windowHandle()->isExposed() &&
           waited.elapsed() < kWaitForMapMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    window->repaint();
}

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    belvo::QtDesktop desktop("Belvo Wizard");
    belvo::Host host(desktop);
    belvo::FormView view(host, desktop);
    belvo::Program program =
        belvo::Main(host, [&] { belvo::PaintNow(view, *host.FormNamed("frmSplash")); });
    return app.exec();
}
