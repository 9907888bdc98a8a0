#include "tools/replay/Show.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "host/Form.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "tools/replay/Replay.h"
#include "tools/replay/World.h"

namespace belvo::replay {
namespace {

bool AnyWindowOpen(const World& world, const FormView& view) {
    for (const Form* form : world.Forms())
        if (const QWidget* window = view.WidgetOf(*form); window && window->isVisible())
            return true;
    return false;
}

// The view ends the loop when the last form is unloaded; a form the scenario loaded but never
// showed has no window to close, so the loop also ends when the last open window goes.
class EndWhenAllClosed : public QObject {
public:
    EndWhenAllClosed(const World& world, const FormView& view) : world_(world), view_(view) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            // Once the view's round of changes is over: a window may hide and show again in it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!AnyWindowOpen(world_, view_)) QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    const World& world_;
    const FormView& view_;
};

// Qt ends the process with abort() when it cannot reach a display (or load its platform
// plugin); for a player that is a fault of its setting, told in one line with the player's
// exit code. Set only while the application starts.
QtMessageHandler passedOn = nullptr;

void NoWindowsWithoutADisplay(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type != QtFatalMsg) {
        if (passedOn != nullptr) passedOn(type, context, message);
        return;
    }
    std::fflush(stdout);
    std::fprintf(stderr, "belvo-replay: --show cannot open windows: %s\n",
                 message.section(QChar('\n'), 0, 0).toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(kBadScenario);
}

}  // namespace

std::unique_ptr<FormView> ShowForms(World& world) {
    // The forms now lie on the real desktop: a maximized one covers the real screen, and its
    // instance lays it out for that size.
    world.Desktop().screen = QtDesktop::PrimaryScreen();
    // The MDI form first: a maximized child covers its inner area.
    for (const bool mdiForm : {true, false})
        for (Form* form : world.Forms())
            if (form->IsMDIForm() == mdiForm && form->Number("WindowState") == 2)
                form->Raise("Resize");
    // The scripted desktop's DoEvents runs its queued events at once, never the event loop.
    auto view = std::make_unique<FormView>(world.GetHost(), [] { return false; });
    view->Flush();
    return view;
}

int RunUntilClosed(const World& world, const FormView& view, std::ostream& err) {
    if (!AnyWindowOpen(world, view)) {
        err << "belvo-replay: nothing to show: no form is visible after the last step\n";
        return kPlayed;
    }
    const EndWhenAllClosed end(world, view);
    QApplication::exec();
    return kPlayed;
}

int ReplayAndShow(const std::string& path, char* program, std::ostream& out, std::ostream& err) {
    // Qt's own arguments are not taken: QT_QPA_PLATFORM and the like still are.
    int argc = 1;
    char* argv[] = {program, nullptr};
    return ReplayFile(path, out, err, [&](World& world) {
        passedOn = qInstallMessageHandler(NoWindowsWithoutADisplay);
        const QApplication app(argc, argv);
        qInstallMessageHandler(passedOn);
        const std::unique_ptr<FormView> view = ShowForms(world);
        return RunUntilClosed(world, *view, err);
    });
}

}  // namespace belvo::replay
