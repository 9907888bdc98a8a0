/*
 * Replays the calls of the generated Form_Load on a live form, so the resizing can be tried
 * without running the generated text. Show builds the form on the preview's own host, attaches the
 * Load, Resize and Unload handlers, and only then shows it. Form_Load creates the CBelvo instance
 * and makes each call from FormLoadCalls on it. Resize events then go to that instance until
 * Unload drops it, so cbv_ is null before Load and after Unload.
 */
#include "wizard/FormPreview.h"

#include <utility>
#include <vector>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Numbers.h"
#include "resizer/CBelvo.h"
#include "wizard/ControlName.h"
#include "wizard/FormBuilder.h"
#include "wizard/FormLoadCalls.h"

namespace belvo {
namespace {

using Method = ResizerCall::Method;

}  // namespace

FormPreview::FormPreview(Desktop& outer, const CodeAnswers& answers)
    : desktop_(outer), host_(desktop_), answers_(answers) {}

std::unique_ptr<FormPreview> FormPreview::Show(Desktop& outer, const FormDescription& description,
                                               const CodeAnswers& answers, std::string& error) {
    std::unique_ptr<FormPreview> preview(new FormPreview(outer, answers));
    FormDescription shown = description;
    shown.mdiChild = false;
    preview->form_ = BuildForm(preview->host_, shown, error);
    // The early return destroys the preview while form_ is still null, which is why the destructor
    // tests form_ before it touches the form.
    if (preview->form_ == nullptr) return nullptr;
    // The handlers keep this reference, so it has to name the heap object, whose address stays the
    // same when the unique_ptr is returned.
    FormPreview& self = *preview;
    Form& form = *self.form_;
    form.On("Load", [&self](EventArgs&) { self.Form_Load(); });
    // The local shared_ptr keeps the instance alive through Resize even if an Unload in the middle
    // of it resets cbv_.
    form.On("Resize", [&self](EventArgs&) {
        if (const std::shared_ptr<CBelvo> cbv = self.cbv_; cbv && ResizesWithForm(self.answers_))
            cbv->Resize();
    });
    form.On("Unload", [&self](EventArgs&) { self.cbv_.reset(); });
    outer.ShowHost(self.host_);
    self.host_.Show(form);
    return preview;
}

FormPreview::~FormPreview() {
    if (form_ != nullptr) {
        // Unloading comes first, while cbv_ and the other members that the handlers use still
        // exist.
        if (form_->Loaded()) (void)host_.Unload(*form_);
        // A running timer of the developer's form must not outlive its control.
        for (Control* control : form_->Controls())
            if (control->Kind() == ControlKind::Timer) (void)control->Set(Member::Enabled, false);
    }
    desktop_.ForgetHost(host_);
}

Object* FormPreview::ObjectNamed(const ResizerCall& call, const std::string& fullName) const {
    if (call.method == Method::MDIForm) return host_.FormNamed(fullName);
    if (fullName == "Me") return form_;
    return ControlByFullName(*form_, fullName);
}

void FormPreview::Form_Load() {
    cbv_ = std::make_shared<CBelvo>(host_);
    const std::shared_ptr<CBelvo> cbv = cbv_;
    for (const ResizerCall& call : FormLoadCalls(answers_)) {
        // The objects the call is made on: one, or each member of an array entry.
        std::vector<Object*> objects;
        if (call.lastIndex) {
            // For an object "txtItem(" and a lastIndex of 2 this looks up "txtItem(0)",
            // "txtItem(1)" and "txtItem(2)". A missing member gives nullptr, which the loop below
            // skips without stopping the others.
            for (std::int16_t index = 0; index <= *call.lastIndex; ++index)
                objects.push_back(ObjectNamed(call, call.object + std::to_string(index) + ")"));
        } else {
            objects.push_back(ObjectNamed(call, call.object));
        }
        const std::optional<double> value = CallValue(call.value);
        const std::optional<std::int16_t> limit =
            value ? numbers::Rounded<std::int16_t>(*value) : std::nullopt;
        for (Object* object : objects) {
            if (object == nullptr) continue;
            switch (call.method) {
                case Method::MDIForm:
                    cbv->MDIForm(object);
                    break;
                case Method::MeWidth:
                case Method::MeHeight:
                    if (value)
                        (void)object->Set(
                            call.method == Method::MeWidth ? Member::Width : Member::Height,
                            *value);
                    break;
                case Method::Form:
                    cbv->Form(object);
                    break;
                case Method::Enlarge:
                    cbv->Enlarge(object);
                    break;
                case Method::RestrictCtr:
                    cbv->RestrictCtr(object, call.nRestriction);
                    break;
                case Method::RestrictAll:
                    cbv->RestrictAll(object, call.nRestriction);
                    break;
                case Method::MaxFontSize:
                    if (limit) cbv->MaxFontSize(object, *limit);
                    break;
                case Method::RatioMove:
                case Method::RememberForm:
                    break;
            }
        }
        // RatioMove and RememberForm take no object, so they are made once here, whatever the
        // lookup above returned.
        if (call.method == Method::RatioMove)
            cbv->RatioMove(call.rLeft, call.rTop, call.rWidth, call.rHeight);
        if (call.method == Method::RememberForm) cbv->RememberForm(true);
    }
}

}  // namespace belvo
