#include "host/qt/FormWindow.h"
#include "host/Numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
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

QString TextOf(Form& form, Member property) {
    auto got = form.Get(property);
    return QString::fromStdString(got ? AsText(got.value()).value_or(std::string())
                                      : std::string());
}

bool FlagOr(Form& form, Member property, bool fallback) {
    auto got = form.Get(property);
    return got ? AsBool(got.value()).value_or(fallback) : fallback;
}

// An MDI form has no BorderStyle: it is always sizable.
int BorderStyleOf(Form& form) {
    return form.IsMDIForm() ? kSizable
                            : numbers::Rounded<int>(form.Number(Member::BorderStyle)).value_or(0);
}

// The screen that shows most of `frame`; nullptr when it lies wholly off every screen.
const QScreen* ScreenShowing(const QRect& frame) {
    const QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(frame);
        const qint64 area = qint64(shared.width()) * shared.height();
        if (!shared.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

QPoint MiddleOf(const QRect& area, const QSize& outer) {
    const QPoint place = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    return {std::max(place.x(), area.left()), std::max(place.y(), area.top())};
}

// The place nearest `place` at which a window of `outer` pixels keeps a strip of its caption
// inside `area`: the caption's whole height, and `grab` pixels of its width (all of it on a
// narrower window), enough to take hold of it.
QPoint KeepCaptionIn(const QRect& area, QPoint place, const QSize& outer, const QSize& grab) {
    const int strip = std::min(outer.width(), grab.width());
    place.setX(std::max(area.left() - outer.width() + strip,
                        std::min(place.x(), area.right() + 1 - strip)));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - grab.height())));
    return place;
}

}  // namespace

FormWindow::FormWindow(Form& form, ViewInput& input, QMdiArea* area)
    : QWidget(nullptr, area != nullptr ? Qt::Widget : Qt::Window), form_(form), input_(input) {
    // The program ends when its last form is unloaded, not when its last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    if (form.IsMDIForm()) {
        // Behind the MDI form's own controls, filling its inner area.
        area_ = new QMdiArea(this);
        area_->setBackground(palette().dark());
        area_->lower();
    }
    if (area != nullptr) {
        sub_ = area->addSubWindow(this);
        // The form's Unload decides what goes, and the view's windows are the view's to delete.
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->installEventFilter(this);
    }
    // Long enough for the window manager's last configure of a drag to have come.
    constexpr int kSettleMs = 250;
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    QObject::connect(&settle_, &QTimer::timeout, this, [this] {
        if (state_ == 0 && isVisible() && size() != sized_) GiveSize(sized_);
    });
}

FormWindow::~FormWindow() {
    // The children of an MDI form go on without it, out of sight, until the view drops them.
    if (area_ != nullptr)
        for (QMdiSubWindow* sub : area_->subWindowList())
            if (QWidget* child = sub->widget()) child->setParent(nullptr);
    if (sub_ != nullptr) {
        QMdiSubWindow* sub = sub_;
        sub_ = nullptr;
        setParent(nullptr);
        delete sub;
    }
}

bool FormWindow::InArea(const QMdiArea* area) const {
    return (sub_ != nullptr && sub_->widget() == this ? sub_->mdiArea() : nullptr) == area;
}

QWidget& FormWindow::Outer() { return sub_ != nullptr ? *static_cast<QWidget*>(sub_) : *this; }

void FormWindow::GiveSize(const QSize& inner) {
    if (sub_ == nullptr) {
        resize(inner);
        return;
    }
    const QMargins frame = sub_->contentsMargins();
    sub_->resize(inner.grownBy(frame));
}

void FormWindow::Apply(unsigned aspects) {
    if ((aspects & aspect::kLook) != 0 && ApplyFrame()) aspects |= aspect::kPlace | aspect::kShown;
    if ((aspects & aspect::kCaption) != 0) setWindowTitle(TextOf(form_, Member::Caption));
    if ((aspects & aspect::kColours) != 0) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, HostColor(form_.Number(Member::BackColor)));
        setPalette(colours);
    }
    if ((aspects & aspect::kEnabled) != 0) setEnabled(FlagOr(form_, Member::Enabled, true));
    if ((aspects & aspect::kCursor) != 0)
        ShowMousePointer(*this, form_.Number(Member::MousePointer));
    if ((aspects & aspect::kPlace) != 0) ApplyPlace();
    if ((aspects & aspect::kShown) != 0) ApplyShown();
}

std::optional<QRectF> FormWindow::TakeRescuedPlace() {
    if (!rescued_) return std::nullopt;
    rescued_ = false;
    const PixelScale& scale = input_.Scale();
    const QSizeF frame = FrameTwips();
    return QRectF(scale.Twips(placed_.x()), scale.Twips(placed_.y()),
                  scale.Twips(sized_.width()) + frame.width(),
                  scale.Twips(sized_.height()) + frame.height());
}

bool FormWindow::ApplyFrame() {
    const QPixmap icon = HostPicture(TextOf(form_, Member::Icon).toStdString());
    Outer().setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
    // A subwindow's frame is the MDI area's.
    if (sub_ != nullptr) return false;
    const int style = BorderStyleOf(form_);
    Qt::WindowFlags flags = Qt::Window;
    if (style == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        // The buttons come with the control box; a fixed dialog has neither minimize nor
        // maximize button.
        if (FlagOr(form_, Member::ControlBox, true)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (style != kFixedDialog && FlagOr(form_, Member::MinButton, true))
                flags |= Qt::WindowMinimizeButtonHint;
            if (style != kFixedDialog && FlagOr(form_, Member::MaxButton, true))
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
    if (form_.Number(Member::WindowState) != 0) return;
    const PixelScale& scale = input_.Scale();
    const QSizeF frameTwips = FrameTwips();
    const QSize frame(scale.Pixels(frameTwips.width()), scale.Pixels(frameTwips.height()));
    // A minimized form's size: never less, so that the window can always be grabbed.
    const QSize grab(scale.Pixels(metrics::kMinimizedWidth),
                     scale.Pixels(metrics::kMinimizedHeight));
    const QSize model =
        QSize(std::clamp(scale.Pixels(form_.Number(Member::Width) - frameTwips.width()), 0,
                         QWIDGETSIZE_MAX),
              std::clamp(scale.Pixels(form_.Number(Member::Height) - frameTwips.height()), 0,
                         QWIDGETSIZE_MAX));
    LearnLeastSize(model);
    const QPoint asked = scale.Pixels(form_.Number(Member::Left), form_.Number(Member::Top));
    if (sub_ != nullptr) {
        // Inside the MDI form's inner area, where the MDI area keeps it within reach.
        sized_ = model.expandedTo(grab);
        placed_ = asked;
        setMinimumSize(least_.expandedTo(grab).boundedTo(sized_));
        GiveSize(sized_);
        sub_->move(asked);
        return;
    }
    // The window manager's decoration once the window has one, the host's frame until then.
    const QSize decoration =
        isVisible() ? frameGeometry().size() - geometry().size() : frame.expandedTo(QSize(0, 0));
    QSize inner = model;
    QPoint place = asked;
    const QScreen* screen = ScreenShowing(QRect(place, inner.expandedTo(grab) + decoration));
    if (screen != nullptr || !QGuiApplication::screens().isEmpty()) {
        const QRect area =
            (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        inner = inner.boundedTo(area.size() - decoration).expandedTo(QSize(0, 0));
        const QSize outer = inner.expandedTo(grab) + decoration;
        place = screen ? KeepCaptionIn(area, place, outer, grab) : MiddleOf(area, outer);
    }
    // The model learns a rescue once; a model that refuses it (a least size above the screen's)
    // is not asked again until it needs another.
    const QRect rescue(place, inner);
    const bool rescuing = place != asked || inner != model;
    rescued_ = rescuing && rescue != lastRescue_;
    lastRescue_ = rescuing ? rescue : QRect();
    inner = inner.expandedTo(grab);
    // Recorded first: the resize and move events that follow may come at once.
    sized_ = inner;
    placed_ = place;
    const int style = BorderStyleOf(form_);
    if (style == kSizable || style == kSizableToolWindow) {
        setMinimumSize(least_.expandedTo(grab).boundedTo(inner));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(inner);
    } else {
        setFixedSize(inner);
    }
    move(place);
}

void FormWindow::LearnLeastSize(const QSize& model) {
    // What the program made smaller than the least known is allowed after all.
    least_ = least_.boundedTo(model);
    if (!asked_.isValid()) return;
    // The form refused what the person asked for (its resizer set it back to a least size): the
    // window tells the window manager, so that a drag stops there instead of fighting the form.
    if (model.width() > asked_.width()) least_.setWidth(model.width());
    if (model.height() > asked_.height()) least_.setHeight(model.height());
    asked_ = QSize();
}

void FormWindow::ApplyShown() {
    QWidget& outer = Outer();
    if (!FlagOr(form_, Member::Visible, false)) {
        outer.hide();
        return;
    }
    static constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                  Qt::WindowMaximized};
    state_ = std::clamp(numbers::Rounded<int>(form_.Number(Member::WindowState)).value_or(0), 0, 2);
    const Qt::WindowStates now = outer.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
    if (now != kStates[state_]) {
        outer.setWindowState(kStates[state_]);
        // A subwindow restored takes back the geometry it had before; the model's is the one.
        if (sub_ != nullptr && state_ == 0) {
            GiveSize(sized_);
            sub_->move(placed_);
        }
    }
    if (!outer.isVisible()) outer.show();
    if (area_ != nullptr) area_->setGeometry(rect());
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (area_ != nullptr) area_->setGeometry(rect());
    if (state_ != 0 || size() == sized_ || !isVisible()) return;
    // The pass that the new size sets off moves every control; nothing of it is painted before
    // it has ended and the view has shown its outcome (updates come back on then).
    setUpdatesEnabled(false);
    asked_ = size();
    settle_.start();
    const PixelScale& scale = input_.Scale();
    const QSizeF frame = FrameTwips();
    const double width = scale.Twips(size().width()) + frame.width();
    const double height = scale.Twips(size().height()) + frame.height();
    input_.Run([this, width, height] {
        (void)form_.MoveTo(form_.Number(Member::Left), form_.Number(Member::Top), width, height);
    });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (sub_ == nullptr) Moved();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && sub_ == nullptr) StateChanged();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // A subwindow's moves and states are the form's, as a top-level window's own are.
    if (watched == sub_ && event->type() == QEvent::Move) Moved();
    if (watched == sub_ && event->type() == QEvent::WindowStateChange) StateChanged();
    return QWidget::eventFilter(watched, event);
}

void FormWindow::Moved() {
    const QWidget& outer = Outer();
    if (state_ != 0 || outer.pos() == placed_ || !outer.isVisible()) return;
    const PixelScale& scale = input_.Scale();
    const double left = scale.Twips(outer.pos().x());
    const double top = scale.Twips(outer.pos().y());
    input_.Run([this, left, top] {
        (void)form_.Call(Member::Move, std::array<Value, 2>{left, top});
    });
}

void FormWindow::StateChanged() {
    const QWidget& outer = Outer();
    const int state = outer.isMinimized() ? 1 : outer.isMaximized() ? 2 : 0;
    if (state == state_) return;
    state_ = state;
    input_.Run([this, state] { (void)form_.Set(Member::WindowState, static_cast<double>(state)); });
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
                     : ButtonWith(Member::Default);
    } else if (event->key() == Qt::Key_Escape) {
        button = ButtonWith(Member::Cancel);
    }
    if (auto* clickable = qobject_cast<QAbstractButton*>(button)) {
        clickable->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QWidget* FormWindow::ButtonWith(Member property) const {
    for (Control* control : form_.Controls()) {
        if (control->Kind() != ControlKind::CommandButton || !control->Flag(property)) continue;
        QWidget* button = input_.WidgetOf(*control);
        if (button != nullptr && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

}  // namespace belvo
