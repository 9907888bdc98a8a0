// The Belvo Wizard on the real desktop (offscreen): its widgets as tools and assistive
// technology find them, the keys a person uses, and two runs in sequence on the real store.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <memory>
#include <string>

#include "host/Form.h"
#include "host/Host.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "tests/qt/QtEnvironment.h"
#include "tests/qt/ViewFixture.h"
#include "wizard/modMain.h"
#include "wizard/wizBelvo.h"

namespace belvo {
namespace {

struct Place {
    double left, top, width, height;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.left << ", " << p.top << ", " << p.width << ", " << p.height;
}

Place PlaceOf(Form& form) {
    return {form.Number("Left"), form.Number("Top"), form.Number("Width"), form.Number("Height")};
}

// One run of the program on a store of its own, as belvo-wizard wires it.
class ProgramRun {
public:
    ProgramRun() : desktop_("Belvo Wizard"), host_(desktop_), view_(host_, desktop_) {
        program_ = Main(host_, [this] {
            view_.Flush();
            splash_ = PlaceOf(*host_.FormNamed("frmSplash"));
            QWidget* shown = view_.WidgetOf(*host_.FormNamed("frmSplash"));
            splashShown_ = shown != nullptr && shown->isVisible();
        });
        view_.Flush();
    }

    Form& Window() { return program_.wizard->Me(); }
    QWidget& WindowWidget() { return *view_.WidgetOf(Window()); }
    template <class W = QWidget>
    W* Widget(const char* name) {
        return WindowWidget().findChild<W*>(QString::fromLatin1(name));
    }
    const Place& Splash() const { return splash_; }
    bool SplashShown() const { return splashShown_; }
    Host& GetHost() { return host_; }
    void Flush() { view_.Flush(); }
    FormView& View() { return view_; }
    const wizBelvo& Wizard() const { return *program_.wizard; }

private:
    QtDesktop desktop_;
    Host host_;
    FormView view_;
    Program program_;
    Place splash_{};
    bool splashShown_ = false;
};

class WizardOnQt : public ::testing::Test {
protected:
    WizardOnQt() { qputenv("XDG_CONFIG_HOME", store_.path().toUtf8()); }
    ~WizardOnQt() override { qunsetenv("XDG_CONFIG_HOME"); }

    QTemporaryDir store_;
};

TEST_F(WizardOnQt, EveryWidgetIsNamedAfterItsControlWithAnAccessibleName) {
    ProgramRun run;
    struct Case {
        const char* name;
        const char* accessible;
    };
    for (const Case& c : {Case{"cmdNext", "Next >"}, Case{"cmdBack", "< Back"},
                          Case{"txtFormName", "Name of form to be made resizable"},
                          Case{"optResizeOption(0)", "Only Resolution Independence"},
                          Case{"txtProcedures(1)",
                               "Code to be placed in the Form_Load event of form to be made "
                               "dynamic"},
                          Case{"fraWizard(0)", ""}}) {
        SCOPED_TRACE(c.name);
        QWidget* widget = run.Widget(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->accessibleName().toStdString(), c.accessible);
    }
}

TEST_F(WizardOnQt, EnterPressesNextAndEscCancels) {
    ProgramRun run;
    QWidget& window = run.WindowWidget();
    window.activateWindow();
    QWidget* name = run.Widget("txtFormName");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "frmOrders");
    EXPECT_EQ(run.Window().ControlNamed("txtFormName")->Text(), "frmOrders");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(run.Window().ControlNamed("cmdBack")->Flag("Enabled"));  // left panel 0
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(run.GetHost().Forms().empty());
}

TEST_F(WizardOnQt, TabFollowsTheControlsOrderAndAccessKeysReachTheirControls) {
    ProgramRun run;
    run.WindowWidget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&run.WindowWidget()));
    QWidget* name = run.Widget("txtFormName");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "chkNewForm");
    // "All Fi&xed": the panels that are not shown keep their own "Fi&xed" to themselves.
    QTest::keyClick(&run.WindowWidget(), Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(run.Window().Array("optResizeOption")->Item(2)->Flag("Value"));
}

TEST_F(WizardOnQt, TheSecondRunOpensWhereTheFirstWasClosedOnTheRealStore) {
    const Place closed{1500, 1200, 9000, 6000};
    {
        ProgramRun first;
        EXPECT_TRUE(first.SplashShown());
        EXPECT_EQ(PlaceOf(first.Window()), first.Splash());
        first.Window().Call("Move", {closed.left, closed.top, closed.width, closed.height});
        first.WindowWidget().close();  // the close box: the window unloads
        ASSERT_TRUE(first.GetHost().Forms().empty());
    }
    ProgramRun second;
    EXPECT_EQ(second.Splash(), closed);
    EXPECT_EQ(PlaceOf(second.Window()), closed);
}

TEST_F(WizardOnQt, ACodeBoxShowsItsLinesInAFixedPitchFontAndCopyPutsTheHostsLineEnds) {
    ProgramRun run;
    Control& box = *run.Window().ControlNamed("txtGeneralDeclarations");
    run.Window().ControlNamed("txtFormName")->Set("Text", std::string("Form1"));
    // All Resize: panels 3 to 6, then the code for a new form.
    for (int next = 0; next < 5; ++next) run.Window().ControlNamed("cmdNext")->Raise("Click");
    run.Flush();
    auto* shown = run.Widget<QPlainTextEdit>("txtGeneralDeclarations");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_TRUE(QFontInfo(shown->font()).fixedPitch());
    const QString text = QString::fromStdString(box.Text());
    ASSERT_TRUE(text.contains(QLatin1String("\r\n   Set CBVForm1.Form = Me\r\n")));
    EXPECT_EQ(shown->toPlainText(), QString(text).replace(QLatin1String("\r\n"), "\n"));

    QApplication::clipboard()->setText(QStringLiteral("before"));
    auto* copy = run.Widget<QAbstractButton>("cmdCopyAll");
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

// The finish panel's places were made for the host's narrow sans serif. In its substitute the
// congratulation took a fourth line, over the files reminder below it, and the reminder's last
// line fell out of its label.
TEST_F(WizardOnQt, TheFinishPanelsCongratulationAndFilesReminderFitTheirPlaces) {
    ProgramRun run;
    // All Resize: panels 3 to 6, the code for a new form, then the finish.
    for (int next = 0; next < 6; ++next) run.Window().ControlNamed("cmdNext")->Raise("Click");
    run.Flush();
    auto* finish = run.Widget<QLabel>("lblFinish");
    auto* files = run.Widget<QLabel>("Label8");
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(finish->isVisible());
    EXPECT_LE(finish->heightForWidth(finish->width()), files->y() - finish->y());
    EXPECT_LE(files->heightForWidth(files->width()), files->height());
}

// The small form dragged with the mouse: its outline follows the pointer, and where it is released
// the cells, the small form and mnPosition follow.
TEST_F(WizardOnQt, TheMouseDragsTheSmallFormOntoTheCentreCellAndOutOntoTheDesktop) {
    ProgramRun run;
    run.Wizard().ControlNamed("cmdNext")->Raise("Click");  // the default-position panel
    run.View().Flush();
    QWidget& window = run.WindowWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow& handle = *window.windowHandle();
    auto at = [&](const char* name, QPoint inside) {
        return run.Widget(name)->mapTo(&window, inside);
    };
    auto middle = [&](const char* name) { return at(name, run.Widget(name)->rect().center()); };
    Control& small = *run.Wizard().ControlNamed("imgForm");
    Control& centre = *run.Wizard().ControlNamed("imgPosition(4)");
    const std::string picture = small.Text("Picture");

    QTest::mousePress(&handle, Qt::LeftButton, {}, middle("imgForm"));
    ASSERT_NE(run.View().DragOutline(), nullptr);
    const QPoint grab = middle("imgForm") - run.View().DragOutline()->pos();
    QTest::mouseMove(&handle, middle("imgPosition(4)"));
    EXPECT_EQ(run.View().DragOutline()->pos(), middle("imgPosition(4)") - grab);
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, middle("imgPosition(4)"));
    run.View().Flush();
    EXPECT_EQ(run.Wizard().Position(), 4);
    EXPECT_EQ(centre.Text("Picture"), picture);
    EXPECT_FALSE(run.Widget("imgForm")->isVisible());

    // Out of the cell onto a point of the desktop picture that the large form leaves free.
    const QPoint free(4, 4);
    QTest::mousePress(&handle, Qt::LeftButton, {}, middle("imgPosition(4)"));
    ASSERT_NE(run.View().DragOutline(), nullptr);
    QTest::mouseMove(&handle, at("imgDeskTop", free));
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, at("imgDeskTop", free));
    run.View().Flush();
    EXPECT_EQ(run.View().DragOutline(), nullptr);
    EXPECT_EQ(run.Wizard().Position(), -1);
    EXPECT_EQ(centre.Text("Picture"), run.Wizard().ControlNamed("imgNoImage")->Text("Picture"));
    EXPECT_TRUE(run.Widget("imgForm")->isVisible());
    const double twips = testing::TwipsPerPixel();
    EXPECT_EQ(small.Number("Left"),
              free.x() * twips - static_cast<long>(std::nearbyint(small.Number("Width"))) / 2);
    EXPECT_EQ(small.Number("Top"),
              free.y() * twips - static_cast<long>(std::nearbyint(small.Number("Height"))) / 2);
}

}  // namespace
}  // namespace belvo
