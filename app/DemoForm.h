#pragma once

#include <memory>

namespace belvo {

class CBelvo;
class Form;
class Host;

// The demo's form, frmDemo, and the code a developer writes for it: Form_Load binds a CBelvo,
// enlarges the code box and keeps the two buttons at their size; Form_Resize calls Resize;
// Form_Unload lets the instance go, which stores the form's place. The status line shows the
// tag of the control under the mouse; Cancel unloads the form.
//
// The form is added to `host` at construction and is loaded and shown by the caller
// (Host::Show). The host must outlive the demo form.
class DemoForm {
public:
    explicit DemoForm(Host& host);
    DemoForm(const DemoForm&) = delete;
    DemoForm& operator=(const DemoForm&) = delete;
    ~DemoForm();

    Form& Model() { return form_; }
    // The form's instance while the form is loaded; nullptr before Load and after Unload.
    CBelvo* Resizer() { return cbv_.get(); }

private:
    void Load();

    Host& host_;
    Form& form_;
    std::unique_ptr<CBelvo> cbv_;
};

}  // namespace belvo
