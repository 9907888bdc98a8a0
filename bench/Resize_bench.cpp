// What the resizer costs per control: a full pass over flat and nested forms, RestrictAll and
// Enlarge over a large container, and, as the floor, the same proportional arithmetic as a bare
// loop without the host. At the end it prints how the cost per control grows from 1,000 to
// 10,000 controls (it should not: every step is meant to be linear) and how far a pass lies
// above the floor.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/Metrics.h"
#include "host/ScriptedDesktop.h"
#include "resizer/CBelvo.h"
#include "resizer/HostAccess.h"
#include "resizer/modBelvo.h"

namespace belvo {
namespace {

using namespace modBelvo;

struct Size {
    double width, height;  // inner size, twips
};

// Captured at this size, a form then alternates between the other two, so that both axes change
// at every iteration and every iteration is a real full pass. Each stays within an Integer.
constexpr Size kCaptureSize{12000, 9000};
constexpr Size kPassSizes[] = {{18000, 13000}, {24000, 18000}};

constexpr ControlKind kKinds[] = {ControlKind::TextBox,       ControlKind::Label,
                                  ControlKind::CommandButton, ControlKind::CheckBox,
                                  ControlKind::Image,         ControlKind::Shape};

// One control in ten carries one of these, in turn.
constexpr std::int16_t kWords[] = {gnFIX_LEFT,
                                   gnFIX_RIGHT + gnFIX_HEIGHT,
                                   gnFIX_LEFT + gnFIX_RIGHT,
                                   gnFIX_WIDTH,
                                   gnLARGEST_RESIZE,
                                   gnFIX_TOP + gnFIX_BOTTOM,
                                   gnFIX_WIDTH + gnFIX_RIGHT,
                                   gnKEEP_OLD + gnFIX_BOTTOM + gnFIX_HEIGHT};
constexpr int kRestrictEvery = 10;

enum class Layout { Flat, Nested };

struct Area {
    double left, top, width, height;
};

// A shown form on the scripted desktop whose Resize event runs the pass, as a developer's
// Form_Resize does.
class BenchForm {
public:
    BenchForm() : host_(desktop_), form_(*host_.AddForm("frmBench")) {
        SizeTo(kCaptureSize);
        form_.On("Resize", [this](EventArgs&) {
            if (cbv_) cbv_->Resize();
        });
    }

    // `count` controls spread in a grid over `area` of `container` (nullptr: the form).
    void FillGrid(Object* container, Area area, int count) {
        if (count <= 0) return;
        int columns =
            std::max(1, static_cast<int>(std::ceil(std::sqrt(count * area.width / area.height))));
        int rows = (count + columns - 1) / columns;
        double cellWidth = std::floor(area.width / columns);
        double cellHeight = std::floor(area.height / rows);
        for (int k = 0; k < count; ++k) {
            Add(kKinds[controls_.size() % std::size(kKinds)], container,
                {area.left + cellWidth * (k % columns), area.top + cellHeight * (k / columns),
                 std::floor(cellWidth * 0.8), std::floor(cellHeight * 0.8)});
        }
    }

    Control& Add(ControlKind kind, Object* container, Area place) {
        Control* control = form_.AddControl(
            {kind, "ctl" + std::to_string(controls_.size()), std::nullopt, container, {}});
        (void)control->Call("Move", {place.left, place.top, place.width, place.height});
        controls_.push_back(control);
        return *control;
    }

    void Bind() {
        cbv_ = std::make_unique<CBelvo>(host_);
        cbv_->Form(&form_);
        host_.Show(form_);
    }

    // One control in ten restricted, by its place in the Controls collection.
    void RestrictSome() {
        for (std::size_t k = 0; k < controls_.size(); k += kRestrictEvery)
            cbv_->RestrictCtr(controls_[k], kWords[(k / kRestrictEvery) % std::size(kWords)]);
    }

    // Moving the form sets both sizes at once: one Resize event, one pass.
    void SizeTo(Size size) {
        (void)form_.Call("Move", {0.0, 0.0, size.width + metrics::kFrameWidth,
                                  size.height + metrics::kFrameHeight});
    }

    CBelvo& Cbv() { return *cbv_; }
    Form& Model() { return form_; }
    const std::vector<Control*>& Controls() const { return controls_; }

private:
    ScriptedDesktop desktop_;
    Host host_;
    Form& form_;
    std::unique_ptr<CBelvo> cbv_;
    std::vector<Control*> controls_;
};

// Flat: every control on the form. Nested: a picture box holding a frame holding a picture box,
// each level holding a share of the controls beside the next level.
std::unique_ptr<BenchForm> MakeForm(Layout layout, int count) {
    auto bench = std::make_unique<BenchForm>();
    const Area whole{0, 0, kCaptureSize.width, kCaptureSize.height};
    if (layout == Layout::Flat) {
        bench->FillGrid(nullptr, whole, count);
    } else {
        constexpr ControlKind kContainers[] = {ControlKind::PictureBox, ControlKind::Frame,
                                               ControlKind::PictureBox};
        constexpr int kLevels = std::size(kContainers) + 1;
        const int share = (count - static_cast<int>(std::size(kContainers))) / kLevels;
        int left = count - static_cast<int>(std::size(kContainers));
        Object* holder = nullptr;
        Area room = whole;
        // Each level's own controls fill the left half of its room, its inner container the
        // right half; the innermost level has the whole of its room.
        for (int depth = 0; depth < kLevels; ++depth) {
            const bool innermost = depth == kLevels - 1;
            const double half = innermost ? room.width : std::floor(room.width / 2);
            bench->FillGrid(holder, {0, 0, half, room.height}, innermost ? left : share);
            left -= share;
            if (innermost) break;
            const ControlKind kind = kContainers[depth];
            holder = &bench->Add(kind, holder, {half, 0, room.width - half, room.height});
            const double border = kind == ControlKind::PictureBox ? 2 * metrics::kPictureBorder : 0;
            room = {0, 0, room.width - half - border, room.height - border};
        }
    }
    bench->Bind();
    bench->RestrictSome();
    return bench;
}

void CountPerControl(benchmark::State& state, std::size_t controls) {
    state.counters["per_control"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(controls),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FullPass(benchmark::State& state, Layout layout) {
    auto bench = MakeForm(layout, static_cast<int>(state.range(0)));
    std::size_t turn = 0;
    for (auto _ : state) bench->SizeTo(kPassSizes[turn++ % 2]);
    // Guard against measuring passes that returned early.
    const BelvoState& s = bench->Cbv().State();
    if (s.mtPrevDims.ScaleWidth != kPassSizes[(turn - 1) % 2].width)
        state.SkipWithError("the last size did not reach a full pass");
    CountPerControl(state, s.moCtr.size());
}
BENCHMARK_CAPTURE(FullPass, flat, Layout::Flat)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPass, nested, Layout::Nested)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// A picture box on the form holding `count` controls.
std::unique_ptr<BenchForm> MakeContainer(int count, Control*& box) {
    auto bench = std::make_unique<BenchForm>();
    box = &bench->Add(ControlKind::PictureBox, nullptr,
                      {0, 0, kCaptureSize.width, kCaptureSize.height});
    bench->FillGrid(box,
                    {0, 0, kCaptureSize.width - 2 * metrics::kPictureBorder,
                     kCaptureSize.height - 2 * metrics::kPictureBorder},
                    count);
    bench->Bind();
    return bench;
}

void RestrictAll(benchmark::State& state) {
    Control* box = nullptr;
    auto bench = MakeContainer(static_cast<int>(state.range(0)), box);
    std::size_t turn = 0;
    for (auto _ : state) bench->Cbv().RestrictAll(box, kWords[turn++ % std::size(kWords)]);
    CountPerControl(state, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(RestrictAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Enlarge(benchmark::State& state) {
    Control* box = nullptr;
    auto bench = MakeContainer(static_cast<int>(state.range(0)), box);
    // Two children in turn, so that every call gives the neighbours new words.
    const auto& controls = bench->Controls();
    Control* pair[] = {controls[controls.size() / 3], controls[2 * controls.size() / 3]};
    std::size_t turn = 0;
    for (auto _ : state) bench->Cbv().Enlarge(pair[turn++ % 2]);
    CountPerControl(state, static_cast<std::size_t>(state.range(0)));
}
BENCHMARK(Enlarge)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor: the proportional placements of a flat form's controls computed from their captured
// ratios in a bare loop, with the arithmetic of the pass (a Single product, less one for an
// edge, floored) and nothing of the host.
struct Ratios {
    float left, top, width, height;
};
struct Target {
    std::int32_t left;
    std::int16_t top, width, height;
};

void BareLoop(benchmark::State& state) {
    std::vector<Ratios> records;
    {
        auto bench = MakeForm(Layout::Flat, static_cast<int>(state.range(0)));
        for (const tCtrDims& orig : bench->Cbv().State().mtOrigCtr)
            records.push_back({orig.LeftRatio, orig.TopRatio, orig.WidthRatio, orig.HeightRatio});
    }
    std::vector<Target> targets(records.size());
    auto edge = [](float ratio, std::int16_t size) {
        return std::floor(static_cast<double>(ratio * static_cast<float>(size) - 1.0F));
    };
    auto extent = [](float ratio, std::int16_t size) {
        return std::floor(static_cast<double>(ratio * static_cast<float>(size)));
    };
    std::size_t turn = 0;
    for (auto _ : state) {
        const Size size = kPassSizes[turn++ % 2];
        auto w = static_cast<std::int16_t>(size.width);
        auto h = static_cast<std::int16_t>(size.height);
        benchmark::DoNotOptimize(w);
        benchmark::DoNotOptimize(h);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const Ratios& r = records[i];
            targets[i] = {static_cast<std::int32_t>(edge(r.left, w)),
                          static_cast<std::int16_t>(edge(r.top, h)),
                          static_cast<std::int16_t>(extent(r.width, w)),
                          static_cast<std::int16_t>(extent(r.height, h))};
        }
        benchmark::DoNotOptimize(targets.data());
        benchmark::ClobberMemory();
    }
    CountPerControl(state, records.size());
}
BENCHMARK(BareLoop)->Arg(100)->Arg(1000)->Arg(10000);

// What a pass asks of the host for every control, without the resizer: its visibility read and
// cleared, its type tested, its container's inner size, its Left, a Move, its font size, its
// visibility set back. By id through the typed path (HostAccess), as the resizer reaches the
// host, and by name through the generic access, as the edges (scenarios, tests) do.
struct ById {
    static constexpr Member kVisible = Member::Visible, kLeft = Member::Left,
                            kScaleWidth = Member::ScaleWidth, kScaleHeight = Member::ScaleHeight,
                            kFontSize = Member::FontSize;
    static std::optional<bool> ReadBool(const Object* object, Member property) {
        return hostaccess::ReadBool(object, property);
    }
    static std::optional<double> ReadNumber(const Object* object, Member property) {
        return hostaccess::ReadNumber(object, property);
    }
    template <class Number>
    static bool Write(Object* object, Member property, Number number) {
        return hostaccess::Write(object, property, number);
    }
    static bool IsLine(const Object* control) {
        return hostaccess::IsKind(control, ControlKind::Line);
    }
    static bool Move(Object* control, double left, double top, double width, double height) {
        return hostaccess::MoveTo(control, left, top, width, height);
    }
};
struct ByName {
    static constexpr const char *kVisible = "Visible", *kLeft = "Left", *kScaleWidth = "ScaleWidth",
                                *kScaleHeight = "ScaleHeight", *kFontSize = "FontSize";
    static std::optional<bool> ReadBool(const Object* object, const char* property) {
        auto got = object->Get(property);
        return got ? AsBool(got.value()) : std::nullopt;
    }
    static std::optional<double> ReadNumber(const Object* object, const char* property) {
        auto got = object->Get(property);
        return got ? AsNumber(got.value()) : std::nullopt;
    }
    template <class Number>
    static bool Write(Object* object, const char* property, Number number) {
        return object->Set(property, number).ok();
    }
    static bool IsLine(const Object* control) { return control->IsA("Line"); }
    static bool Move(Object* control, double left, double top, double width, double height) {
        return control->Call("Move", {left, top, width, height}).ok();
    }
};

template <class Key>
void HostAccess(benchmark::State& state) {
    BenchForm bench;
    bench.FillGrid(nullptr, {0, 0, kCaptureSize.width, kCaptureSize.height},
                   static_cast<int>(state.range(0)));
    Form& form = bench.Model();
    double grow = 0;
    for (auto _ : state) {
        grow = grow == 0 ? 15 : 0;
        for (Control* control : form.Controls()) {
            auto visible = Key::ReadBool(control, Key::kVisible);
            Key::Write(control, Key::kVisible, false);
            if (Key::IsLine(control)) continue;
            auto width = Key::ReadNumber(&form, Key::kScaleWidth).value_or(0);
            auto height = Key::ReadNumber(&form, Key::kScaleHeight).value_or(0);
            auto left = Key::ReadNumber(control, Key::kLeft).value_or(0);
            Key::Move(control, left + grow, width / 100, height / 100, 200 + grow);
            Key::Write(control, Key::kFontSize, 8.0);
            if (visible) Key::Write(control, Key::kVisible, *visible);
        }
        benchmark::ClobberMemory();
    }
    CountPerControl(state, form.Controls().size());
}
BENCHMARK(HostAccess<ById>)->Name("HostAccess/by_id")->Arg(1000)->Arg(10000);
BENCHMARK(HostAccess<ByName>)->Name("HostAccess/by_name")->Arg(1000)->Arg(10000);

// The host's memory per text box: the heap that N text boxes placed on a form take, over N
// (mallinfo2: the bytes in use, counted as the allocator hands them out).
void HostMemory(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        ScriptedDesktop desktop;
        Host host(desktop);
        Form& form = *host.AddForm("frmMemory");
        const std::size_t before = mallinfo2().uordblks;
        for (int k = 0; k < count; ++k) {
            Control* text = form.AddControl(
                {ControlKind::TextBox, "txt" + std::to_string(k), std::nullopt, nullptr, {}});
            (void)text->Call("Move", {120.0 * (k % 100), 60.0 * (k / 100), 100.0, 50.0});
        }
        bytes = static_cast<double>(mallinfo2().uordblks - before);
    }
    state.counters["bytes_per_text_box"] = bytes / count;
}
BENCHMARK(HostMemory)->Arg(10000)->Unit(benchmark::kMillisecond);

// Prints the usual table, and collects every cost per control to compare them at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto found = run.counters.find("per_control");
            if (run.error_occurred || run.run_type != Run::RT_Iteration ||
                found == run.counters.end())
                continue;
            perControl_[run.run_name.function_name][std::stol(run.run_name.args)].push_back(
                found->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios(std::ostream& out) const {
        constexpr double kLinear = 1.5;
        constexpr double kFloorFactor = 10;
        out << std::fixed << std::setprecision(2)
            << "\nCost per control (CPU), 10,000 against 1,000 controls (target: within " << kLinear
            << ")\n";
        for (const auto& [family, bySize] : perControl_) {
            auto small = Median(family, 1000);
            auto large = Median(family, 10000);
            if (!small || !large) continue;
            double ratio = *large / *small;
            out << "  " << std::left << std::setw(16) << family << std::right << std::setw(9)
                << *small * 1e9 << " ns " << std::setw(9) << *large * 1e9 << " ns  ratio "
                << std::setw(5) << ratio << (ratio <= kLinear ? "  met" : "  MISSED") << "\n";
        }
        out << "\nFull pass per control against the bare loop per control (target: within "
            << kFloorFactor << "x)\n";
        for (const auto& [family, bySize] : perControl_) {
            if (family.rfind("FullPass", 0) != 0) continue;
            for (const auto& [controls, values] : bySize) {
                auto pass = Median(family, controls);
                auto floor = Median("BareLoop", controls);
                if (!pass || !floor) continue;
                double ratio = *pass / *floor;
                out << "  " << std::left << std::setw(16) << family << std::right << std::setw(6)
                    << controls << std::setw(10) << *pass * 1e9 << " ns / " << std::setw(6)
                    << *floor * 1e9 << " ns = " << std::setw(8) << ratio << "x"
                    << (ratio <= kFloorFactor ? "  met" : "  MISSED") << "\n";
            }
        }
    }

private:
    std::optional<double> Median(const std::string& family, long controls) const {
        auto byFamily = perControl_.find(family);
        if (byFamily == perControl_.end()) return std::nullopt;
        auto bySize = byFamily->second.find(controls);
        if (bySize == byFamily->second.end()) return std::nullopt;
        std::vector<double> values = bySize->second;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    // Seconds per control, by family ("FullPass/flat") and number of controls; one value per
    // repetition.
    std::map<std::string, std::map<long, std::vector<double>>> perControl_;
};

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    belvo::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
