// A dynamic form's window under a real window manager (openbox on Xvfb, see
// run-with-window-manager.sh), given a person's border drags with xdotool: the drag stops at the
// form's least size instead of fighting it, and the window ends at the model's size.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QResizeEvent>
#include <QStringList>
#include <memory>

#include "resizer/CBelvo.h"
#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::Px;
using testing::ViewTest;

// Counts the sizes below `least` that the window is given while it watches.
class SizesBelow : public QObject {
public:
    SizesBelow(QWidget& window, QSize least) : least_(least) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            count += size.width() < least_.width() || size.height() < least_.height();
        }
        return false;
    }

private:
    QSize least_;
};

class WindowManagerTest : public ViewTest {
protected:
    WindowManagerTest() {
        Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
        Add(ControlKind::CommandButton, "cmdOK", 4500, 3300, 1200, 345);
        form->On("Load", [this](EventArgs&) {
            cbv = std::make_unique<CBelvo>(host);
            cbv->Form(form);
        });
        form->On("Resize", [this](EventArgs&) {
            if (cbv) cbv->Resize();
        });
    }

    // Shown, and decorated by the window manager.
    void ShowDecorated() {
        Show(6000, 3990);
        QElapsedTimer waited;
        waited.start();
        while (Window().frameGeometry().size() == Window().size() && waited.elapsed() < 5000)
            QTest::qWait(20);
        ASSERT_NE(Window().frameGeometry().size(), Window().size()) << "no window manager";
    }

    // A person takes the bottom right corner of the frame and drags it by `steps` moves of
    // `by` pixels, then lets go; the program keeps handling its events meanwhile.
    void DragCorner(QPoint by, int steps) {
        const QPoint corner = Window().frameGeometry().bottomRight() - QPoint(1, 1);
        QStringList args = {"mousemove",
                            QString::number(corner.x()),
                            QString::number(corner.y()),
                            "sleep",
                            "0.1",
                            "mousedown",
                            "1",
                            "sleep",
                            "0.1"};
        for (int i = 0; i < steps; ++i)
            args << "mousemove_relative"
                 << "--" << QString::number(by.x()) << QString::number(by.y()) << "sleep"
                 << "0.03";
        args << "mouseup"
             << "1";
        QProcess xdotool;
        xdotool.start("xdotool", args);
        ASSERT_TRUE(xdotool.waitForStarted());
        while (xdotool.state() != QProcess::NotRunning) QTest::qWait(10);
        ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
        // The window manager's last word, and the window's settling after it: the window's size
        // the same as the model's for a good while, or five seconds on a busy machine.
        QElapsedTimer waited;
        waited.start();
        QElapsedTimer steady;
        steady.start();
        while (waited.elapsed() < 5000 && (waited.elapsed() < 1000 || steady.elapsed() < 500)) {
            QTest::qWait(20);
            if (Window().size() != ModelInner()) steady.restart();
        }
    }

    QSize ModelInner() {
        return {Px(Number(*form, "ScaleWidth")), Px(Number(*form, "ScaleHeight"))};
    }

    std::unique_ptr<CBelvo> cbv;
};

TEST_F(WindowManagerTest, ADragBelowTheLeastSizeStopsThereAndEndsAtTheModelsSize) {
    ShowDecorated();
    const QSize least = Window().size();
    // The drag reaches the window: growing it grows the form.
    DragCorner({5, 5}, 10);
    EXPECT_GT(Number(*form, "ScaleWidth"), 6000);
    EXPECT_EQ(Window().size(), ModelInner());

    // The window learns the least size from the form's first refusal (the window manager may
    // have sizes below it under way by then); from then on the window manager stops every drag
    // there.
    for (const bool learnt : {false, true}) {
        SCOPED_TRACE(learnt ? "a drag once the least size is known" : "the first drag");
        SizesBelow below(Window(), least);
        DragCorner({-10, -7}, 30);
        if (learnt) {
            EXPECT_EQ(below.count, 0);
        }
        // The form keeps its least size (its resizer refused anything smaller), and so does
        // the window once the drag is over.
        EXPECT_EQ(Number(*form, "Width"), 6000 + metrics::kFrameWidth);
        EXPECT_EQ(Number(*form, "Height"), 3990 + metrics::kFrameHeight);
        EXPECT_EQ(Window().size(), ModelInner());
        EXPECT_EQ(Window().size(), least);
    }
}

}  // namespace
}  // namespace belvo
