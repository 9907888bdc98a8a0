// belvo-wizard-shots DIR: starts the wizard as belvo-wizard does and saves what it shows into
// DIR: the splash while the window loads (wizard-splash.png), then the worked example's path:
// panel 0 answered for "Form1" with Customize at the window's design size (wizard-panel0.png)
// and enlarged by half (wizard-panel0-large.png), then, back at the design size, the four
// restriction rows (wizard-panel2.png), the small form in the centre cell (wizard-panel3.png),
// the font limit of 12 points after Remember and Customize (wizard-panel7.png), the code for a
// new form (wizard-panel8.png), the finish (wizard-panel10.png) and the code for a form with
// code (wizard-panel9.png); then it closes the window. Run it on a fresh settings store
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
#include "host/DragAndDrop.h"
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
    auto set = [&wizard](const char* control, const char* property, belvo::Value value) {
        (void)wizard.ControlNamed(control)->Set(property, std::move(value));
    };
    auto press = [&wizard](const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) wizard.ControlNamed(button)->Raise("Click");
    };
    // A restriction row as a person adds it: the name typed, the boxes checked, then Add.
    struct Row {
        const char* name;
        std::vector<const char*> boxes;
        bool container;
    };
    auto addRestriction = [&](const Row& row) {
        set("txtRestricted(0)", "Text", std::string(row.name));
        for (const char* box : row.boxes) set(box, "Value", 1.0);
        set(row.container ? "optCtrCon(1)" : "optCtrCon(0)", "Value", true);
        press("cmdAdd(0)");
        for (const char* box : row.boxes) set(box, "Value", 0.0);
    };
    // What a person does before each picture, in order: the worked example.
    struct Shot {
        const char* file;
        std::function<void()> before;
    };
    const std::vector<Shot> shots = {
        {"wizard-panel0.png",
         [&] {
             set("txtFormName", "Text", std::string("Form1"));
             set("optResizeOption(3)", "Value", true);
         }},
        {"wizard-panel0-large.png", [&] { window->resize(designSize * 3 / 2); }},
        {"wizard-panel2.png",
         [&] {
             window->resize(designSize);
             press("cmdNext");
             for (const Row& row : {Row{"Text1", {"chkRestrict(0)", "chkRestrict(1)"}, false},
                                    Row{"List1", {"chkRestrict(7)"}, false},
                                    Row{"Label1(2)*", {"chkRestrict(4)"}, false},
                                    Row{"Picture1", {"chkRestrict(2)", "chkRestrict(3)"}, true}})
                 addRestriction(row);
         }},
        {"wizard-panel3.png",
         [&] {
             press("cmdNext");
             (void)belvo::DragAndDrop(*wizard.ControlNamed("imgForm"),
                                      *wizard.ControlNamed("imgPosition(4)"), 400, 300);
         }},
        {"wizard-panel7.png",
         [&] {
             press("cmdNext", 2);
             set("chkRemember", "Value", 1.0);
             press("cmdNext");
             set("chkCustomFont", "Value", 1.0);
             press("cmdNext");
             set("txtRestricted(1)", "Text", std::string("Text1"));
             set("optCtrFontSize(1)", "Value", true);
             set("txtCtrFontSize", "Text", std::string("12"));
             press("cmdAdd(1)");
         }},
        {"wizard-panel8.png", [&] { press("cmdNext"); }},
        {"wizard-panel10.png", [&] { press("cmdNext"); }},
        // Back goes to the code panel that "New" names now.
        {"wizard-panel9.png",
         [&] {
             set("chkNewForm", "Value", 0.0);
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
