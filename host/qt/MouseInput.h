#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <optional>

class QMouseEvent;
class QWidget;

namespace belvo {

class Control;
class FormWindow;
class Object;
class ViewInput;

// The mouse on the view's windows. Presses, moves and releases become MouseDown, MouseMove and
// MouseUp of the control under the pointer (or of the form, where no control is), with the
// button, the shift keys and X and Y in twips relative to it; a disabled control gives way to
// its container. While a button is held, the control it went down on gets the moves and the
// release, as the host captures the mouse. A release on the control that the press went down on
// raises Click, for the kinds whose widgets do not click by themselves (labels, images,
// frames, ... and the form).
//
// Drag and drop: pressing on a control whose DragMode is 1, or a Drag call (Drag 1 in MouseDown,
// say), starts dragging it; an outline of its size follows the pointer, and the release raises
// DragDrop on the control under the pointer, with the dragged control as source and X and Y
// relative to the target. A release outside every control drops nothing. While dragging, the
// pointer shows whether a drop would be taken where it is (the control under it handles
// DragDrop) or not, and the mouse raises no other events.
//
// Every mouse event of the application passes here before any widget has it, so that each is
// seen once whichever widget then takes it.
class MouseInput : public QObject {
public:
    explicit MouseInput(ViewInput& input);

    // A Drag call on `control`, with the action the model kept: 1 begins dragging it, 0 cancels
    // the drag, 2 drops it where the pointer is.
    void Drag(Control& control);
    // The outline that follows the pointer, nullptr while nothing is dragged.
    QWidget* DragOutline() const { return outline_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(FormWindow& window, QMouseEvent& event);
    bool HandleDrag(QMouseEvent& event);
    // The control (or form) under a point of the window.
    Object* TargetAt(FormWindow& window, QPoint local) const;
    void Raise(Object& target, const char* event, std::int16_t button, QMouseEvent& mouse,
               FormWindow& window);
    void BeginDrag(Control& source);
    // The control a drop at a point of the screen reaches, or nullptr.
    Control* DropTarget(QPoint global) const;
    void ShowDropPointer();
    void Drop(QPoint global);
    void EndDrag();

    struct Dragging {
        Control* source;
        QPoint grab;  // where on the source the pointer holds it
    };

    ViewInput& input_;
    QPoint pointer_;             // where the pointer was last seen, on the screen
    Object* pressed_ = nullptr;  // what the held button went down on
    std::optional<Dragging> drag_;
    QPointer<QWidget> outline_;
    bool pointerShown_ = false;  // the drag's pointer stands over the application's
};

}  // namespace belvo
