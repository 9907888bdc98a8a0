#pragma once

#include <memory>
#include <string>

#include "host/GuestDesktop.h"
#include "host/Host.h"
#include "wizard/CodeAnswers.h"
#include "wizard/FormDescription.h"

namespace belvo {

class CBelvo;
class Form;
struct ResizerCall;

// The developer's form, built from its file on a host of its own and shown through the
// program's desktop, with a CBelvo instance that makes the calls the generated Form_Load,
// Form_Resize and Form_Unload make for the answers. Its settings store lives in memory only and
// goes with the preview; it is over when its window is closed (Unload) or the preview goes.
//
// A control name the form does not have, or a value that is no number, makes no call: the
// generated text would not run on that form either. An MDI child is shown as a window of its
// own, since the preview has no parent to put it in; the MDIForm call has no object then.
class FormPreview {
public:
    // Builds and shows the form; nothing, with `error` set, when the host refuses the form.
    // `outer` must outlive the preview.
    static std::unique_ptr<FormPreview> Show(Desktop& outer, const FormDescription& description,
                                             const CodeAnswers& answers, std::string& error);
    FormPreview(const FormPreview&) = delete;
    FormPreview& operator=(const FormPreview&) = delete;
    // Closes the window if it is open and stops showing the preview's host.
    ~FormPreview();

    Host& GetHost() { return host_; }
    Form& Me() const { return *form_; }
    // The instance; nullptr once the window was closed.
    const CBelvo* Resizer() const { return cbv_.get(); }
    const GuestDesktop& GetDesktop() const { return desktop_; }

private:
    FormPreview(Desktop& outer, const CodeAnswers& answers);
    void Form_Load();
    // The object a call names, on the preview's form; nullptr when the form has none.
    Object* ObjectNamed(const ResizerCall& call, const std::string& fullName) const;

    GuestDesktop desktop_;
    Host host_;
    CodeAnswers answers_;
    Form* form_ = nullptr;
    std::shared_ptr<CBelvo> cbv_;
};

}  // namespace belvo
