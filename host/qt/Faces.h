#pragma once

#include <QPaintEvent>
#include <QPainter>
#include <QString>
#include <string>

#include "host/Member.h"

class QWidget;

namespace belvo {

class Control;
class ControlFace;
class ViewInput;

// The faces of the control kinds, one maker each; MakeFace picks among them by kind.
namespace faces {

using Maker = ControlFace* (*)(Control& control, QWidget& parent, ViewInput& input);

// ButtonFaces.cpp
ControlFace* Command(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Check(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Option(Control& control, QWidget& parent, ViewInput& input);
ControlFace* ScrollBar(Control& control, QWidget& parent, ViewInput& input);
// TextFaces.cpp
ControlFace* Text(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Label(Control& control, QWidget& parent, ViewInput& input);
ControlFace* List(Control& control, QWidget& parent, ViewInput& input);
// DrawnFaces.cpp
ControlFace* Image(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Line(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Shape(Control& control, QWidget& parent, ViewInput& input);
// ContainerFaces.cpp
ControlFace* Picture(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Frame(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Tabs(Control& control, QWidget& parent, ViewInput& input);
ControlFace* Panel(Control& control, QWidget& parent, ViewInput& input);

// A widget that paints its background in its background role (BackColor) rather than having Qt
// fill it. A widget Qt fills counts as opaque, and Qt moves an opaque widget by copying its
// pixels, which it may do only after looking at every sibling: moving every control of a large
// form would take time growing with the square of their number.
//
// A background of the container's own colour is left to the container, which has painted it
// already (a frame with its shading), so that the control does not stand out from it.
template <class Base>
class Filled : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QBrush& brush = this->palette().brush(this->backgroundRole());
        const QWidget* container = this->parentWidget();
        if (container == nullptr ||
            brush != container->palette().brush(container->backgroundRole()))
            QPainter(this).fillRect(event->rect(), brush);
        Base::paintEvent(event);
    }
};

// A text property of the model as Qt text.
QString TextOf(Control& control, Member property);

}  // namespace faces
}  // namespace belvo
