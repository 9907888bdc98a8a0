// The faces of containers (picture boxes, frames, SSTabs) and the plain panel that stands for
// any control the view has no widget of its own for.

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <algorithm>

#include "host/Control.h"
#include "host/Metrics.h"
#include "host/Numbers.h"
#include "host/qt/Aspect.h"
#include "host/qt/ControlFace.h"
#include "host/qt/Faces.h"
#include "host/qt/HostPicture.h"
#include "host/qt/PixelScale.h"
#include "host/qt/ViewInput.h"

namespace belvo::faces {
namespace {

// The controls inside a picture box sit on its inner area, inside the border; its picture is
// drawn at the inner area's top left corner, at its own size.
class PictureFace final : public Filled<QFrame>, public ControlFace {
public:
    PictureFace(QWidget& parent, ViewInput& input)
        : Filled(&parent), input_(input), client_(new QWidget(this)) {}

    QWidget& Widget() override { return *this; }
    QWidget& Client() override { return *client_; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kLook) == 0) return;
        picture_ = HostPicture(model.Text(Member::Picture));
        const bool border = model.Number(Member::BorderStyle) != 0;
        const int width = border ? input_.Scale().Pixels(metrics::kPictureBorder) : 0;
        // The classic two-line well where the border is two pixels wide, as at 96 DPI; a plain
        // sunken panel of the border's width elsewhere.
        constexpr int kWellWidth = 2;
        setFrameStyle(!border               ? QFrame::NoFrame
                      : width == kWellWidth ? QFrame::WinPanel | QFrame::Sunken
                                            : QFrame::Panel | QFrame::Sunken);
        setLineWidth(width);
        client_->setGeometry(contentsRect());
        update();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        client_->setGeometry(contentsRect());
    }
    void paintEvent(QPaintEvent* event) override {
        Filled::paintEvent(event);
        if (!picture_.isNull()) QPainter(this).drawPixmap(contentsRect().topLeft(), picture_);
    }

private:
    ViewInput& input_;
    QWidget* client_;
    QPixmap picture_;
};

// A frame without a caption is a box; one only a few twips high is how forms draw a thin line.
class FrameFace final : public Filled<QGroupBox>, public ControlFace {
public:
    explicit FrameFace(QWidget& parent) : Filled(&parent) {}

    QWidget& Widget() override { return *this; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kCaption) != 0) setTitle(TextOf(model, Member::Caption));
        if ((aspects & aspect::kLook) != 0) setFlat(model.Number(Member::BorderStyle) == 0);
    }
};

// Tabs tabs along the top, Tab the one in front. Choosing a tab sets Tab and raises Click. The
// contained controls lie on the whole control, as the host places them.
class TabsFace final : public Filled<QFrame>, public ControlFace {
public:
    TabsFace(Control& control, QWidget& parent, ViewInput& input)
        : Filled(&parent), bar_(new QTabBar(this)) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        connect(bar_, &QTabBar::currentChanged, this, [&control, &input](int tab) {
            input.Run([&control, tab] {
                (void)control.Set(Member::Tab, static_cast<double>(tab));
                control.Raise("Click");
            });
        });
    }

    QWidget& Widget() override { return *this; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kLook) != 0) {
            const auto tabs = numbers::Rounded<int>(model.Number(Member::Tabs)).value_or(0);
            while (bar_->count() < tabs) bar_->addTab(QStringLiteral("Tab %1").arg(bar_->count()));
            while (bar_->count() > std::max(tabs, 0)) bar_->removeTab(bar_->count() - 1);
        }
        if ((aspects & (aspect::kLook | aspect::kValue)) != 0)
            bar_->setCurrentIndex(numbers::Rounded<int>(model.Number(Member::Tab)).value_or(0));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QFrame::resizeEvent(event);
        bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    }

private:
    QTabBar* bar_;
};

class PanelFace final : public Filled<QFrame>, public ControlFace {
public:
    explicit PanelFace(QWidget& parent) : Filled(&parent) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }

    QWidget& Widget() override { return *this; }
    void Apply(Control&, unsigned) override {}
};

}  // namespace

ControlFace* Picture(Control&, QWidget& parent, ViewInput& input) {
    return new PictureFace(parent, input);
}

ControlFace* Frame(Control&, QWidget& parent, ViewInput&) { return new FrameFace(parent); }

ControlFace* Tabs(Control& control, QWidget& parent, ViewInput& input) {
    return new TabsFace(control, parent, input);
}

ControlFace* Panel(Control&, QWidget& parent, ViewInput&) { return new PanelFace(parent); }

}  // namespace belvo::faces
