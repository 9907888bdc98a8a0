// MDI children in their parent's inner area: subwindows of the MDI form's window, maximized
// within it and minimized to its foot, never windows of their own.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::Px;
using testing::ViewTest;

// frmTest, the fixture's form, is the MDI child of mdiMain.
class MdiAreaTest : public ViewTest {
protected:
    MdiAreaTest() : parent(*host.AddMDIForm("mdiMain")) {
        // Set before anything is shown, so the child's first window is already made as a
        // subwindow.
        form->Set("MDIChild", true);
        parent.Call("Move",
                    {300.0, 300.0, 9000.0 + metrics::kFrameWidth, 6000.0 + metrics::kFrameHeight});
    }

    void ShowBoth() {
        // The parent comes first, so that its area exists when the child is shown. The child is
        // moved before its own showing and opens at that place.
        host.Show(parent);
        form->Call("Move",
                   {600.0, 450.0, 4000.0 + metrics::kFrameWidth, 3000.0 + metrics::kFrameHeight});
        host.Show(*form);
        view.Flush();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.WidgetOf(parent)));
        ASSERT_NE(Sub(), nullptr);
    }

    // Null while the form's window is not inside a subwindow, which ShowBoth asserts against
    // before the tests use it. Window() is the inner part, and the subwindow round it carries the
    // frame.
    QMdiSubWindow* Sub() { return qobject_cast<QMdiSubWindow*>(Window().parentWidget()); }
    QRect AreaRect() { return Sub()->mdiArea()->viewport()->rect(); }

    Form& parent;
};

TEST_F(MdiAreaTest, AChildIsASubwindowInsideItsParentsWindow) {
    ShowBoth();
    EXPECT_FALSE(Window().isWindow());
    EXPECT_EQ(Window().window(), view.WidgetOf(parent));
    EXPECT_TRUE(Sub()->isVisible());
    // The subwindow's place is the child's outer corner, counted from the area and not from the
    // screen.
    EXPECT_EQ(Sub()->pos(), QPoint(Px(600), Px(450)));
    EXPECT_EQ(Window().size(), QSize(Px(4000), Px(3000)));
    // The area fills the parent's inner area.
    EXPECT_EQ(Sub()->mdiArea()->geometry(), view.WidgetOf(parent)->rect());
}

TEST_F(MdiAreaTest, AMaximizedChildFillsTheAreaAndAMinimizedOneLiesAtItsFoot) {
    ShowBoth();
    form->Set("WindowState", 2.0);
    view.Flush();
    EXPECT_TRUE(Sub()->isMaximized());
    EXPECT_EQ(Sub()->geometry(), AreaRect());
    EXPECT_EQ(Number(*form, "Width"), Number(parent, "ScaleWidth"));

    // Goes from maximized straight to minimized, so the normal place has to survive two states
    // before it is restored below.
    form->Set("WindowState", 1.0);
    view.Flush();
    EXPECT_TRUE(Sub()->isMinimized());
    EXPECT_EQ(Sub()->geometry().bottom(), AreaRect().bottom());
    EXPECT_EQ(Sub()->geometry().left(), AreaRect().left());

    form->Set("WindowState", 0.0);
    view.Flush();
    EXPECT_FALSE(Sub()->isMinimized() || Sub()->isMaximized());
    EXPECT_EQ(Sub()->pos(), QPoint(Px(600), Px(450)));
    EXPECT_EQ(Window().size(), QSize(Px(4000), Px(3000)));
}

TEST_F(MdiAreaTest, MovingSizingAndClosingTheSubwindowReachTheChild) {
    ShowBoth();
    // The other direction: the user's action on the subwindow must reach the model. The new place
    // is read without running events, so the move has to arrive at once.
    Sub()->move(Px(1500), Px(900));
    EXPECT_EQ(Number(*form, "Left"), 1500);
    EXPECT_EQ(Number(*form, "Top"), 900);
    const QMargins frame = Sub()->contentsMargins();
    // The subwindow's size includes its frame, so the margins are added to get an inner area of
    // 4500 x 3450 twips.
    Sub()->resize(QSize(Px(4500), Px(3450)).grownBy(frame));
    QCoreApplication::processEvents();
    EXPECT_EQ(Number(*form, "ScaleWidth"), 4500);
    EXPECT_EQ(Number(*form, "ScaleHeight"), 3450);
    Sub()->showMaximized();
    EXPECT_EQ(Number(*form, "WindowState"), 2);
    // Closing the subwindow unloads the child, and only the parent is left among the host's forms.
    Sub()->close();
    EXPECT_EQ(host.Forms(), std::vector<Form*>{&parent});
}

TEST_F(MdiAreaTest, AFormMadeAChildAfterItsWindowMovesIntoTheArea) {
    // Undoes the constructor's setting, so that the first window is a top-level one and has to be
    // moved later.
    form->Set("MDIChild", false);
    Add(ControlKind::TextBox, "txtA", 120, 120, 1200, 300);
    view.Flush();  // a top-level window, with its text box
    form->Set("MDIChild", true);
    ShowBoth();
    EXPECT_FALSE(Window().isWindow());
    Control& text = *form->ControlNamed("txtA");
    ASSERT_NE(WidgetOf(text), nullptr);
    // QWidget::window gives the outermost window, so the text box has moved along with its form.
    EXPECT_EQ(WidgetOf(text)->window(), view.WidgetOf(parent));
}

}  // namespace
}  // namespace belvo
