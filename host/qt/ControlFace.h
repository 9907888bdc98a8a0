#pragma once

#include <QPalette>
#include <QRect>
#include <utility>

class QWidget;

namespace belvo {

class Control;
class PixelScale;
class ViewInput;

// Lengths on a control's container: its units (twips, or the pixels of a form whose ScaleMode
// is 3) taken to whole pixels of the screen.
struct ContainerUnits {
    double twipsPerUnit;
    const PixelScale& scale;

    int Pixels(double length) const;
};

// The Qt widget of one control, made for its kind: it shows what is particular to the kind and
// reports the user's input on it through the view. What every kind shares (place, visibility,
// enabled state, font, colours, cursor) ControlWidget applies.
//
// The widget is a child of its container's widget and owned by it, as Qt widgets are: deleting
// the container's widget deletes it too.
class ControlFace {
public:
    virtual ~ControlFace() = default;

    virtual QWidget& Widget() = 0;
    // Where the widgets of the controls inside go: the widget itself, but for a picture box,
    // whose border is not part of its inner area.
    virtual QWidget& Client() { return Widget(); }
    // The palette roles that BackColor and ForeColor set.
    virtual std::pair<QPalette::ColorRole, QPalette::ColorRole> ColourRoles() const {
        return {QPalette::Window, QPalette::WindowText};
    }
    // Drawn on its container rather than being a window of its own: the host stacks such
    // controls (labels, images, lines, shapes) behind every windowed one.
    virtual bool Lightweight() const { return false; }
    // Where the widget goes on its container, in pixels: the control's rectangle.
    virtual QRect Footprint(Control& model, const ContainerUnits& units);
    // Takes the model's present state of the kind's own aspects (aspect::kCaption, kText,
    // kValue, kItems, kLook); the others are not passed.
    virtual void Apply(Control& model, unsigned aspects) = 0;
};

// The face of `control`'s kind, made a child of `parent`; nullptr for the kinds that show
// nothing (timers, common dialogs).
ControlFace* MakeFace(Control& control, QWidget& parent, ViewInput& input);

}  // namespace belvo
