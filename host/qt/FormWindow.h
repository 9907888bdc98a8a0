#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "host/Member.h"

namespace belvo {

class Form;
class ViewInput;

// The window of one form: a top-level window, or for an MDI child a subwindow in its MDI form's
// inner area (see the constructor). Its client area is the form's inner area (ScaleWidth by
// ScaleHeight in twips); the form's Width and Height are that plus the host's frame metrics.
//
// The window's own events become the form's: a border drag sets Width and Height (which raises
// Resize), a move Left and Top, minimizing and maximizing WindowState, the close box calls
// Host::Unload (whose Unload handler may keep the window open), Enter clicks the focused or the
// Default command button and Esc the Cancel one. The window's geometry that the model asked for
// is never reported back as the user's.
//
// A top-level window is never lost: it is never smaller than a minimized form, it keeps the height
// of its caption and a minimized form's width of it (all of it on a narrower window) inside the
// available area of the screen that shows most of it, and it is no larger than that area. A
// place that lies wholly outside every screen gives way to the middle of the primary screen.
// Where the window took another place or size than the model's, the model must learn it
// (TakeRescuedPlace).
//
// A window never fights its form's least size: when the form refuses a size that a person asked
// for (its resizer sets it back), the window learns the form's size on that axis as its least
// and tells the window manager, so that a drag stops there. A short while after a person's
// resize ends, a window whose size is not the model's takes the model's.
class FormWindow : public QWidget {
public:
    // With `area`, the MDI area of the MDI form, the window of an MDI child: it lives in a
    // subwindow of that area, which the area owns, maximized within it and minimized to its foot.
    FormWindow(Form& form, ViewInput& input, QMdiArea* area = nullptr);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    // An MDI child's subwindow goes too; an MDI form's children are taken out of its area and
    // hidden, so that they outlive it.
    ~FormWindow() override;

    Form& Model() const { return form_; }
    // The area an MDI form's children live in; nullptr for any other form.
    QMdiArea* MdiArea() const { return area_; }
    // Whether the window lives in `area` (nullptr: it is a top-level window).
    bool InArea(const QMdiArea* area) const;
    // Takes the model's present state of `aspects` (aspect flags).
    void Apply(unsigned aspects);
    // Left, Top, Width and Height, in twips, of the place the window took instead of the
    // model's, which would have lost its caption or been larger than the screen; empty when it
    // took the model's. Each such place is given once.
    std::optional<QRectF> TakeRescuedPlace();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The frame's Qt flags (border, control box, buttons) and the icon; true when the flags
    // changed, which hides the window.
    bool ApplyFrame();
    // What the window system moves, sizes, minimizes and maximizes: the subwindow of an MDI
    // child, the window itself otherwise.
    QWidget& Outer();
    // Gives the window the inner size `inner`, in pixels.
    void GiveSize(const QSize& inner);
    void Moved();
    void StateChanged();
    void ApplyPlace();
    // Lowers the least size to the model's inner size `model` (pixels) where the model is
    // smaller, and raises it where the model refused what the person asked for.
    void LearnLeastSize(const QSize& model);
    void ApplyShown();
    QSizeF FrameTwips() const;
    // The visible, enabled command button whose `property` (Default, Cancel) is True.
    QWidget* ButtonWith(Member property) const;

    Form& form_;
    ViewInput& input_;
    QMdiArea* area_ = nullptr;     // an MDI form's, owned by the window
    QPointer<QMdiSubWindow> sub_;  // an MDI child's, owned by its area
    // What the window was last given from the model, so that its events about the same are not
    // taken for the user's.
    QPoint placed_;
    QSize sized_;
    int state_ = 0;
    bool rescued_ = false;
    QRect lastRescue_;
    // The inner size a person asked for last, not yet answered by the model; invalid when none.
    QSize asked_;
    // The least inner size the form has shown it keeps, in pixels.
    QSize least_{0, 0};
    // Runs once a person's resize has ended, to give the window the model's size.
    QTimer settle_;
};

}  // namespace belvo
