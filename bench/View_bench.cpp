// One step of a live resize in a real window, from the window's new size to the window painted
// again: a dynamic form (the Qt view, the form's Resize event and a CBelvo pass) against the
// same widgets in a QGridLayout, which Qt lays out itself. Each step changes the window by three
// pixels each way, as a border drag does. At the end it prints the dynamic form's time against
// the layout's.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/Metrics.h"
#include "host/qt/ClassicLook.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "resizer/CBelvo.h"

namespace belvo {
namespace {

constexpr ControlKind kKinds[] = {ControlKind::Label, ControlKind::TextBox,
                                  ControlKind::CommandButton, ControlKind::CheckBox,
                                  ControlKind::OptionButton};

// Controls in a grid of cells this large, each control a little smaller than its cell.
constexpr double kCellWidth = 900;
constexpr double kCellHeight = 330;
constexpr int kStep = 3;  // pixels

int ColumnsFor(int controls) { return static_cast<int>(std::ceil(std::sqrt(controls * 1.0))); }

// The window's inner size in pixels for `controls` controls in their cells, the same for both.
QSize WindowSize(int controls) {
    const int columns = ColumnsFor(controls);
    const double rows = std::ceil(controls / static_cast<double>(columns));
    return {static_cast<int>(columns * kCellWidth / metrics::kTwipsPerPixel),
            static_cast<int>(rows * kCellHeight / metrics::kTwipsPerPixel)};
}

// A shown dynamic form of `controls` controls, bound to a CBelvo in its Load event.
class DynamicForm {
public:
    explicit DynamicForm(int controls)
        : desktop_("Belvo View Bench"), host_(desktop_), view_(host_, desktop_) {
        Form& form = *host_.AddForm("frmBench");
        const int columns = ColumnsFor(controls);
        for (int i = 0; i < controls; ++i) {
            Control* control = form.AddControl({kKinds[i % std::size(kKinds)],
                                                "ctl" + std::to_string(i),
                                                std::nullopt,
                                                nullptr,
                                                {}});
            (void)control->Call("Move",
                                {(i % columns) * kCellWidth + 60, (i / columns) * kCellHeight + 30,
                                 kCellWidth - 120, kCellHeight - 60});
            (void)control->Set("Caption", "Control " + std::to_string(i));
            // The colour the host gives labels and buttons on a form of its own.
            if (control->Kind() != ControlKind::TextBox)
                (void)control->Set("BackColor", metrics::kButtonFaceColour);
        }
        const double rows = std::ceil(controls / static_cast<double>(columns));
        (void)form.Call("Move", {0.0, 0.0, columns * kCellWidth + metrics::kFrameWidth,
                                 rows * kCellHeight + metrics::kFrameHeight});
        form.On("Load", [this, &form](EventArgs&) {
            cbv_ = std::make_unique<CBelvo>(host_);
            cbv_->Form(&form);
            // Every step may go below the size the form was made at.
            cbv_->MinWidth(0.5);
            cbv_->MinHeight(0.5);
        });
        form.On("Resize", [this](EventArgs&) {
            if (cbv_) cbv_->Resize();
        });
        host_.Show(form);
        view_.Flush();
        window_ = view_.WidgetOf(form);
        QCoreApplication::processEvents();
    }
    ~DynamicForm() { cbv_.reset(); }

    QWidget& Window() { return *window_; }
    // The resize as the window system makes it (offscreen, its resize event comes at once); the
    // view turns updates off until the pass's outcome is shown.
    void Resize(QSize size) { window_->resize(size); }

private:
    QtDesktop desktop_;
    Host host_;
    FormView view_;
    std::unique_ptr<CBelvo> cbv_;
    QWidget* window_ = nullptr;
};

// The same widgets, in the same grid, laid out by Qt.
class GridForm {
public:
    explicit GridForm(int controls) {
        // The host's font, as the dynamic form's controls have it.
        QFont font;
        font.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans"});
        font.setPointSizeF(8.25);
        window_.setFont(font);
        auto* grid = new QGridLayout(&window_);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
        const int columns = ColumnsFor(controls);
        for (int i = 0; i < controls; ++i) {
            const QString caption = QStringLiteral("Control %1").arg(i);
            QWidget* widget = nullptr;
            switch (kKinds[i % std::size(kKinds)]) {
                case ControlKind::Label:
                    widget = new QLabel(caption);
                    break;
                case ControlKind::TextBox:
                    widget = new QLineEdit;
                    break;
                case ControlKind::CommandButton:
                    widget = new QPushButton(caption);
                    break;
                case ControlKind::CheckBox:
                    widget = new QCheckBox(caption);
                    break;
                default:
                    widget = new QRadioButton(caption);
                    break;
            }
            // Free to shrink below what the widget would like, as the dynamic form's controls
            // are: otherwise the widgets' minimum sizes, not the window, set the grid's size.
            widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            grid->addWidget(widget, i / columns, i % columns);
        }
        window_.resize(WindowSize(controls));
        window_.show();
        QCoreApplication::processEvents();
    }

    QWidget& Window() { return window_; }
    // Updates off while the layout moves the widgets, as the dynamic form has them.
    void Resize(QSize size) {
        window_.setUpdatesEnabled(false);
        window_.resize(size);
        window_.setUpdatesEnabled(true);
    }

private:
    QWidget window_;
};

// The resize, the paint that the window system then asks for, and whatever else the resize left
// pending (the paint it requested finds nothing left to paint). The step fails where a window did
// not take the sizes it was given.
template <class Shown>
void Step(benchmark::State& state) {
    const auto controls = static_cast<int>(state.range(0));
    Shown form(controls);
    const QSize sizes[] = {WindowSize(controls) + QSize(kStep, kStep), WindowSize(controls)};
    // Both start at the same size: the one their cells make, whatever they were shown at.
    form.Resize(sizes[1]);
    QCoreApplication::processEvents();
    if (form.Window().size() != sizes[1]) state.SkipWithError("the window has another size");
    std::size_t turn = 0;
    for (auto _ : state) {
        form.Resize(sizes[turn++ % 2]);
        form.Window().repaint();
        QCoreApplication::processEvents();
    }
    if (form.Window().size() != sizes[turn % 2 == 0 ? 1 : 0])
        state.SkipWithError("the window did not take the step's size");
}

void DynamicFormStep(benchmark::State& state) { Step<DynamicForm>(state); }
void GridLayoutStep(benchmark::State& state) { Step<GridForm>(state); }

BENCHMARK(DynamicFormStep)->Arg(150)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GridLayoutStep)->Arg(150)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, and the dynamic form's step against the grid layout's at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration &&
                !run.run_name.args.empty())
                seconds_[run.run_name.function_name][std::stol(run.run_name.args)].push_back(
                    run.GetAdjustedRealTime() / 1e3);
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(std::ostream& out) const {
        constexpr double kTargetAt150 = 2e-3;
        out << std::fixed << std::setprecision(3)
            << "\nResize step, dynamic form against grid layout (targets: 150 controls within "
            << kTargetAt150 * 1e3 << " ms; ratio at most 1)\n";
        for (long controls : {150L, 1000L}) {
            auto dynamic = Least("DynamicFormStep", controls);
            auto grid = Least("GridLayoutStep", controls);
            if (!dynamic || !grid) continue;
            const double ratio = *dynamic / *grid;
            out << "  " << std::setw(5) << controls << " controls: " << std::setw(8)
                << *dynamic * 1e3 << " ms against " << std::setw(8) << *grid * 1e3 << " ms, ratio "
                << std::setw(5) << ratio << (ratio <= 1 ? "  met" : "  MISSED");
            if (controls == 150)
                out << (*dynamic <= kTargetAt150 ? ", within 2 ms" : ", OVER 2 ms");
            out << "\n";
        }
    }

private:
    // The least of the repetitions: what other work on the machine disturbed least.
    std::optional<double> Least(const std::string& family, long controls) const {
        auto byFamily = seconds_.find(family);
        if (byFamily == seconds_.end()) return std::nullopt;
        auto bySize = byFamily->second.find(controls);
        if (bySize == byFamily->second.end()) return std::nullopt;
        return *std::min_element(bySize->second.begin(), bySize->second.end());
    }

    // Seconds per step, by benchmark and number of controls; one value per repetition.
    std::map<std::string, std::map<long, std::vector<double>>> seconds_;
};

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The resizer's termination writes the settings store; this run's goes nowhere lasting.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // The view keeps a window within its screen, and the 1,000-control form (1,920 x 704 pixels)
    // is larger than the offscreen platform's default screen of 800 x 600: offscreen runs get a
    // screen that holds both windows at their full size.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile screens(config.filePath("offscreen.json"));
        if (!screens.open(QIODevice::WriteOnly) ||
            screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 3840,)"
                          R"( "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96}]})") < 0)
            return 1;
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    QApplication app(argc, argv);
    // The view gives the whole application the host's classic look when it starts; the grid is
    // painted in the same look from the first run on, whichever benchmark runs first.
    belvo::UseClassicLook();
    belvo::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
