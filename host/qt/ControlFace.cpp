/*
 * Looks up a control's kind in a fixed table of makers and has the match build its Qt widget. It
 * also supplies what faces share by default: a rectangle read from Left, Top, Width and Height,
 * and model text as Qt text. Lengths go through ContainerUnits, first to twips and then to screen
 * pixels.
 */
#include "host/qt/ControlFace.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "host/Control.h"
#include "host/qt/Faces.h"
#include "host/qt/PixelScale.h"

namespace belvo {
namespace {

struct KindFace {
    ControlKind kind;
    faces::Maker make;
};

// Timers and common dialogs have no face: nothing of them shows while the program runs.
constexpr auto kFaces = std::to_array<KindFace>({
    {ControlKind::CommandButton, faces::Command},
    {ControlKind::CheckBox, faces::Check},
    {ControlKind::OptionButton, faces::Option},
    {ControlKind::VScrollBar, faces::ScrollBar},
    {ControlKind::TextBox, faces::Text},
    {ControlKind::Label, faces::Label},
    {ControlKind::ListBox, faces::List},
    {ControlKind::Image, faces::Image},
    {ControlKind::Line, faces::Line},
    {ControlKind::Shape, faces::Shape},
    {ControlKind::PictureBox, faces::Picture},
    {ControlKind::Frame, faces::Frame},
    {ControlKind::SSTab, faces::Tabs},
    {ControlKind::Other, faces::Panel},
});

}  // namespace

// With 15 twips to the unit, a length of 10 is scaled as 150 twips.
int ContainerUnits::Pixels(double length) const { return scale.Pixels(length * twipsPerUnit); }

QRect ControlFace::Footprint(Control& model, const ContainerUnits& units) {
    // Qt refuses sizes beyond this; the host takes any Single.
    auto size = [&](Member property) {
        // A negative size becomes 0; Left and Top are not clamped, so a control may lie partly
        // outside its container.
        return std::clamp(units.Pixels(model.Number(property)), 0, QWIDGETSIZE_MAX);
    };
    return {units.Pixels(model.Number(Member::Left)), units.Pixels(model.Number(Member::Top)),
            size(Member::Width), size(Member::Height)};
}

ControlFace* MakeFace(Control& control, QWidget& parent, ViewInput& input) {
    for (const KindFace& face : kFaces)
        if (face.kind == control.Kind()) return face.make(control, parent, input);
    // ControlWidget::Make passes this nullptr on, and the control gets no widget.
    return nullptr;
}

QString faces::TextOf(Control& control, Member property) {
    return QString::fromStdString(control.Text(property));
}

}  // namespace belvo
