// belvo-demo: a dynamic form in a real window. A CBelvo instance lays its controls out again on
// every Resize: drag the window's border and watch them follow, the buttons keeping their size
// and the code box taking the room the form gains. The status line shows the tag of the control
// under the mouse; Esc or Cancel closes the form, and the program with it.
//
//   belvo-demo [--screenshot FILE WIDTHxHEIGHT]...
//
// With --screenshot, the window is sized to each inner size in pixels in turn, as a border drag
// would size it, saved to FILE once it has been laid out and painted, and the program ends.

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/DemoForm.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"

namespace belvo {
namespace {

struct Shot {
    QString file;
    QSize size;
};

// The --screenshot arguments; nothing when they are malformed.
std::optional<std::vector<Shot>> ShotsOf(const QStringList& arguments) {
    std::vector<Shot> shots;
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (qsizetype i = 1; i < arguments.size(); i += 3) {
        if (arguments[i] != QLatin1String("--screenshot") || i + 2 >= arguments.size())
            return std::nullopt;
        const QRegularExpressionMatch size = kSize.match(arguments[i + 2]);
        if (!size.hasMatch()) return std::nullopt;
        shots.push_back(
            {arguments[i + 1], QSize(size.captured(1).toInt(), size.captured(2).toInt())});
    }
    return shots;
}

// Sizes the window for each shot, lets the resize and the pass it sets off settle, saves the
// window as painted, and ends the event loop after the last.
void TakeShots(QWidget& window, std::vector<Shot> shots, std::size_t next = 0) {
    constexpr int kSettleMs = 400;
    if (next == shots.size()) {
        QCoreApplication::quit();
        return;
    }
    window.resize(shots[next].size);
    QTimer::singleShot(kSettleMs, &window, [&window, shots = std::move(shots), next]() mutable {
        const Shot& shot = shots[next];
        if (!window.grab().toImage().save(shot.file))
            std::fprintf(stderr, "belvo-demo: cannot write %s\n", qPrintable(shot.file));
        TakeShots(window, std::move(shots), next + 1);
    });
}

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto shots = belvo::ShotsOf(QCoreApplication::arguments());
    if (!shots) {
        std::fprintf(stderr, "usage: belvo-demo [--screenshot FILE WIDTHxHEIGHT]...\n");
        return 2;
    }
    belvo::QtDesktop desktop("Belvo Demo");
    belvo::Host host(desktop);
    belvo::FormView view(host, desktop);
    belvo::DemoForm demo(host);
    host.Show(demo.Model());
    if (!shots->empty()) {
        view.Flush();
        belvo::TakeShots(*view.WidgetOf(demo.Model()), *shots);
    }
    return app.exec();
}
