// Drives CBelvo with whatever a program can do to it and to its form, in any order: a random form
// (every kind of control, type names the host knows only by name, nesting, control arrays,
// controls parked far off the form, huge and negative places, properties that fail), then random
// calls of every member of the class, random changes of the form by the program, and events
// queued to arrive while a pass lets pending events run. Misuse prompts get the scripted
// desktop's answer, No. After every step the instance's per-control arrays must agree and no pass
// may be left running; the sanitizers check the rest.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "resizer/CBelvo.h"

namespace belvo {
namespace {

constexpr int kMaxControls = 40;
constexpr int kMaxSteps = 80;
constexpr int kMaxQueued = 6;
// Queued events may queue more, but only this deep, so that every input ends.
constexpr int kMaxDepth = 2;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

constexpr ControlKind kKinds[] = {
    ControlKind::CheckBox,     ControlKind::OptionButton,  ControlKind::TextBox,
    ControlKind::Label,        ControlKind::CommandButton, ControlKind::ListBox,
    ControlKind::Image,        ControlKind::Frame,         ControlKind::PictureBox,
    ControlKind::Line,         ControlKind::Shape,         ControlKind::Timer,
    ControlKind::CommonDialog, ControlKind::VScrollBar,    ControlKind::SSTab,
    ControlKind::Other};
// Type names of controls the host knows only by name; some are names of kinds it does know.
constexpr const char* kTypeNames[] = {"StatusBar",  "DBList",  "DBCombo",    "RichTextBox",
                                      "TabStrip",   "Toolbar", "MSFlexGrid", "SSTab",
                                      "PictureBox", "Frame",   "Line",       ""};
// Few names, so that arrays and clashes are common.
constexpr const char* kNames[] = {"ctlA", "ctlB",        "ctlC",
                                  "picA", "chkBVMemory", "chkBVAutoFontSize"};
constexpr const char* kProperties[] = {"Left",     "Top",          "Width",
                                       "Height",   "Move",         "Name",
                                       "Index",    "Container",    "FontSize",
                                       "Visible",  "ScaleWidth",   "ScaleHeight",
                                       "X1",       "Y1",           "X2",
                                       "Y2",       "MousePointer", "WindowState",
                                       "MDIChild", "ZOrder",       "AutoShowChildren",
                                       "Value",    "BorderStyle"};
constexpr double kPlaces[] = {0,      1,      -1,    120,   999,    -1000,  -1001,
                              -75000, -74000, 32767, 32768, -32768, -32769, 65535,
                              1e6,    -1e6,   1e12,  kNaN,  kInf,   -kInf};
constexpr float kFactors[] = {0,      -0.0F, 0.5F,  1,     9.99F, 10,     10.0001F, 11,
                              1e-45F, -3,    1e30F, kNaNF, kInfF, -kInfF, 32767,    32768};
constexpr double kRatios[] = {-1, 0, 0.25, 0.5, 1, 1.5, 2, 3, -7, 1e9, kNaN, kInf};
constexpr std::int16_t kWords[] = {0,  1,  2,  4,   8,   15,  16, 32, 36,        51,
                                   54, 64, 66, 127, 128, 255, -1, -5, INT16_MIN, INT16_MAX};

enum class Op {
    Resize,
    ResizeTarget,
    RestrictCtr,
    RestrictAll,
    Enlarge,
    ResetRestricted,
    ResetDimensions,
    AddedNew,
    AddedTarget,
    Moved,
    MinWidth,
    MinHeight,
    Shrink,
    MaxFontSize,
    RememberForm,
    ChkRememberForm,
    RatioMove,
    CenterForm,
    FormAgain,
    MDIForm,
    FormSize,
    WindowState,
    Visible,
    ControlMove,
    LineEnds,
    Container,
    Remove,
    Fail,
    ClearFailures,
    Queue,
    Renew,  // last: a new instance, at the top level only
};

class Session {
public:
    explicit Session(FuzzedDataProvider& in)
        : in_(in),
          host_(desktop_),
          form_(*host_.AddForm("Form1")),
          other_(*host_.AddForm("Form2")) {}

    void Run() {
        BuildForm();
        Check("binding");
        for (int step = 0; step < kMaxSteps && in_.remaining_bytes() > 0; ++step) {
            Step(0);
            Check("a step");
        }
        // Releasing the instance writes the form's settings; nothing may be left behind.
        cbv_.reset();
    }

private:
    void BuildForm() {
        if (in_.ConsumeBool()) {
            parent_ = host_.AddMDIForm("MDIMain");
            (void)form_.Set("MDIChild", in_.ConsumeBool());
            (void)parent_->Set("Width", Place());
            (void)parent_->Set("Height", Place());
        }
        (void)form_.Set("BorderStyle", static_cast<double>(in_.ConsumeIntegralInRange(0, 2)));
        if (in_.ConsumeBool()) (void)form_.Set("ScaleMode", 3.0);
        (void)form_.Set("Width", Place());
        (void)form_.Set("Height", Place());
        form_.On("Resize", [this](EventArgs&) {
            if (cbv_) cbv_->Resize();
        });
        other_.AddControl({ControlKind::TextBox, "ctlA", std::nullopt, nullptr, {}});
        int count = in_.ConsumeIntegralInRange(0, kMaxControls);
        for (int k = 0; k < count; ++k) AddControl();
        int failures = in_.ConsumeIntegralInRange(0, 4);
        for (int k = 0; k < failures; ++k) Fail();
        cbv_ = std::make_unique<CBelvo>(host_);
        if (parent_ != nullptr && in_.ConsumeBool()) cbv_->MDIForm(parent_);
        if (in_.ConsumeBool()) host_.Show(form_);
        cbv_->Form(&form_);
        if (in_.ConsumeBool()) host_.Show(form_);
    }

    // A coordinate: mostly an ordinary twip value, sometimes one the host or the class must
    // survive, sometimes a control parked 75000 twips off the form.
    double Place() {
        switch (in_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                return in_.PickValueInArray(kPlaces);
            case 1:
                return -75000.0 + in_.ConsumeIntegralInRange(0, 20000);
            default:
                return in_.ConsumeIntegralInRange(-500, 20000);
        }
    }

    Control* AddControl() {
        ControlSpec spec;
        spec.kind = in_.PickValueInArray(kKinds);
        spec.name = in_.PickValueInArray(kNames);
        if (in_.ConsumeBool()) spec.index = in_.ConsumeIntegralInRange<std::int16_t>(-2, 5);
        if (spec.kind == ControlKind::Other) spec.typeName = in_.PickValueInArray(kTypeNames);
        std::vector<Control*> containers;
        for (Control* control : form_.Controls())
            if (IsContainerKind(control->Kind())) containers.push_back(control);
        if (!containers.empty() && in_.ConsumeBool())
            spec.container =
                containers[in_.ConsumeIntegralInRange<std::size_t>(0, containers.size() - 1)];
        Control* control = form_.AddControl(spec);
        if (control == nullptr) return nullptr;
        made_.push_back(control);
        if (spec.kind == ControlKind::Line)
            SetLineEnds(*control);
        else
            (void)control->Call("Move", {Place(), Place(), Place(), Place()});
        if (in_.ConsumeBool()) (void)control->Set("FontSize", in_.PickValueInArray(kPlaces));
        return control;
    }

    void SetLineEnds(Control& line) {
        for (const char* end : {"X1", "Y1", "X2", "Y2"}) (void)line.Set(end, Place());
    }

    // The user drags a border or the program sizes the form: its Resize event runs at once.
    void ResizeForm() {
        switch (in_.ConsumeIntegralInRange(0, 2)) {
            case 0:
                (void)form_.Set("Width", Place());
                return;
            case 1:
                (void)form_.Set("Height", Place());
                return;
            default:
                (void)form_.Call("Move", {Place(), Place(), Place(), Place()});
                return;
        }
    }

    Control* MadeControl() {
        if (made_.empty()) return nullptr;
        return made_[in_.ConsumeIntegralInRange<std::size_t>(0, made_.size() - 1)];
    }

    // Anything a program might pass where the class expects a control or its form.
    Object* Target() {
        switch (in_.ConsumeIntegralInRange(0, 9)) {
            case 0:
                return &form_;
            case 1:
                return nullptr;
            case 2:
                return form_.Array(in_.PickValueInArray(kNames));
            case 3:
                return parent_;
            case 4:
                return &host_.GetScreen();
            case 5:
                return &other_;
            case 6:
                return other_.Controls().empty() ? nullptr : other_.Controls().front();
            default:
                return MadeControl();  // live or removed
        }
    }

    Object* FailingObject() {
        switch (in_.ConsumeIntegralInRange(0, 4)) {
            case 0:
                return &form_;
            case 1:
                return parent_;
            case 2:
                return &host_.GetScreen();
            default:
                return MadeControl();
        }
    }

    void Fail() {
        Object* object = FailingObject();
        if (object == nullptr) return;
        std::string property = in_.PickValueInArray(kProperties);
        object->FailProperty(std::move(property), in_.ConsumeBool() ? HostError::NoSuchProperty
                                                                    : HostError::ObjectNotSet);
    }

    std::optional<double> MaybeRatio() {
        if (in_.ConsumeBool()) return std::nullopt;
        return in_.PickValueInArray(kRatios);
    }

    std::optional<bool> MaybeFlag() {
        if (in_.ConsumeBool()) return std::nullopt;
        return in_.ConsumeBool();
    }

    void Step(int depth) {
        const int last = static_cast<int>(depth == 0 ? Op::Renew : Op::Queue);
        auto op = static_cast<Op>(in_.ConsumeIntegralInRange(0, last));
        if (!cbv_) return;  // an event delivered while the instance is being released
        CBelvo& cbv = *cbv_;
        switch (op) {
            case Op::Resize:
                cbv.Resize();
                return;
            case Op::ResizeTarget:
                cbv.Resize(Target());
                return;
            case Op::RestrictCtr:
                cbv.RestrictCtr(Target(), in_.PickValueInArray(kWords));
                return;
            case Op::RestrictAll:
                cbv.RestrictAll(Target(), in_.PickValueInArray(kWords));
                return;
            case Op::Enlarge:
                cbv.Enlarge(Target());
                return;
            case Op::ResetRestricted:
                cbv.ResetRestrictedControls();
                return;
            case Op::ResetDimensions:
                cbv.ResetDimensions();
                return;
            case Op::AddedNew:
                if (Control* control = AddControl()) cbv.Added(control);
                return;
            case Op::AddedTarget:
                cbv.Added(Target());
                return;
            case Op::Moved:
                if (Control* control = MadeControl(); control != nullptr && in_.ConsumeBool())
                    (void)control->Call("Move", {Place(), Place(), Place(), Place()});
                cbv.Moved(Target());
                return;
            case Op::MinWidth:
                if (in_.ConsumeBool())
                    cbv.MinWidth(in_.PickValueInArray(kFactors));
                else
                    cbv.MinWidth();
                return;
            case Op::MinHeight:
                if (in_.ConsumeBool())
                    cbv.MinHeight(in_.PickValueInArray(kFactors));
                else
                    cbv.MinHeight();
                return;
            case Op::Shrink:
                cbv.ShrinkFixedControls(!cbv.ShrinkFixedControls());
                return;
            case Op::MaxFontSize:
                if (in_.ConsumeBool())
                    cbv.MaxFontSize(Target(), in_.PickValueInArray(kWords));
                else
                    cbv.MaxFontSize(Target());
                return;
            case Op::RememberForm:
                cbv.RememberForm(!cbv.RememberForm());
                return;
            case Op::ChkRememberForm:
                cbv.ChkRememberForm(Target());
                return;
            case Op::RatioMove:
                cbv.RatioMove(static_cast<float>(in_.PickValueInArray(kRatios)), MaybeRatio(),
                              MaybeRatio(), MaybeRatio(), MaybeFlag());
                return;
            case Op::CenterForm:
                cbv.CenterForm(MaybeFlag());
                return;
            case Op::FormAgain:
                cbv.Form(in_.PickValueInArray<Object*>({&form_, &other_, parent_, Target()}));
                return;
            case Op::MDIForm:
                cbv.MDIForm(Target());
                return;
            case Op::FormSize:
                ResizeForm();
                return;
            case Op::WindowState:
                (void)form_.Set("WindowState",
                                static_cast<double>(in_.ConsumeIntegralInRange(0, 3)));
                return;
            case Op::Visible:
                if (in_.ConsumeBool())
                    host_.Show(form_);
                else
                    (void)form_.Set("Visible", false);
                return;
            case Op::ControlMove:
                if (Control* control = MadeControl())
                    (void)control->Call("Move", {Place(), Place(), Place(), Place()});
                return;
            case Op::LineEnds:
                if (Control* control = MadeControl()) SetLineEnds(*control);
                return;
            case Op::Container:
                if (Control* control = MadeControl()) (void)control->Set("Container", Target());
                return;
            case Op::Remove:
                if (Control* control = MadeControl()) form_.RemoveControl(*control);
                return;
            case Op::Fail:
                Fail();
                return;
            case Op::ClearFailures:
                if (Object* object = FailingObject()) object->ClearFailures();
                return;
            case Op::Queue: {
                // Events that the next pass's pumping delivers, in the middle of the pass.
                if (depth >= kMaxDepth) return;
                int events = in_.ConsumeIntegralInRange(1, kMaxQueued);
                for (int k = 0; k < events; ++k)
                    desktop_.Queue([this, depth] {
                        if (in_.ConsumeBool())
                            ResizeForm();
                        else
                            Step(depth + 1);
                    });
                return;
            }
            case Op::Renew:
                cbv_ = std::make_unique<CBelvo>(host_);
                cbv_->Form(&form_);
                return;
        }
    }

    // Between steps: the per-control arrays cover the same controls, and no pass is running.
    void Check(const char* after) {
        const BelvoState& s = cbv_->State();
        const std::size_t n = s.moCtr.size();
        const bool sized = n == static_cast<std::size_t>(std::max(s.mnLastCtr + 1, 0)) ||
                           (n == 0 && s.mnLastCtr == 0);  // never captured
        const bool same = s.mtOrigCtr.size() == n && s.mtNewCtr.size() == n &&
                          s.mtCtrFont.size() == n && s.mbPlaced.size() == n;
        if (sized && same && !s.bInResize && !s.bResizeAgain) return;
        std::fprintf(stderr,
                     "after %s: moCtr %zu, mtOrigCtr %zu, mtNewCtr %zu, mtCtrFont %zu, mbPlaced "
                     "%zu, mnLastCtr %d, bInResize %d, bResizeAgain %d\n",
                     after, n, s.mtOrigCtr.size(), s.mtNewCtr.size(), s.mtCtrFont.size(),
                     s.mbPlaced.size(), s.mnLastCtr, s.bInResize, s.bResizeAgain);
        std::abort();
    }

    FuzzedDataProvider& in_;
    ScriptedDesktop desktop_;
    Host host_;
    Form& form_;
    Form& other_;  // a form the instance is not bound to, with a control of the same name
    Form* parent_ = nullptr;
    std::vector<Control*> made_;   // every control created, removed ones too
    std::unique_ptr<CBelvo> cbv_;  // last, so that it goes before the host it refers to
};

}  // namespace
}  // namespace belvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    belvo::Session(in).Run();
    return 0;
}
