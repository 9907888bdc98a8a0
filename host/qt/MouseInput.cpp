/*
 * Watches the mouse events of the application's form windows and raises the host's MouseDown,
 * MouseMove, MouseUp, Click and DragDrop for them. The filter finds the form window and Handle
 * picks the target: the object first pressed keeps the mouse until the last button is up. While a
 * drag runs, HandleDrag takes each mouse event instead, moving an outline of the source until a
 * release drops it. The last pointer position is shared by both paths, so that a drag started or
 * dropped from code knows where the pointer is.
 */
#include "host/qt/MouseInput.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "host/Control.h"
#include "host/Form.h"
#include "host/qt/FormWindow.h"
#include "host/qt/PixelScale.h"
#include "host/qt/ViewInput.h"

namespace belvo {
namespace {

// The host counts buttons 1 left, 2 right, 4 middle, and shift keys 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t HostButtons(Qt::MouseButtons buttons) {
    // The values add up: left and middle held together give 1 + 4 = 5. A press or release passes
    // its one button, a move all those held.
    return static_cast<std::int16_t>(((buttons & Qt::LeftButton) ? 1 : 0) |
                                     ((buttons & Qt::RightButton) ? 2 : 0) |
                                     ((buttons & Qt::MiddleButton) ? 4 : 0));
}

std::int16_t HostShift(Qt::KeyboardModifiers modifiers) {
    return static_cast<std::int16_t>(((modifiers & Qt::ShiftModifier) ? 1 : 0) |
                                     ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                                     ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// Buttons click when their widget does; check boxes, option buttons, list boxes and SSTabs
// raise Click when the click changes their value.
bool ClicksItself(const Object& target) {
    // A form is no Control, so its Click is raised from here.
    const auto* control = dynamic_cast<const Control*>(&target);
    if (control == nullptr) return false;
    switch (control->Kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::ListBox:
        case ControlKind::VScrollBar:
        case ControlKind::SSTab:
            return true;
        default:
            return false;
    }
}

// Dark outside and light inside, so that it shows on any colour.
class Outline final : public QWidget {
public:
    explicit Outline(QWidget& window) : QWidget(&window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size. For a 40 by
        // 20 widget this asks for 39 by 19, so the right and bottom lines stay inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QColor(0xF0, 0xF0, 0xF0));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

}  // namespace

// The filter sits on the application object, which must therefore exist already. The pointer is
// read once here for a drag that begins before the first mouse event.
MouseInput::MouseInput(ViewInput& input) : input_(input), pointer_(QCursor::pos()) {
    QCoreApplication::instance()->installEventFilter(this);
}

// Carries out the action a control has pending: 1 begins a drag, 2 drops and anything else cancels
// without an event. Drop and cancel act on the drag that is running, whatever control asks for
// them.
void MouseInput::Drag(Control& control) {
    switch (control.PendingDrag()) {
        case 1:
            BeginDrag(control);
            break;
        case 2:
            if (drag_) Drop(pointer_);
            break;
        default:
            EndDrag();
            break;
    }
}

bool MouseInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
    }
    // The window system hands mouse events to the top-level QWindow, which passes them on to
    // the widget under the pointer: watching the window sees each once.
    auto* handle = qobject_cast<QWindow*>(watched);
    if (handle == nullptr) return false;
    // Windows that are not a form's, such as popups, give null here and their events pass
    // untouched.
    auto* window = dynamic_cast<FormWindow*>(QWidget::find(handle->winId()));
    return window != nullptr && Handle(*window, *static_cast<QMouseEvent*>(event));
}

bool MouseInput::Handle(FormWindow& window, QMouseEvent& event) {
    pointer_ = event.globalPosition().toPoint();
    if (drag_) return HandleDrag(event);
    const QPoint local = event.position().toPoint();
    const bool held = pressed_ != nullptr;
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A further button pressed while one is held goes to the object that has the mouse,
            // even when the pointer is over another.
            pressed_ = held ? pressed_ : TargetAt(window, local);
            auto* control = dynamic_cast<Control*>(pressed_);
            // Automatic dragging: a left press starts the drag in place of MouseDown, and the
            // widget does not see the press.
            if (control != nullptr && event.button() == Qt::LeftButton &&
                control->Number(Member::DragMode) == 1) {
                BeginDrag(*control);
                return true;
            }
            Raise(*pressed_, "MouseDown", HostButtons(event.button()), event, window);
            // A Drag in MouseDown: the press was the drag's, not the widget's.
            return drag_.has_value();
        }
        case QEvent::MouseMove: {
            Object* target = held ? pressed_ : TargetAt(window, local);
            Raise(*target, "MouseMove", HostButtons(event.buttons()), event, window);
            return false;
        }
        default: {
            Object* target = held ? pressed_ : TargetAt(window, local);
            Raise(*target, "MouseUp", HostButtons(event.button()), event, window);
            // With left and right held, releasing right raises MouseUp only; the target keeps the
            // mouse until left is up too.
            if (event.buttons() != Qt::NoButton) return false;
            pressed_ = nullptr;
            // Click follows MouseUp, and only where the pointer is still over the object that was
            // pressed. Controls that click by themselves are left out, or they would get the event
            // twice.
            if (held && TargetAt(window, local) == target && !ClicksItself(*target))
                input_.Run([target] { target->Raise("Click"); });
            return false;
        }
    }
}

// Returns true for each event, so widgets see no mouse input during a drag. The release of any
// button drops.
bool MouseInput::HandleDrag(QMouseEvent& event) {
    if (event.type() == QEvent::MouseMove && outline_) {
        // Subtracting the grab point keeps the same spot of the outline under the pointer: with
        // the pointer at (100, 80) in the window and a grab of (10, 5), the outline goes to (90,
        // 75).
        outline_->move(outline_->parentWidget()->mapFromGlobal(pointer_) - drag_->grab);
        ShowDropPointer();
    }
    if (event.type() == QEvent::MouseButtonRelease) Drop(pointer_);
    return true;
}

// Climbs from the innermost widget to the first enabled one that belongs to a control. A disabled
// control is passed over in favour of what contains it, in the end the form, so the result is
// never null.
Object* MouseInput::TargetAt(FormWindow& window, QPoint local) const {
    for (QWidget* widget = window.childAt(local); widget != nullptr && widget != &window;
         widget = widget->parentWidget())
        if (Control* control = input_.ControlOf(widget); control != nullptr && widget->isEnabled())
            return control;
    return &window.Model();
}

void MouseInput::Raise(Object& target, const char* event, std::int16_t button, QMouseEvent& mouse,
                       FormWindow& window) {
    QWidget* widget = input_.WidgetOf(target);
    // Positions are relative to the target's own widget, so they can be negative or beyond its
    // size while a held target has the mouse.
    const QPoint at =
        (widget != nullptr ? widget : &window)->mapFromGlobal(mouse.globalPosition().toPoint());
    EventArgs args;
    args.button = button;
    args.shift = HostShift(mouse.modifiers());
    args.x = input_.Scale().Twips(at.x());
    args.y = input_.Scale().Twips(at.y());
    // The lambda refers to the local `args`, so it must not be called after this method has
    // returned.
    input_.Run([&target, event, &args] { target.Raise(event, args); });
}

void MouseInput::BeginDrag(Control& source) {
    QWidget* widget = input_.WidgetOf(source);
    if (widget == nullptr || !widget->isVisible()) return;
    // Only one drag runs at a time; an earlier one ends here without a DragDrop.
    EndDrag();
    // The coming release belongs to the drag, so the pressed object gets neither MouseUp nor Click
    // from it.
    pressed_ = nullptr;
    QPoint grab = widget->mapFromGlobal(pointer_);
    // A drag begun from code may find the pointer outside the control; the outline is then held by
    // its middle.
    if (!widget->rect().contains(grab)) grab = widget->rect().center();
    QWidget* window = widget->window();
    outline_ = new Outline(*window);
    outline_->setGeometry(QRect(window->mapFromGlobal(pointer_) - grab, widget->size()));
    outline_->show();
    outline_->raise();
    drag_ = Dragging{&source, grab};
    ShowDropPointer();
}

// The first visible form window that contains the point decides. Null means that there is none or
// that the point is over the form itself, which takes no drop.
Control* MouseInput::DropTarget(QPoint global) const {
    // The window the drag began in first: it may lie over others.
    QWidgetList windows = QApplication::topLevelWidgets();
    if (outline_) windows.prepend(outline_->window());
    for (QWidget* top : windows) {
        auto* window = dynamic_cast<FormWindow*>(top);
        if (window == nullptr || !window->isVisible() || !window->geometry().contains(global))
            continue;
        // The outline lets the mouse through, so the control beneath it is found.
        return dynamic_cast<Control*>(TargetAt(*window, window->mapFromGlobal(global)));
    }
    return nullptr;
}

void MouseInput::ShowDropPointer() {
    Control* target = DropTarget(pointer_);
    const QCursor pointer(target != nullptr && target->Handles("DragDrop") ? Qt::DragMoveCursor
                                                                           : Qt::ForbiddenCursor);
    // Each setOverrideCursor adds to a stack, so it is called once per drag and later cursors
    // replace that entry. The single restore in EndDrag then suffices.
    if (pointerShown_)
        QApplication::changeOverrideCursor(pointer);
    else
        QApplication::setOverrideCursor(pointer);
    pointerShown_ = true;
}

// Needs a running drag. The source is read before EndDrag clears it, and the drag is over before
// DragDrop is raised, so that the handler can begin a new one.
void MouseInput::Drop(QPoint global) {
    Control* source = drag_->source;
    Control* target = DropTarget(global);
    EndDrag();
    if (target == nullptr) return;
    const QPoint at = input_.WidgetOf(*target)->mapFromGlobal(global);
    EventArgs args;
    args.source = source;
    args.x = input_.Scale().Twips(at.x());
    args.y = input_.Scale().Twips(at.y());
    input_.Run([target, &args] { target->Raise("DragDrop", args); });
}

// Does nothing when no drag runs, so callers need not check first.
void MouseInput::EndDrag() {
    delete outline_.data();
    drag_.reset();
    if (pointerShown_) QApplication::restoreOverrideCursor();
    pointerShown_ = false;
}

}  // namespace belvo
