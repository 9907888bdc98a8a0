// The Belvo Wizard's two measures, each against its plain-Qt counterpart in the same run:
//
// - Start-up, from process start to the wizard window shown and painted (the splash first, as
//   belvo-wizard starts), against a minimal Qt program that shows one window with a label and
//   a button; both are this program, started again with --start-wizard or --start-minimal, so
//   that they are built with the same flags. Goal: within 150 ms and within 1.2 times the
//   minimal program.
// - One step of a live resize of the wizard window (its view, the window's Resize event and the
//   CBelvo pass over every control of the eleven panels, the paint), against the same widgets in
//   a QGridLayout. Goal: no slower.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; each start-up has a fresh settings
// store, so every one is a first run.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/LiveResize.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/PaintNow.h"
#include "host/qt/QtDesktop.h"
#include "wizard/modMain.h"

namespace belvo {
namespace {

constexpr int kStartUpRuns = 15;  // of each program, interleaved

// Ends the process as soon as `window` has been painted once: what follows the first paint is
// not start-up.
class ExitWhenPainted : public QObject {
public:
    explicit ExitWhenPainted(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { _exit(0); });
        return false;
    }
};

int StartWizard(int argc, char** argv) {
    QApplication app(argc, argv);
    QtDesktop desktop("Belvo Wizard");
    Host host(desktop);
    FormView view(host, desktop);
    Program program = Main(host, [&] { PaintNow(view, *host.FormNamed("frmSplash")); });
    view.Flush();
    ExitWhenPainted painted(*view.WidgetOf(program.wizard->Me()));
    return app.exec();
}

int StartMinimal(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Belvo Wizard")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.show();
    ExitWhenPainted painted(window);
    return app.exec();
}

// The wizard as belvo-wizard starts it, its window shown.
class Wizard {
public:
    Wizard() : desktop_("Belvo Wizard"), host_(desktop_), view_(host_, desktop_) {
        program_ = Main(host_);
        view_.Flush();
        QCoreApplication::processEvents();
    }
    ~Wizard() { host_.Unload(program_.wizard->Me()); }

    QWidget& Window() { return *view_.WidgetOf(program_.wizard->Me()); }
    Form& Model() { return program_.wizard->Me(); }
    FormView& View() { return view_; }

private:
    QtDesktop desktop_;
    Host host_;
    FormView view_;
    Program program_;
};

// A widget of the kind Qt would use for the control, with its caption; nullptr for what shows
// nothing of its own (timers, the common dialog).
QWidget* Counterpart(Control& control) {
    const QString caption = QString::fromStdString(control.Caption());
    switch (control.Kind()) {
        case ControlKind::Label:
            return new QLabel(caption);
        case ControlKind::TextBox:
            return new QLineEdit;
        case ControlKind::CommandButton:
            return new QPushButton(caption);
        case ControlKind::CheckBox:
            return new QCheckBox(caption);
        case ControlKind::OptionButton:
            return new QRadioButton(caption);
        case ControlKind::ListBox:
            return new QListWidget;
        case ControlKind::Frame:
            return new QGroupBox(caption);
        case ControlKind::VScrollBar:
            return new QScrollBar(Qt::Vertical);
        case ControlKind::PictureBox:
        case ControlKind::Image:
        case ControlKind::Line:
            return new QFrame;
        default:
            return nullptr;
    }
}

// The wizard's widgets, one for each of its controls and shown as the wizard shows it now, in
// a grid that Qt lays out itself, at the wizard window's size.
class GridWizard {
public:
    GridWizard() {
        Wizard wizard;
        auto* grid = new QGridLayout(&window_);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        const auto& controls = wizard.Model().Controls();
        const int columns = static_cast<int>(std::ceil(std::sqrt(controls.size() * 1.0)));
        int cell = 0;
        for (Control* control : controls) {
            QWidget* widget = Counterpart(*control);
            if (widget == nullptr) continue;
            QWidget* shown = wizard.View().WidgetOf(*control);
            widget->setVisible(shown != nullptr && shown->isVisibleTo(&wizard.Window()));
            grid->addWidget(widget, cell / columns, cell % columns);
            ++cell;
        }
        window_.resize(wizard.Window().size());
        window_.show();
        QCoreApplication::processEvents();
    }

    QWidget& Window() { return window_; }

private:
    QWidget window_;
};

void WizardResizeStep(benchmark::State& state) {
    Wizard wizard;
    DragSteps(state, wizard.Window());
}

void GridLayoutStep(benchmark::State& state) {
    GridWizard grid;
    DragSteps(state, grid.Window());
}

BENCHMARK(WizardResizeStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GridLayoutStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// Collects the least time of each step benchmark's repetitions: what other work on the machine
// disturbed least.
class LeastReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double ms = run.GetAdjustedRealTime();
            double& least = run.run_name.function_name == "WizardResizeStep" ? wizard_ : grid_;
            least = least == 0 ? ms : std::min(least, ms);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Print(std::ostream& out) const {
        if (wizard_ == 0 || grid_ == 0) return;
        const double ratio = wizard_ / grid_;
        out << std::fixed << std::setprecision(3)
            << "\nResize step, wizard window against the same widgets in a grid layout (goal: no "
               "slower)\n  "
            << wizard_ << " ms against " << grid_ << " ms, ratio " << std::setprecision(2) << ratio
            << (ratio <= 1 ? "  met" : "  MISSED") << "\n";
    }

private:
    double wizard_ = 0;
    double grid_ = 0;
};

// Milliseconds from starting this program again with `mode` to its end, which comes right after
// its first paint; nothing when it could not be started or did not end well.
std::optional<double> StartUpMs(const char* mode) {
    char self[] = "/proc/self/exe";
    std::string argument = mode;
    char* arguments[] = {self, argument.data(), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, arguments, environ) != 0) return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int CompareStartUps(std::ostream& out) {
    constexpr double kGoalMs = 150;
    constexpr double kGoalRatio = 1.2;
    std::vector<double> wizard, minimal;
    for (int run = 0; run < kStartUpRuns; ++run) {
        // A fresh store for each: every start is a first run.
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const auto w = StartUpMs("--start-wizard");
        const auto m = StartUpMs("--start-minimal");
        if (!w || !m) {
            out << "start-up: a program did not start, paint and end\n";
            return 1;
        }
        wizard.push_back(*w);
        minimal.push_back(*m);
    }
    const double w = Median(wizard), m = Median(minimal);
    out << std::fixed << std::setprecision(1) << "\nStart-up to the window painted, median of "
        << kStartUpRuns << " (goals: within " << kGoalMs << " ms and " << kGoalRatio
        << " times the minimal program)\n  wizard " << w << " ms"
        << (w <= kGoalMs ? "  met" : "  MISSED") << "; minimal Qt program " << m << " ms; ratio "
        << std::setprecision(2) << w / m << (w / m <= kGoalRatio ? "  met" : "  MISSED") << "\n";
    return 0;
}

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string_view(argv[1]) == "--start-wizard")
        return belvo::StartWizard(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--start-minimal")
        return belvo::StartMinimal(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    int status = 0;
    {
        QApplication app(argc, argv);
        belvo::LeastReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.Print(std::cout);
    }
    status = belvo::CompareStartUps(std::cout);
    benchmark::Shutdown();
    return status;
}
