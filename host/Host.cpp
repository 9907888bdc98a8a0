/*
 * Forms are created once into the owning list, while a second list of plain pointers holds those
 * now loaded. Load and Unload move a form in and out of that second list, with its events raised
 * along the way.
 */
#include "host/Host.h"

#include <algorithm>

namespace belvo {

Host::Host(Desktop& desktop) : desktop_(desktop), screen_(desktop) {}

Host::~Host() = default;

Form* Host::Create(std::string name, bool mdi) {
    if (name.empty() || FormNamed(name) != nullptr) return nullptr;
    forms_.push_back(std::make_unique<Form>(*this, std::move(name), mdi));
    return forms_.back().get();
}

Form* Host::AddForm(std::string name) { return Create(std::move(name), false); }

Form* Host::AddMDIForm(std::string name) {
    if (mdiForm_ != nullptr) return nullptr;
    // A refused name leaves this null, so a later call can still succeed.
    mdiForm_ = Create(std::move(name), true);
    return mdiForm_;
}

Form* Host::FormNamed(std::string_view name) const {
    for (const auto& form : forms_)
        if (form->Name() == name) return form.get();
    return nullptr;
}

void Host::Load(Form& form) {
    if (form.Loaded()) return;
    // Marked before the event, so a Load handler that shows its own form does not raise Load
    // again.
    form.MarkLoaded(true);
    loaded_.push_back(&form);
    form.Raise("Load");
}

void Host::Show(Form& form) {
    Load(form);
    // The Load handler may have unloaded the form, which then stays hidden.
    if (form.Loaded()) (void)form.Set(Member::Visible, true);
}

bool Host::Unload(Form& form) {
    if (!form.Loaded()) return true;
    EventArgs args;
    form.Raise("Unload", args);
    if (args.cancel) return false;
    (void)form.Set(Member::Visible, false);
    form.MarkLoaded(false);
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), &form), loaded_.end());
    return true;
}

}  // namespace belvo
