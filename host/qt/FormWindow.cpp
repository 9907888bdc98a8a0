#include "host/qt/FormWindow.h"
#include "host/Numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "host/qt/Aspect.h"
#include "host/qt/HostColor.h"
#include "host/qt/HostPicture.h"
#include "host/qt/MousePointer.h"
#include "host/qt/PixelScale.h"
#include "host/qt/ViewInput.h"

namespace belvo {
namespace {

constexpr int kSizable = 2;
constexpr int kFixedDialog = 3;
constexpr int kSizableToolWindow = 5;

QString TextOf(Form& form, const char* property) {
    auto got = form.Get(property);
    return QString::fromStdString(got ? AsText(got.value()).value_or(std::string())
                                      : std::string());
}

bool FlagOr(Form& form, const char* property, bool fallback) {
    auto got = form.Get(property);
    return got ? AsBool(got.value()).value_or(fallback) : fallback;
}

// An MDI form has no BorderStyle: it is always sizable.
int BorderStyleOf(Form& form) {
    return form.IsMDIForm() ? kSizable
                            : numbers::Rounded<int>(form.Number("BorderStyle")).value_or(0);
}

bool OnSomeScreen(const QRect& frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        if (screen->geometry().intersects(frame)) return true;
    return screens.isEmpty();
}

QPoint MiddleOfPrimaryScreen(const QSize& outer) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint place = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    return {std::max(place.x(), area.left()), std::max(place.y(), area.top())};
}

}  // namespace

FormWindow::FormWindow(Form& form, ViewInput& input)
    : QWidget(nullptr, Qt::Window), form_(form), input_(input) {
    // The program ends when its last form is unloaded, not when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
}

void FormWindow::Apply(unsigned aspects) {
    if ((aspects & aspect::kLook) != 0 && ApplyFrame()) aspects |= aspect::kPlace | aspect::kShown;
    if ((aspects & aspect::kCaption) != 0) setWindowTitle(TextOf(form_, "Caption"));
    if ((aspects & aspect::kColours) != 0) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, HostColor(form_.Number("BackColor")));
        setPalette(colours);
    }
    if ((aspects & aspect::kEnabled) != 0) setEnabled(FlagOr(form_, "Enabled", true));
    if ((aspects & aspect::kCursor) != 0) ShowMousePointer(*this, form_.Number("MousePointer"));
    if ((aspects & aspect::kPlace) != 0) ApplyPlace();
    if ((aspects & aspect::kShown) != 0) ApplyShown();
}

std::optional<QPointF> FormWindow::TakeRescuedPlace() {
    if (!rescued_) return std::nullopt;
    rescued_ = false;
    const PixelScale& scale = input_.Scale();
    return QPointF(scale.Twips(placed_.x()), scale.Twips(placed_.y()));
}

bool FormWindow::ApplyFrame() {
    const QPixmap icon = HostPicture(TextOf(form_, "Icon").toStdString());
    setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
    const int style = BorderStyleOf(form_);
    Qt::WindowFlags flags = Qt::Window;
    if (style == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // The buttons come with the control box; a fixed dialog has neither minimize nor
        // maximize button.
        if (FlagOr(form_, "ControlBox", true)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style != kFixedDialog && FlagOr(form_, "MinButton", true))
                flags |= Qt::WindowMinimizeButtonHint;
            if (style != kFixedDialog && FlagOr(form_, "MaxButton", true))
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (flags == windowFlags()) return false;
    setWindowFlags(flags);
    return true;
}

QSizeF FormWindow::FrameTwips() const {
    if (BorderStyleOf(form_) == 0) return {0, 0};
    return {metrics::kFrameWidth, metrics::kFrameHeight};
}

void FormWindow::ApplyPlace() {
    // A minimized or maximized window's size is the window system's; the model knows it anyway.
    if (form_.Number("WindowState") != 0) return;
    const PixelScale& scale = input_.Scale();
    const QSizeF frame = FrameTwips();
    const QSize least(scale.Pixels(metrics::kMinimizedWidth),
                      scale.Pixels(metrics::kMinimizedHeight));
    const QSize inner = QSize(scale.Pixels(form_.Number("Width") - frame.width()),
                              scale.Pixels(form_.Number("Height") - frame.height()))
                            .expandedTo(least)
                            .boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QPoint place = scale.Pixels(form_.Number("Left"), form_.Number("Top"));
    const QSize outer = inner + QSize(scale.Pixels(frame.width()), scale.Pixels(frame.height()));
    if (!OnSomeScreen(QRect(place, outer))) {
        place = MiddleOfPrimaryScreen(outer);
        rescued_ = true;
    }
    // Recorded first: the resize and move events that follow may come at once.
    sized_ = inner;
    placed_ = place;
    const int style = BorderStyleOf(form_);
    if (style == kSizable || style == kSizableToolWindow) {
        setMinimumSize(least);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(inner);
    } else {
        setFixedSize(inner);
    }
    move(place);
}

void FormWindow::ApplyShown() {
    if (!FlagOr(form_, "Visible", false)) {
        hide();
        return;
    }
    static constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                  Qt::WindowMaximized};
    state_ = std::clamp(numbers::Rounded<int>(form_.Number("WindowState")).value_or(0), 0, 2);
    if (windowState() != kStates[state_]) setWindowState(kStates[state_]);
    if (!isVisible()) show();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (state_ != 0 || size() == sized_ || !isVisible()) return;
    // The pass that the new size sets off moves every control; nothing of it is painted before
    // it has ended and the view has shown its outcome (updates come back on then).
    setUpdatesEnabled(false);
    const PixelScale& scale = input_.Scale();
    const QSizeF frame = FrameTwips();
    const double width = scale.Twips(size().width()) + frame.width();
    const double height = scale.Twips(size().height()) + frame.height();
    input_.Run([this, width, height] {
        (void)form_.Call("Move", {form_.Number("Left"), form_.Number("Top"), width, height});
    });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (state_ != 0 || pos() == placed_ || !isVisible()) return;
    const PixelScale& scale = input_.Scale();
    const double left = scale.Twips(pos().x());
    const double top = scale.Twips(pos().y());
    input_.Run([this, left, top] { (void)form_.Call("Move", {left, top}); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const int state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    if (state == state_) return;
    state_ = state;
    input_.Run([this, state] { (void)form_.Set("WindowState", static_cast<double>(state)); });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    bool unloaded = true;
    input_.Run([this, &unloaded] { unloaded = form_.Owner().Unload(form_); });
    if (!unloaded) event->ignore();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* button = nullptr;
    if (enter) {
        // A focused command button answers Enter itself, as the host's do.
        QWidget* focused = QApplication::focusWidget();
        Control* control = input_.ControlHolding(focused);
        button = control != nullptr && control->Kind() == ControlKind::CommandButton
                     ? input_.WidgetOf(*control)
                     : ButtonWith("Default");
    } else if (event->key() == Qt::Key_Escape) {
        button = ButtonWith("Cancel");
    }
    if (auto* clickable = qobject_cast<QAbstractButton*>(button)) {
        clickable->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* FormWindow::ButtonWith(const char* property) const {
    for (Control* control : form_.Controls()) {
        if (control->Kind() != ControlKind::CommandButton || !control->Flag(property)) continue;
        QWidget* button = input_.WidgetOf(*control);
        if (button != nullptr && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

}  // namespace belvo
