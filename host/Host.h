#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Desktop.h"
#include "host/Form.h"
#include "host/HostObserver.h"
#include "host/Screen.h"

namespace belvo {

// The form host of one program: its forms, its one MDI form, the Screen, and the desktop that
// serves them. The host owns its forms; the desktop must outlive the host.
//
// Form lifetime: Load runs the form's Load event once and shows nothing; Show loads it first if
// needed and makes it visible, which raises Resize; Unload runs the Unload event, which can
// cancel it, then hides the form and takes it out of Forms(). An unloaded form stays allocated
// until the host goes, so references to it never dangle; the program is over when Forms() is
// empty.
class Host {
public:
    explicit Host(Desktop& desktop);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    Desktop& GetDesktop() const { return desktop_; }
    // The one follower of the model's changes (a view), or nullptr; not owned.
    void SetObserver(HostObserver* observer) { observer_ = observer; }
    HostObserver* Observer() const { return observer_; }
    Screen& GetScreen() { return screen_; }

    // A new form, not loaded. nullptr when a form of that name exists, or, for AddMDIForm, when
    // the program already has its MDI form.
    Form* AddForm(std::string name);
    Form* AddMDIForm(std::string name);
    Form* FormNamed(std::string_view name) const;
    Form* MDIParent() const { return mdiForm_; }

    void Load(Form& form);
    void Show(Form& form);
    // False when the form's Unload handler cancelled.
    bool Unload(Form& form);

    // The loaded forms, in the order they were loaded.
    const std::vector<Form*>& Forms() const { return loaded_; }

private:
    Form* Create(std::string name, bool mdi);

    Desktop& desktop_;
    Screen screen_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<Form*> loaded_;
    Form* mdiForm_ = nullptr;
    HostObserver* observer_ = nullptr;
};

}  // namespace belvo
