// belvo-wizard-shots DIR: starts the wizard as belvo-wizard does and saves what it shows into
// DIR: the splash while the window loads (wizard-splash.png), panel 0 at the window's design
// size (wizard-panel0.png) and enlarged by half (wizard-panel0-large.png); then it closes the
// window. Run it on a fresh settings store (XDG_CONFIG_HOME), so that the window has its design
// size, under Xvfb for pictures that do not depend on a desktop's theme.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdio>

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
    QTimer::singleShot(kSettleMs, [&] {
        saved = Save(window, dir, "wizard-panel0.png") && saved;
        window->resize(window->size() * 3 / 2);
        QTimer::singleShot(kSettleMs, [&] {
            saved = Save(window, dir, "wizard-panel0-large.png") && saved;
            window->close();
        });
    });
    app.exec();
    return saved ? 0 : 1;
}
