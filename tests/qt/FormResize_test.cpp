// A dynamic form in its window: the window's new size runs the resizer's pass, the widgets end
// where the pass puts the controls, and nothing of the pass's work shows half done.

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::Px;
using testing::TwipsPerPixel;
using testing::ViewTest;

// Counts the events of one type that reach the widgets it watches.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type_(type) {}
    void Watch(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

// A form made dynamic the way the generated code does it: Form_Load binds a CBelvo, Form_Resize
// calls its Resize.
class DynamicFormTest : public ViewTest {
protected:
    DynamicFormTest()
        : text(Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000)),
          frame(Add(ControlKind::Frame, "fraOptions", 3900, 300, 1800, 3000)),
          option(Add(ControlKind::OptionButton, "optAll", 150, 450, 1500, 255, &frame)),
          button(Add(ControlKind::CommandButton, "cmdOK", 4500, 3450, 1200, 345)) {
        form->On("Load", [this](EventArgs&) {
            cbv = std::make_unique<CBelvo>(host);
            cbv->Form(form);
            cbv->RestrictCtr(&button, modBelvo::gnFIX_WIDTH + modBelvo::gnFIX_HEIGHT);
        });
        form->On("Resize", [this](EventArgs&) {
            ++passes;
            if (QWidget* window = view.WidgetOf(*form))
                updatesDuringPass = updatesDuringPass || window->updatesEnabled();
            if (cbv) cbv->Resize();
        });
    }

    // The user drags the border until the inner area is `width` x `height` pixels.
    void DragBorderTo(int width, int height) {
        Window().resize(width, height);
        QCoreApplication::processEvents();
    }

    void ExpectWidgetsWhereTheModelPutsThem() {
        for (Control* control : form->Controls()) {
            const QRect place(Px(Number(*control, "Left")), Px(Number(*control, "Top")),
                              Px(Number(*control, "Width")), Px(Number(*control, "Height")));
            EXPECT_EQ(WidgetOf(*control)->geometry(), place) << control->Name();
        }
    }

    Control& text;
    Control& frame;
    Control& option;
    Control& button;
    std::unique_ptr<CBelvo> cbv;
    int passes = 0;
    bool updatesDuringPass = false;
};

TEST_F(DynamicFormTest, ABorderDragRunsThePassAndTheWidgetsFollowIt) {
    ASSERT_EQ(TwipsPerPixel(), 15) << "the worked example is in whole pixels at 96 DPI";
    Show(6000, 4000);
    passes = 0;
    DragBorderTo(600, 333);  // 9000 x 4995 twips
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Number(*form, "ScaleWidth"), 9000);
    EXPECT_EQ(Number(text, "Left"), 1800);
    EXPECT_EQ(Number(text, "Width"), 3600);
    EXPECT_EQ(Number(button, "Width"), 1200);
    ExpectWidgetsWhereTheModelPutsThem();
}

TEST_F(DynamicFormTest, ThePassShowsOnlyWhenItHasEnded) {
    Show(6000, 4000);
    EventCounter hides(QEvent::Hide);
    EventCounter paints(QEvent::Paint);
    for (Control* control : form->Controls()) hides.Watch(WidgetOf(*control));
    paints.Watch(&Window());
    QCoreApplication::processEvents();
    paints.count = 0;
    passes = 0;
    updatesDuringPass = false;
    DragBorderTo(Px(7500), Px(5000));
    EXPECT_EQ(passes, 1);
    // The pass hides every control on the form while it moves them; no widget ever was.
    EXPECT_EQ(hides.count, 0);
    // The window could not paint during the pass, and painted once after it.
    EXPECT_FALSE(updatesDuringPass);
    EXPECT_TRUE(Window().updatesEnabled());
    EXPECT_EQ(paints.count, 1);
    ExpectWidgetsWhereTheModelPutsThem();
}

TEST_F(DynamicFormTest, SizesArrivingDuringAPassEndWithTheLast) {
    Show(6000, 4000);
    bool queued = false;
    // The window system sends the next size while the pass lets pending events run.
    form->On("Resize", [&, this](EventArgs&) {
        ++passes;
        if (!queued) {
            queued = true;
            QTimer::singleShot(0, &Window(), [this] { Window().resize(Px(9000), Px(6000)); });
        }
        if (cbv) cbv->Resize();
    });
    DragBorderTo(Px(7500), Px(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Window().size(), QSize(Px(9000), Px(6000)));
    EXPECT_EQ(Number(*form, "ScaleWidth"), Px(9000) * TwipsPerPixel());
    ExpectWidgetsWhereTheModelPutsThem();
}

TEST_F(DynamicFormTest, TheFormsLeastSizeHoldsTheWindow) {
    Show(6000, 4000);
    DragBorderTo(Px(3000), Px(2000));
    EXPECT_EQ(Number(*form, "Width"), 6000 + metrics::kFrameWidth);
    EXPECT_EQ(Window().size(), QSize(Px(6000), Px(4000)));
    ExpectWidgetsWhereTheModelPutsThem();
}

// The program's own resize (a RatioMove, say) outside the user's input: its pass lets pending
// events run, and the view shows nothing of it before it has ended.
TEST_F(DynamicFormTest, AResizeByCodeShowsWhenItsPassHasEnded) {
    Show(6000, 4000);
    EventCounter hides(QEvent::Hide);
    for (Control* control : form->Controls()) hides.Watch(WidgetOf(*control));
    form->Call("Move", {0.0, 0.0, 8000.0 + metrics::kFrameWidth, 5000.0 + metrics::kFrameHeight});
    EXPECT_EQ(hides.count, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(hides.count, 0);
    EXPECT_EQ(Window().size(), QSize(Px(8000), Px(5000)));
    ExpectWidgetsWhereTheModelPutsThem();
}

}  // namespace
}  // namespace belvo
