// belvo-replay --show: the forms a scenario left visible open in windows whose resizing still
// runs the scenario's CBelvo instances, until the last window is closed.

#include <gtest/gtest.h>

#include <QRect>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Metrics.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "tests/qt/ViewFixture.h"
#include "tools/replay/Replay.h"
#include "tools/replay/Show.h"
#include "tools/replay/World.h"

namespace belvo::replay {
namespace {

using testing::Px;
using testing::TwipsPerPixel;

// Form1 is dynamic and shown; Form2 is loaded but never shown, so it has no window to close.
constexpr const char* kScenario = R"({
  "instances": ["CBVForm1"],
  "forms": [
    {"name": "Form1", "resizeHandler": "CBVForm1", "Width": 6120, "Height": 4405, "controls": [
      {"type": "TextBox", "name": "txtFree", "Left": 1200, "Top": 600, "Width": 2400, "Height": 1000}
    ]},
    {"name": "Form2", "Width": 3120, "Height": 2405}
  ],
  "steps": [
    {"set": "CBVForm1.Form", "value": "Form1"},
    {"show": "Form1"},
    {"load": "Form2"}
  ]
})";

// Gives -99999 when the property cannot be read or is not a number. No expected value here equals
// that, so the comparison fails with a visible number instead of the test stopping on a missing
// value.
double Number(Object& object, const char* property) {
    auto got = object.Get(property);
    return got ? AsNumber(got.value()).value_or(-99999) : -99999;
}

// Reads the model as it stands at the time of the call, so comparing a widget with this shows
// whether view and model agree, whatever the layout came to.
QRect PlaceOf(Control& control) {
    return {Px(Number(control, "Left")), Px(Number(control, "Top")), Px(Number(control, "Width")),
            Px(Number(control, "Height"))};
}

class ReplayShowTest : public ::testing::Test {
protected:
    // Plays kScenario, then runs `shown` in its world; the replay's exit code.
    int Play(const AfterReplay& shown) {
        return ReplayText(kScenario, "show.json", out, err, shown);
    }

    // Members rather than locals, so that a callback can look at what has been written while the
    // replay is still under way.
    std::ostringstream out;
    std::ostringstream err;
};

// The callback takes its copy of `out` before ReplayText returns, so the lines must have been
// written by the time the windows open. If the callback never ran, the copy would stay empty and
// differ from the four lines of the plain run.
TEST_F(ReplayShowTest, TheLinesComeFirstAsWithoutShowing) {
    std::ostringstream plain;
    ASSERT_EQ(ReplayText(kScenario, "show.json", plain, err), kPlayed);
    std::string linesWhenShown;
    EXPECT_EQ(Play([&](World&) {
                  linesWhenShown = out.str();
                  return kPlayed;
              }),
              kPlayed);
    EXPECT_EQ(linesWhenShown, plain.str());
    const std::string lines = plain.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);
}

TEST_F(ReplayShowTest, AVisibleFormOpensWithItsControlsWhereTheModelHasThem) {
    ASSERT_EQ(Play([](World& world) {
                  const std::unique_ptr<FormView> view = ShowForms(world);
                  Form& form1 = *world.GetHost().FormNamed("Form1");
                  Form& form2 = *world.GetHost().FormNamed("Form2");
                  QWidget* window = view->WidgetOf(form1);
                  EXPECT_NE(window, nullptr);
                  // gtest's ASSERT macros return nothing and so cannot be used in a lambda that
                  // returns a code. The check is an EXPECT followed by an early return, and the
                  // other code makes the outer ASSERT_EQ fail too.
                  if (window == nullptr) return kBadScenario;
                  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
                  QWidget* hidden = view->WidgetOf(form2);
                  // Both outcomes are allowed for a form that was never shown: no widget at all,
                  // or one that is not visible.
                  EXPECT_TRUE(hidden == nullptr || !hidden->isVisible());
                  Control& text = *form1.ControlNamed("txtFree");
                  // At 15 twips per pixel 1200, 600 and 2400 are 80, 40 and 160 pixels, but 1000
                  // is not a whole number of pixels. Going through Px gives the expected height
                  // the same rounding as the helper used everywhere else here.
                  EXPECT_EQ(view->WidgetOf(text)->geometry(),
                            QRect(Px(1200), Px(600), Px(2400), Px(1000)));
                  return kPlayed;
              }),
              kPlayed);
}

TEST_F(ReplayShowTest, ResizingTheWindowRunsTheLiveInstance) {
    ASSERT_EQ(TwipsPerPixel(), 15) << "the sizes below are in whole pixels at 96 DPI";
    ASSERT_EQ(Play([](World& world) {
                  const std::unique_ptr<FormView> view = ShowForms(world);
                  Form& form1 = *world.GetHost().FormNamed("Form1");
                  Control& text = *form1.ControlNamed("txtFree");
                  QWidget* window = view->WidgetOf(form1);
                  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
                  // QWidget::resize sets the size without the window frame, so 600 * 15 = 9000 is
                  // the inner width. The form started with 6000 inside, so the text box moves from
                  // 1200 to 1200 / 6000 * 9000 = 1800 and widens from 2400 to 3600.
                  window->resize(600, 300);  // 9000 x 4500 twips inside
                  // Lets the outstanding events of the resize run before the model is read.
                  QCoreApplication::processEvents();
                  EXPECT_EQ(Number(form1, "ScaleWidth"), 9000);
                  // Proportional: 1200 / 6000 of the new width, 2400 / 6000 of it wide.
                  EXPECT_EQ(Number(text, "Left"), 1800);
                  EXPECT_EQ(Number(text, "Width"), 3600);
                  // The handler changes the model, and the new place must then have reached the
                  // widget as well.
                  EXPECT_EQ(view->WidgetOf(text)->geometry(), PlaceOf(text));
                  return kPlayed;
              }),
              kPlayed);
}

TEST_F(ReplayShowTest, AMaximizedFormIsLaidOutForTheRealScreen) {
    // The scenario brings its own screen and maximizes the form during the replay, before any
    // window exists. Showing it must lay the form out once more, for the screen it really opens
    // on.
    constexpr const char* kMaximized = R"({
      "instances": ["CBVForm1"],
      "screen": {"Width": 15360, "Height": 11520},
      "forms": [
        {"name": "Form1", "resizeHandler": "CBVForm1", "Width": 6120, "Height": 4405,
         "controls": [
          {"type": "TextBox", "name": "txtFree", "Left": 1200, "Top": 600, "Width": 2400,
           "Height": 1000}
        ]}
      ],
      "steps": [
        {"set": "CBVForm1.Form", "value": "Form1"},
        {"show": "Form1"},
        {"set": "Form1.WindowState", "value": 2}
      ]
    })";
    const ScreenSize real = QtDesktop::PrimaryScreen();
    // With equal widths the checks below would pass even if nothing had been laid out again.
    ASSERT_NE(real.width, 15360) << "the real screen must differ from the scenario's";
    ASSERT_EQ(ReplayText(kMaximized, "maximized.json", out, err,
                         [&](World& world) {
                             const std::unique_ptr<FormView> view = ShowForms(world);
                             Form& form1 = *world.GetHost().FormNamed("Form1");
                             Control& text = *form1.ControlNamed("txtFree");
                             EXPECT_EQ(Number(form1, "Width"), real.width);
                             const double inner = Number(form1, "ScaleWidth");
                             EXPECT_EQ(inner, real.width - metrics::kFrameWidth);
                             // In proportion: 2400 / 6000 of the inner width.
                             EXPECT_EQ(Number(text, "Width"), std::floor(0.4F * inner));
                             return kPlayed;
                         }),
              kPlayed)
        << err.str();
}

TEST_F(ReplayShowTest, TheLoopEndsWhenTheLastWindowIsClosed) {
    ASSERT_EQ(Play([this](World& world) {
                  const std::unique_ptr<FormView> view = ShowForms(world);
                  Form& form1 = *world.GetHost().FormNamed("Form1");
                  QWidget* window = view->WidgetOf(form1);
                  // Queued before the loop starts, because RunUntilClosed does not return while a
                  // window is open. With the window as its context, the call is dropped if the
                  // window is destroyed first.
                  QTimer::singleShot(0, window, [window] { window->close(); });
                  const int code = RunUntilClosed(world, *view, err);
                  // Form2 is still loaded: its hidden window did not keep the loop going.
                  EXPECT_EQ(world.GetHost().Forms(),
                            std::vector<Form*>{world.GetHost().FormNamed("Form2")});
                  return code;
              }),
              kPlayed);
    // Closing the last window is the normal end and must not be reported as a problem.
    EXPECT_EQ(err.str(), "");
}

TEST_F(ReplayShowTest, NothingVisibleEndsAtOnceSayingSo) {
    ASSERT_EQ(Play([this](World& world) {
                  const std::unique_ptr<FormView> view = ShowForms(world);
                  // Form1 was the only visible form, so nothing is left that a user could close.
                  world.GetHost().Unload(*world.GetHost().FormNamed("Form1"));
                  view->Flush();
                  // Nothing is queued here to end a loop, so one that started anyway would hang
                  // the test. Having nothing to show still counts as a played scenario.
                  return RunUntilClosed(world, *view, err);
              }),
              kPlayed);
    EXPECT_NE(err.str().find("nothing to show"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace belvo::replay
