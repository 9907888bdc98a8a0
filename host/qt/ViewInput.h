#pragma once

#include <functional>

class QWidget;

namespace belvo {

class Control;
class Object;
class PixelScale;

// What the widgets and windows of the view need of it to turn the user's input into host events.
class ViewInput {
public:
    virtual ~ViewInput() = default;

    // Runs `change` (a host call on the user's behalf) and then shows what it changed. Does
    // nothing while the view applies the model's own changes, so that a change the model made
    // never comes back to it as the user's.
    virtual void Run(const std::function<void()>& change) = 0;

    // The control that `widget` shows, nullptr for any other widget.
    virtual Control* ControlOf(const QWidget* widget) const = 0;
    // The widget that shows a control or the window that shows a form; nullptr when none does.
    virtual QWidget* WidgetOf(const Object& object) const = 0;
    virtual const PixelScale& Scale() const = 0;

    // Moves the focus to the first control after `control`, in its form's order, that takes it:
    // what a label's mnemonic does.
    virtual void FocusAfter(const Control& control) = 0;

    // The control whose widget is `widget` or holds it, nullptr when none does.
    Control* ControlHolding(const QWidget* widget) const;
};

}  // namespace belvo
