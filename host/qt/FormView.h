#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/HostObserver.h"
#include "host/qt/PixelScale.h"
#include "host/qt/ViewInput.h"

class QMdiArea;
class QWidget;

namespace belvo {

class ControlWidget;
class Form;
class FormWindow;
class Host;
class MouseInput;
class QtDesktop;

// The real desktop's view of a host: one window per form (an MDI child's inside its MDI form), one
// Qt widget per control, at 1440 twips per logical inch (15 twips per pixel at 96 DPI). It is the
// host's observer and follows every change of the model; it turns the user's input into host events
// (see FormWindow and MouseInput, and the control faces for clicks, typing, values and GotFocus).
//
// Changes are gathered and shown together. Those made while the view hands the user's input to
// the model are shown when that call returns, those made elsewhere (a timer, the program's start)
// when control returns to the event loop; never while a handler lets pending events run
// (QtDesktop::LettingEventsRun), so that a handler's work, a resize pass above all, never shows
// half done: the pass's hiding and showing of the form's controls never reaches the screen, and a
// resized window paints once per pass. While the view applies the model's changes, nothing the
// widgets report goes back to the model.
//
// The view gives the whole application the classic look (UseClassicLook) when it is made.
//
// When the last loaded form is unloaded, the view ends the event loop (QCoreApplication::quit):
// the program is over when no form is left (unless EndsProgram(false)).
//
// Make the view before the program adds its forms (forms already loaded are taken as they are);
// the host must outlive it.
class FormView : public HostObserver, private ViewInput {
public:
    FormView(Host& host, const QtDesktop& desktop);
    // For a host on another desktop: `lettingEventsRun` tells, as QtDesktop::LettingEventsRun
    // does, whether a handler is letting pending events run.
    FormView(Host& host, std::function<bool()> lettingEventsRun);
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;
    // Stops following the host; the windows and widgets go.
    ~FormView() override;

    // The window of a form, or the widget of a control; nullptr when the view has none for it
    // (yet: a change is shown at the latest by Flush).
    QWidget* WidgetOf(const Object& object) const override;
    // The outline of a drag under way, nullptr while nothing is dragged.
    QWidget* DragOutline() const;

    // Whether the event loop ends when the host's last loaded form is unloaded (true at first);
    // a guest host's view leaves it running for the program's own host.
    void EndsProgram(bool ends) { endsProgram_ = ends; }

    // Shows now every change the model made that is not shown yet. Call it only where no host
    // handler is running (the view never does otherwise).
    void Flush();

    void Changed(Object& object, Member member) override;
    void ControlAdded(Control& control) override;
    void ControlRemoved(Control& control) override;

private:
    void Run(const std::function<void()>& change) override;
    Control* ControlOf(const QWidget* widget) const override;
    const PixelScale& Scale() const override { return scale_; }
    void FocusAfter(const Control& control) override;

    void Note(Object& object, unsigned aspects);
    void PostFlush();
    void Apply(Object& object, unsigned aspects);
    void ApplyControl(Control& control, unsigned aspects);
    // The window of a form, or the widget of a control, made (showing all of the model) when
    // there is none yet: a container may come later in a round than a control moved into it.
    FormWindow& WindowFor(Form& form);
    // The MDI area an MDI child's window lives in, nullptr for any other form.
    QMdiArea* AreaFor(Form& form);
    ControlWidget* WidgetFor(Control& control);
    // Where the widgets of the controls inside `container` go; nullptr when it has no widget.
    QWidget* ClientOf(Object& container);
    void Destroy(Control& control);
    // Puts the widgets on `container` in the host's stacking order: lightweight controls behind
    // windowed ones, and within each, by ZOrder.
    void Restack(Object& container);

    struct Shown {
        std::unique_ptr<ControlWidget> widget;
        const QWidget* key;  // the widget's address while it lived, for controlOf_
    };

    Host& host_;
    std::function<bool()> lettingEventsRun_;
    PixelScale scale_;
    std::unordered_map<const Form*, std::unique_ptr<FormWindow>> windows_;
    std::unordered_map<const Control*, Shown> widgets_;
    std::unordered_map<const QWidget*, Control*> controlOf_;
    // The changes not shown yet: the objects in the order they first changed, and what changed.
    std::vector<Object*> order_;
    std::unordered_map<Object*, unsigned> pending_;
    // Within a round of Flush: the containers whose contents to restack, the Drag calls to carry
    // out once the model's changes are shown.
    std::vector<Object*> restack_;
    std::vector<Control*> drags_;
    bool applying_ = false;  // the view is applying the model's changes
    bool flushing_ = false;  // inside Flush, which goes on until nothing is left
    int running_ = 0;        // user input being handed to the model, nested calls included
    bool flushPosted_ = false;
    bool hadForms_ = false;
    bool endsProgram_ = true;
    QObject context_;  // receiver of the posted flush and of Qt's signals, gone with the view
    std::unique_ptr<MouseInput> mouse_;
};

}  // namespace belvo
