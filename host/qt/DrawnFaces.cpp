// The faces drawn on their container: images, lines and shapes.

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "host/Control.h"
#include "host/Numbers.h"
#include "host/qt/Aspect.h"
#include "host/qt/ControlFace.h"
#include "host/qt/Faces.h"
#include "host/qt/HostColor.h"
#include "host/qt/HostPicture.h"

namespace belvo::faces {
namespace {

// Stretch draws the picture over the whole control; without it the picture keeps its own size
// from the top left corner.
class ImageFace final : public QFrame, public ControlFace {
public:
    explicit ImageFace(QWidget& parent) : QFrame(&parent) {}

    QWidget& Widget() override { return *this; }
    bool Lightweight() const override { return true; }
    // Keeps what painting needs in fields, so that paintEvent never reads the model.
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kLook) == 0) return;
        picture_ = HostPicture(model.Text(Member::Picture));
        stretch_ = model.Flag(Member::Stretch);
        // A frame narrows contentsRect(), so a bordered picture starts inside the border and, when
        // stretched, fills only the area within it.
        setFrameStyle(model.Number(Member::BorderStyle) == 1 ? QFrame::Panel | QFrame::Sunken
                                                             : QFrame::NoFrame);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (picture_.isNull()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_)
            painter.drawPixmap(contentsRect(), picture_);
        else
            painter.drawPixmap(contentsRect().topLeft(), picture_);
    }

private:
    QPixmap picture_;
    bool stretch_ = false;
};

// Lines and shapes take no mouse input: the host gives them no mouse events.
class DrawingFace : public QWidget, public ControlFace {
public:
    explicit DrawingFace(QWidget& parent) : QWidget(&parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    QWidget& Widget() override { return *this; }
    bool Lightweight() const override { return true; }
};

// A line from X1, Y1 to X2, Y2, BorderWidth pixels wide, on a widget just large enough to hold
// it.
class LineFace final : public DrawingFace {
public:
    using DrawingFace::DrawingFace;

    // Besides returning the rectangle, this stores the end points that paintEvent draws. It uses
    // width_, so Apply must have taken the look first; ControlWidget::Apply keeps that order.
    QRect Footprint(Control& model, const ContainerUnits& units) override {
        const QPoint from(units.Pixels(model.Number(Member::X1)),
                          units.Pixels(model.Number(Member::Y1)));
        const QPoint to(units.Pixels(model.Number(Member::X2)),
                        units.Pixels(model.Number(Member::Y2)));
        // Half the pen lies on either side of the line, and one more pixel covers rounding: width
        // 1 gives a margin of 1, width 5 a margin of 3.
        const int margin = width_ / 2 + 1;
        // Normalized because a line may run leftwards or upwards. From (10, 20) to (50, 20) at
        // width 1 the box starts at (9, 19) and is 43 by 3 pixels, so even a level line has a
        // widget with some height.
        const QRect box = QRect(from, to).normalized().adjusted(-margin, -margin, margin, margin);
        // Painting uses the widget's own coordinates: in that example the line runs from (1, 1) to
        // (41, 1).
        from_ = from - box.topLeft();
        to_ = to - box.topLeft();
        return box;
    }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kLook) == 0) return;
        colour_ = HostColor(model.Number(Member::BorderColor));
        // A width that is zero, negative or cannot be rounded to an int is drawn as 1.
        width_ = std::max(1, numbers::Rounded<int>(model.Number(Member::BorderWidth)).value_or(0));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Flat caps end the line at its end points, where square ones would lengthen it by half
        // its width.
        painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(from_, to_);
    }

private:
    QColor colour_;
    int width_ = 1;
    QPoint from_;
    QPoint to_;
};

// Shape 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square; the
// square kinds are centred in the control. BackStyle 1 fills it with BackColor.
class ShapeFace final : public DrawingFace {
public:
    using DrawingFace::DrawingFace;

    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kLook) == 0) return;
        // A value that cannot be rounded becomes 0; paintEvent draws a rectangle for any number it
        // does not know.
        shape_ = numbers::Rounded<int>(model.Number(Member::Shape)).value_or(0);
        border_ = HostColor(model.Number(Member::BorderColor));
        // Only whether to fill is kept here. The colour comes from the palette's Window role,
        // where ControlWidget puts BackColor.
        filled_ = model.Number(Member::BackStyle) == 1;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // A one-pixel outline is centred on its path, so the half-pixel inset keeps it whole
        // inside the widget: 100 by 40 leaves an area of 99 by 39.
        QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
            const double side = std::min(area.width(), area.height());
            // In that area the side is 39 and the centre (50, 20), so a circle's square starts at
            // (30.5, 0.5).
            area = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(border_);
        // Without a fill the transparent brush lets the container show through inside the outline.
        painter.setBrush(filled_ ? palette().color(QPalette::Window) : QColor(Qt::transparent));
        // A sixth of the shorter side, taken after any squaring: 6.5 pixels for a side of 39.
        const double corner = std::min(area.width(), area.height()) / 6;
        if (shape_ == 2 || shape_ == 3)
            painter.drawEllipse(area);
        else if (shape_ == 4 || shape_ == 5)
            painter.drawRoundedRect(area, corner, corner);
        else
            painter.drawRect(area);
    }

private:
    int shape_ = 0;
    QColor border_;
    bool filled_ = false;
};

}  // namespace

// The makers here hand over only the parent, which owns the new widget; the model's state arrives
// later through Apply.
ControlFace* Image(Control&, QWidget& parent, ViewInput&) { return new ImageFace(parent); }

ControlFace* Line(Control&, QWidget& parent, ViewInput&) { return new LineFace(parent); }

ControlFace* Shape(Control&, QWidget& parent, ViewInput&) { return new ShapeFace(parent); }

}  // namespace belvo::faces
