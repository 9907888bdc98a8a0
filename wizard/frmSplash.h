#pragma once

namespace belvo {

class Control;
class Form;
class Host;

// The splash form "frmSplash": the program's picture, shown while the wizard window loads, at
// the place and size where the window will open (the window's stored placement, or centred on
// the screen at the window's design size on a first run). Its Form_Load places it.
//
// Making the object adds the form to the host, not loaded. The host owns the form; this object
// must outlive the form's Load event.
class frmSplash {
public:
    explicit frmSplash(Host& host);
    frmSplash(const frmSplash&) = delete;
    frmSplash& operator=(const frmSplash&) = delete;

    Form& Me() const { return form_; }

private:
    void Form_Load();

    Host& host_;
    Form& form_;
    Control& imgBelvo_;
};

}  // namespace belvo
