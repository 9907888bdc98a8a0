// belvo-wizard-shots DIR: starts the wizard as belvo-wizard does and saves what it shows into
// DIR: the splash while the window loads (wizard-splash.png), panel 0 at the window's design
// size (wizard-panel0.png) and enlarged by half (wizard-panel0-large.png), then, back at the
// design size, the wizard's path for a form "Form1" that remembers its place and gets the
// auto-font-size switch: the default position (wizard-panel3.png), the code for a new form
// (wizard-panel8.png), the finish (wizard-panel10.png) and the code for a form with code
// (wizard-panel9.png); then it closes the window. Run it on a fresh settings store
// (XDG_CONFIG_HOME), so that the window has its design size, under Xvfb for pictures that do not
// depend on a desktop's theme.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/PaintNow.h"
#include "host/qt/QtDesktop.h"
#include "wizard/modMain.h"

namespace {

constexpr int kSettleMs = 400;

bool Save(QWidget* window, const QDir& dir, const char* name) {
    if (window != nullptr && window->grab().toImage().save(dir.filePath(QLatin1String(name))))
        return true;
    std::fprintf(stderr, "belvo-wizard-shots: cannot write %s\n", name);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 || !QDir(QString::fromLocal8Bit(argv[1])).exists()) {
        std::fprintf(stderr, "usage: belvo-wizard-shots DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    belvo::QtDesktop desktop("Belvo Wizard");
    belvo::Host host(desktop);
    belvo::FormView view(host, desktop);
    bool saved = true;
    belvo::Program program = belvo::Main(host, [&] {
        belvo::PaintNow(view, *host.FormNamed("frmSplash"));
        saved =
            Save(view.WidgetOf(*host.FormNamed("frmSplash")), dir, "wizard-splash.png") && saved;
    });
    view.Flush();
    QWidget* window = view.WidgetOf(program.wizard->Me());
    const QSize designSize = window->size();
    belvo::wizBelvo& wizard = *program.wizard;
    auto set = [&wizard](const char* control, belvo::Value value) {
        (void)wizard.ControlNamed(control)->Set("Value", std::move(value));
    };
    auto press = [&wizard](const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) wizard.ControlNamed(button)->Raise("Click");
    };
    // What a person does before each picture, in order.
    struct Shot {
        const char* file;
        std::function<void()> before;
    };
    const std::vector<Shot> shots = {
        {"wizard-panel0.png", [] {}},
        {"wizard-panel0-large.png", [&] { window->resize(designSize * 3 / 2); }},
        {"wizard-panel3.png",
         [&] {
             window->resize(designSize);
             (void)wizard.ControlNamed("txtFormName")->Set("Text", std::string("Form1"));
             press("cmdNext");
         }},
        {"wizard-panel8.png",
         [&] {
             set("chkRemember", 1.0);
             set("chkAutoResize", 1.0);
             press("cmdNext", 4);
         }},
        {"wizard-panel10.png", [&] { press("cmdNext"); }},
        // Back goes to the code panel that "New" names now.
        {"wizard-panel9.png",
         [&] {
             set("chkNewForm", 0.0);
             press("cmdBack");
         }},
    };
    std::size_t next = 0;
    std::function<void()> take = [&] {
        if (next == shots.size()) {
            window->close();
            return;
        }
        shots[next].before();
        view.Flush();
        QTimer::singleShot(kSettleMs, [&] {
            saved = Save(window, dir, shots[next].file) && saved;
            ++next;
            take();
        });
    };
    take();
    app.exec();
    return saved ? 0 : 1;
}
