// The user's input as the view hands it to the model: the right host events, with the right
// arguments, once; and never the model's own changes taken for the user's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::Px;
using testing::TwipsPerPixel;
using testing::ViewTest;

// Sends clicks to the window at the control's middle instead of to the control's own widget. What
// lies under that point and is willing to take the mouse then decides who hears it, which the
// tests of disabled controls and of dragging depend on.
class InputTest : public ViewTest {
protected:
    void Click(Control& control, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(&Handle(), Qt::LeftButton, modifiers, Middle(control));
    }
};

// The three events must come in this order and no others among those listened for. The position is
// relative to the button and in twips: a click 10 pixels in arrives as 10 times the twips per
// pixel, wherever the button stands on the form.
TEST_F(InputTest, AClickOnAButtonRaisesMouseDownMouseUpAndClick) {
    Control& button = Add(ControlKind::CommandButton, "cmdNext", 4680, 3150, 960, 345);
    Listen(button, {"MouseDown", "MouseUp", "Click"});
    Show();
    QTest::mouseClick(&Handle(), Qt::LeftButton, Qt::ShiftModifier, At(button, QPoint(10, 5)));
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard[0].event, "MouseDown");
    EXPECT_EQ(heard[1].event, "MouseUp");
    EXPECT_EQ(heard[2].event, "Click");
    EXPECT_EQ(heard[0].args.button, 1);
    EXPECT_EQ(heard[0].args.shift, 1);
    EXPECT_EQ(heard[0].args.x, 10 * TwipsPerPixel());
    EXPECT_EQ(heard[0].args.y, 5 * TwipsPerPixel());
}

// A user's click changes the value; the model raises Click for it, once.
struct ChoiceCase {
    // The name also becomes part of the test's name, where googletest accepts no blanks or
    // punctuation. Equal before and after values mean that the click must change nothing.
    const char* name;
    ControlKind kind;
    Value before;
    Value after;
};

// Googletest finds this by argument lookup and prints the name in its messages instead of the raw
// bytes of the row.
void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ClickChangesTheValue : public InputTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Listening starts after the value is set, so that the model's own change is not counted. A check
// box at 2 goes to 1 and raises one Click; an option already true stays true and raises none.
TEST_P(ClickChangesTheValue, AndClickComesOnce) {
    Control& choice = Add(GetParam().kind, "ctlChoice", 840, 870, 1500, 255);
    choice.Set("Caption", std::string("Ne&w"));
    choice.Set("Value", GetParam().before);
    Listen(choice, {"Click"});
    Show();
    Click(choice);
    auto value = choice.Get("Value");
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value(), GetParam().after);
    EXPECT_EQ(Count(choice, "Click"), GetParam().before == GetParam().after ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ClickChangesTheValue,
    ::testing::Values(ChoiceCase{"Unchecked", ControlKind::CheckBox, 0.0, 1.0},
                      ChoiceCase{"Checked", ControlKind::CheckBox, 1.0, 0.0},
                      ChoiceCase{"Grayed", ControlKind::CheckBox, 2.0, 1.0},
                      ChoiceCase{"OptionOff", ControlKind::OptionButton, false, true},
                      ChoiceCase{"OptionOn", ControlKind::OptionButton, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both options stand directly on the form and so make up one group. The old choice must be cleared
// in the widget and in the model alike, where false reads as the number 0.
TEST_F(InputTest, ChoosingAnOptionClearsItsNeighbours) {
    Control& all = Add(ControlKind::OptionButton, "optAll", 840, 1830, 1065, 255);
    Control& fixed = Add(ControlKind::OptionButton, "optFixed", 840, 2115, 1065, 255);
    all.Set("Value", true);
    Show();
    Click(fixed);
    EXPECT_FALSE(As<QRadioButton>(all)->isChecked());
    EXPECT_TRUE(As<QRadioButton>(fixed)->isChecked());
    EXPECT_EQ(Number(all, "Value"), 0);
}

// Three keys give three Change events, not one for the finished text.
TEST_F(InputTest, TypingSetsTextAndRaisesChangePerKey) {
    Control& text = Add(ControlKind::TextBox, "txtFormName", 1680, 495, 1335, 285);
    Listen(text, {"Change"});
    Show();
    Activate();
    QTest::keyClicks(WidgetOf(text), "frm");
    EXPECT_EQ(text.Text(), "frm");
    EXPECT_EQ(Count(text, "Change"), 3);
}

// Return must reach the model as carriage return and line feed, so the text has four characters,
// although the Qt widget itself keeps a line end as a single character.
TEST_F(InputTest, TypingInAMultiLineBoxKeepsTheHostsLineEnds) {
    Control& text = Add(ControlKind::TextBox, "txtCode", 60, 525, 4455, 1545);
    text.Set("MultiLine", true);
    Show();
    Activate();
    QTest::keyClicks(WidgetOf(text), "a");
    QTest::keyClick(WidgetOf(text), Qt::Key_Return);
    QTest::keyClicks(WidgetOf(text), "b");
    EXPECT_EQ(text.Text(), "a\r\nb");
}

// The second item has index 1, as ListIndex counts from 0.
TEST_F(InputTest, ChoosingAListItemSetsListIndexAndRaisesClick) {
    Control& list = Add(ControlKind::ListBox, "lstRestricted", 120, 120, 2000, 1500);
    for (const char* item : {"cmdOK", "cmdCancel"}) list.Call("AddItem", {std::string(item)});
    Listen(list, {"Click"});
    Show();
    auto* widget = As<QListWidget>(list);
    // The item's rectangle is in the coordinates of the list's viewport, so its centre is mapped
    // from there to the window before the click.
    const QRect row = widget->visualItemRect(widget->item(1));
    QTest::mouseClick(&Handle(), Qt::LeftButton, {},
                      widget->viewport()->mapTo(&Window(), row.center()));
    EXPECT_EQ(Number(list, "ListIndex"), 1);
    EXPECT_EQ(Count(list, "Click"), 1);
}

// Follows one press through drag and release. The right button reads as 2 and Ctrl as 2, where the
// left button and Shift read as 1. While the button is down the form must not hear the moves, even
// though the pointer is above the label, and y then goes negative.
TEST_F(InputTest, TheMouseOnALabelIsCapturedWhileTheButtonIsHeld) {
    Control& label = Add(ControlKind::Label, "lblHelp", 210, 2865, 3000, 255);
    Listen(label, {"MouseDown", "MouseMove", "MouseUp", "Click"});
    Listen(*form, {"MouseMove", "Click"});
    Show();
    QTest::mousePress(&Handle(), Qt::RightButton, Qt::ControlModifier, At(label, QPoint(4, 3)));
    // Dragged off the label: the label still gets the moves, relative to itself.
    QTest::mouseMove(&Handle(), At(label, QPoint(4, -30)));
    QTest::mouseRelease(&Handle(), Qt::RightButton, {}, At(label, QPoint(4, -30)));
    ASSERT_TRUE(Last(label, "MouseDown"));
    EXPECT_EQ(Last(label, "MouseDown")->args.button, 2);
    EXPECT_EQ(Last(label, "MouseDown")->args.shift, 2);
    ASSERT_TRUE(Last(label, "MouseMove"));
    EXPECT_EQ(Last(label, "MouseMove")->args.y, -30 * TwipsPerPixel());
    EXPECT_EQ(Last(label, "MouseMove")->args.button, 2);
    EXPECT_EQ(Count(label, "MouseUp"), 1);
    EXPECT_EQ(Count(*form, "MouseMove"), 0);
    // Released off the label: no click.
    EXPECT_EQ(Count(label, "Click"), 0);
    // The counts run on from the first press, so a total of 1 shows that only this complete click
    // raised the event.
    Click(label);
    EXPECT_EQ(Count(label, "Click"), 1);
    // Where no control is, the form hears the mouse.
    QTest::mouseMove(&Handle(), QPoint(Px(6000) - 5, 5));
    ASSERT_TRUE(Last(*form, "MouseMove"));
    EXPECT_EQ(Last(*form, "MouseMove")->args.x, (Px(6000) - 5) * TwipsPerPixel());
    EXPECT_EQ(Last(*form, "MouseMove")->args.button, 0);
}

// The button hears nothing, and the frame gets the press in its own coordinates: the button's left
// edge inside the frame plus half the button's width. The sum is made in pixels and converted
// last, as the view only knows whole pixels.
TEST_F(InputTest, ADisabledControlLeavesTheMouseToItsContainer) {
    Control& frame = Add(ControlKind::Frame, "fraWizard", 2205, 120, 4605, 2730);
    Control& button = Add(ControlKind::CommandButton, "cmdSizeSet", 300, 300, 750, 390, &frame);
    button.Set("Enabled", false);
    Listen(button, {"MouseDown", "Click"});
    Listen(frame, {"MouseDown"});
    Show();
    Click(button);
    EXPECT_EQ(Count(button, "MouseDown") + Count(button, "Click"), 0);
    ASSERT_TRUE(Last(frame, "MouseDown"));
    EXPECT_EQ(Last(frame, "MouseDown")->args.x,
              (Px(300) + WidgetOf(button)->rect().center().x()) * TwipsPerPixel());
}

// Listening starts after the window is active, since activation itself gives the focus to a
// control and would add an event. Tab from the second of the two boxes wraps round to the first.
TEST_F(InputTest, FocusRaisesGotFocus) {
    Control& name = Add(ControlKind::TextBox, "txtFormName", 1680, 495, 1335, 285);
    Control& parent = Add(ControlKind::TextBox, "txtMDIParent", 1680, 995, 1335, 285);
    Show();
    Activate();
    Listen(name, {"GotFocus"});
    Listen(parent, {"GotFocus"});
    Click(parent);
    EXPECT_EQ(Count(parent, "GotFocus"), 1);
    QTest::keyClick(&Window(), Qt::Key_Tab);
    EXPECT_TRUE(WidgetOf(name)->hasFocus());
    EXPECT_EQ(Count(name, "GotFocus"), 1);
}

// A label cannot take the focus, so Alt+R passes it to the control added right after the label.
// Adding another control between the two would change which one is reached.
TEST_F(InputTest, MnemonicsClickButtonsAndLabelsFocusTheNextControl) {
    Control& next = Add(ControlKind::CommandButton, "cmdNext", 4680, 3150, 960, 345);
    next.Set("Caption", std::string("&Next >"));
    Control& check = Add(ControlKind::CheckBox, "chkNewForm", 840, 870, 750, 255);
    check.Set("Caption", std::string("Ne&w"));
    Control& label = Add(ControlKind::Label, "Label1", 1080, 510, 540, 255);
    label.Set("Caption", std::string("Fo&rm:"));
    Control& text = Add(ControlKind::TextBox, "txtFormName", 1680, 495, 1335, 285);
    Control& literal = Add(ControlKind::CommandButton, "cmdSave", 45, 3150, 960, 345);
    literal.Set("Caption", std::string("Save && &Quit"));
    Listen(next, {"Click"});
    Listen(check, {"Click"});
    Listen(text, {"GotFocus"});
    Listen(literal, {"Click"});
    Show();
    Activate();
    QTest::keyClick(&Window(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Count(next, "Click"), 1);
    // The mnemonic does all that a click does: it changes the value from 0 to 1 and raises Click
    // once.
    QTest::keyClick(&Window(), Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(Number(check, "Value"), 1);
    EXPECT_EQ(Count(check, "Click"), 1);
    QTest::keyClick(&Window(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(WidgetOf(text)->hasFocus());
    EXPECT_EQ(Count(text, "GotFocus"), 1);
    // "&&" is an ampersand: only the Q is the mnemonic.
    QTest::keyClick(&Window(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Count(literal, "Click"), 0);
    QTest::keyClick(&Window(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(Count(literal, "Click"), 1);
}

// The keys go to the text box, which has no use for them, and must end up at the default and
// cancel buttons. The counts run through the whole test, so the later checks for 1 on the default
// button mean that it was not clicked again.
TEST_F(InputTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
    Control& text = Add(ControlKind::TextBox, "txtFormName", 1680, 495, 1335, 285);
    Control& back = Add(ControlKind::CommandButton, "cmdBack", 3735, 3150, 960, 345);
    Control& next = Add(ControlKind::CommandButton, "cmdNext", 4680, 3150, 960, 345);
    Control& cancel = Add(ControlKind::CommandButton, "cmdCancel", 5850, 3150, 960, 345);
    next.Set("Default", true);
    cancel.Set("Cancel", true);
    for (Control* button : {&back, &next, &cancel}) Listen(*button, {"Click"});
    Show();
    Activate();
    WidgetOf(text)->setFocus();
    QTest::keyClick(WidgetOf(text), Qt::Key_Return);
    EXPECT_EQ(Count(next, "Click"), 1);
    QTest::keyClick(WidgetOf(text), Qt::Key_Escape);
    EXPECT_EQ(Count(cancel, "Click"), 1);
    // A focused button answers Enter itself.
    WidgetOf(back)->setFocus();
    // The keypad's Enter is a different key code from Return, and both must work.
    QTest::keyClick(WidgetOf(back), Qt::Key_Enter);
    EXPECT_EQ(Count(back, "Click"), 1);
    EXPECT_EQ(Count(next, "Click"), 1);
    // A disabled default button does not.
    next.Set("Enabled", false);
    // Carries the disabled state to the widget before the key arrives; otherwise the button there
    // might still answer.
    view.Flush();
    QTest::keyClick(WidgetOf(text), Qt::Key_Return);
    EXPECT_EQ(Count(next, "Click"), 1);
}

// The model's own change reaches the widget and raises its event as often as the model raises
// it; the widget's signals about it never come back as the user's.
struct EchoCase {
    // The change receives the view as well, so that a case can flush between two steps. The number
    // of times is what the model raises by itself: one more would be an echo from the widget, one
    // less a lost event.
    const char* name;
    ControlKind kind;
    const char* event;
    std::function<void(Control&, FormView&)> change;
    int times;
};

void PrintTo(const EchoCase& row, std::ostream* out) { *out << row.name; }

class NoEcho : public InputTest, public ::testing::WithParamInterface<EchoCase> {};

// The change is flushed and pending Qt events are run before counting, so that an echo has had its
// chance to arrive. Without that the test could pass too early.
TEST_P(NoEcho, TheEventComesOnlyFromTheModel) {
    // Takes the focus when the window is activated, so that the tested control does not.
    Add(ControlKind::TextBox, "txtFirst", 0, 0, 1200, 285);
    Control& control = Add(GetParam().kind, "ctlTested", 600, 600, 2400, 1200);
    // Only the list box case relies on these items. The other kinds are asked too, and the result
    // is ignored.
    for (const char* item : {"a", "b"}) control.Call("AddItem", {std::string(item)});
    Show();
    Activate();
    Listen(control, {GetParam().event});
    GetParam().change(control, view);
    view.Flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(control, GetParam().event), GetParam().times);
}

INSTANTIATE_TEST_SUITE_P(
    ModelChanges, NoEcho,
    ::testing::Values(
        EchoCase{"Text", ControlKind::TextBox, "Change",
                 [](Control& c, FormView&) { c.Set("Text", std::string("frmMain")); }, 1},
        // The box shows a lone line feed as a line end, which it would give back as 13 and 10.
        EchoCase{"MultiLineText", ControlKind::TextBox, "Change",
                 [](Control& c, FormView& view) {
                     // Flushed first, so that the widget already is a multi-line box when the text
                     // with the lone line feed reaches it.
                     c.Set("MultiLine", true);
                     view.Flush();
                     c.Set("Text", std::string("a\nb"));
                 },
                 1},
        EchoCase{"CheckBoxValue", ControlKind::CheckBox, "Click",
                 [](Control& c, FormView&) { c.Set("Value", 1.0); }, 1},
        EchoCase{"OptionValue", ControlKind::OptionButton, "Click",
                 [](Control& c, FormView&) { c.Set("Value", true); }, 1},
        // Filling the list anew clears and restores its selection.
        EchoCase{"ListIndexThenItems", ControlKind::ListBox, "Click",
                 [](Control& c, FormView& view) {
                     // The selection must be in the widget before the item is added. Flushed
                     // together, the two changes would not show whether refilling the list
                     // disturbs an existing selection.
                     c.Set("ListIndex", 1.0);
                     view.Flush();
                     c.Call("AddItem", {std::string("c")});
                 },
                 1},
        EchoCase{"ScrollBarValue", ControlKind::VScrollBar, "Change",
                 [](Control& c, FormView&) { c.Set("Value", 9.0); }, 1},
        EchoCase{"TabBySSTab", ControlKind::SSTab, "Click",
                 [](Control& c, FormView&) { c.Set("Tab", 2.0); }, 0},
        EchoCase{"SetFocus", ControlKind::TextBox, "GotFocus",
                 [](Control& c, FormView&) { c.Call("SetFocus"); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One Move changes position and size and must give one Resize. The width must read exactly 7000
// afterwards: a size coming back from the window would be in whole pixels and could replace it
// with a nearby value.
TEST_F(InputTest, TheModelsOwnResizeIsNotReportedBack) {
    int resizes = 0;
    form->On("Resize", [&resizes](EventArgs&) { ++resizes; });
    Show();
    // Showing the form may raise Resize too, so counting starts afresh here.
    resizes = 0;
    form->Call("Move", {900.0, 900.0, 7000.0, 5000.0});
    view.Flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Number(*form, "Width"), 7000);
    EXPECT_EQ(Number(*form, "Left"), 900);
}

// The width is read inside the handler, which proves that the form already has its new size when
// Resize is raised. The window's size is the inner area, so ScaleWidth matches it directly, while
// Height has the frame's height added.
TEST_F(InputTest, ABorderDragSetsTheFormsSizeAndRaisesResize) {
    std::vector<double> widths;
    form->On("Resize", [&](EventArgs&) { widths.push_back(Number(*form, "ScaleWidth")); });
    Show(6000, 4000);
    widths.clear();
    Window().resize(Px(6000) + 30, Px(4000) + 12);
    QCoreApplication::processEvents();
    ASSERT_EQ(widths.size(), 1U);
    EXPECT_EQ(widths[0], (Px(6000) + 30) * TwipsPerPixel());
    EXPECT_EQ(Number(*form, "Height"), (Px(4000) + 12) * TwipsPerPixel() + metrics::kFrameHeight);
}

// Compared with where the window really is, as the window system may place it elsewhere than
// asked.
TEST_F(InputTest, MovingTheWindowMovesTheForm) {
    Show();
    Window().move(Window().pos() + QPoint(40, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(Number(*form, "Left"), Window().x() * TwipsPerPixel());
    EXPECT_EQ(Number(*form, "Top"), Window().y() * TwipsPerPixel());
}

// The first close is refused, so the window stays visible and the form loaded; the second goes
// through. Two Unload events in all mean that each attempt asks the handler exactly once.
TEST_F(InputTest, TheCloseBoxUnloadsUnlessUnloadCancels) {
    bool keep = true;
    int unloads = 0;
    form->On("Unload", [&](EventArgs& args) {
        ++unloads;
        args.cancel = keep;
    });
    Show();
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(form->Loaded());
    keep = false;
    EXPECT_TRUE(Window().close());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(unloads, 2);
}

// Drag and drop of the wizard's small form picture.
class DragTest : public InputTest {
protected:
    // The small form lies within the desktop picture, from 600 to 1455 twips across against 300 to
    // 2700, and is added later so that it is on top and gets the press. The members are
    // initialised in the order they are declared, so reordering the declarations would change
    // which image covers the other.
    DragTest()
        : desk(Add(ControlKind::Image, "imgDeskTop", 300, 300, 2400, 1800)),
          small(Add(ControlKind::Image, "imgForm", 600, 600, 855, 375)),
          cell(Add(ControlKind::Image, "imgPosition", 3300, 300, 800, 600)) {
        for (Control* image : {&desk, &small, &cell})
            Listen(*image, {"MouseDown", "MouseUp", "Click", "DragDrop"});
    }

    Control& desk;
    Control& small;
    Control& cell;
};

// With DragMode 1 the press itself starts the drag. The outline has the size of the control and
// stays under the pointer at the spot where it was grabbed, 10 and 8 pixels in, while the drop is
// reported relative to the control that receives it.
TEST_F(DragTest, DragModeOneDragsOnPressAndDropsOnTheControlUnderThePointer) {
    small.Set("DragMode", 1.0);
    Show();
    QTest::mousePress(&Handle(), Qt::LeftButton, {}, At(small, QPoint(10, 8)));
    ASSERT_NE(view.DragOutline(), nullptr);
    EXPECT_EQ(view.DragOutline()->size(), WidgetOf(small)->size());
    const QPoint drop = At(cell, QPoint(20, 15));
    QTest::mouseMove(&Handle(), drop);
    EXPECT_EQ(view.DragOutline()->pos(), drop - QPoint(10, 8));
    QTest::mouseRelease(&Handle(), Qt::LeftButton, {}, drop);
    EXPECT_EQ(view.DragOutline(), nullptr);
    // Checked before the event is fetched, because the next line dereferences it.
    ASSERT_EQ(Count(cell, "DragDrop"), 1);
    const testing::Heard dropped = *Last(cell, "DragDrop");
    EXPECT_EQ(dropped.args.source, &small);
    EXPECT_EQ(dropped.args.x, 20 * TwipsPerPixel());
    EXPECT_EQ(dropped.args.y, 15 * TwipsPerPixel());
    // Dragging is all the mouse did.
    EXPECT_EQ(Count(small, "MouseDown") + Count(small, "MouseUp") + Count(small, "Click"), 0);
}

// The drop point, 5500 by 3500 twips, is beyond all three images: the farthest right ends at 4100
// and the lowest at 2100. The outline must vanish all the same.
TEST_F(DragTest, ADropWhereNoControlIsDropsNothing) {
    small.Set("DragMode", 1.0);
    Show();
    QTest::mousePress(&Handle(), Qt::LeftButton, {}, Middle(small));
    const QPoint empty(Px(5500), Px(3500));
    QTest::mouseMove(&Handle(), empty);
    QTest::mouseRelease(&Handle(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(view.DragOutline(), nullptr);
    for (Control* image : {&desk, &small, &cell}) EXPECT_EQ(Count(*image, "DragDrop"), 0);
}

// Here DragMode is left alone and the handler starts the drag while the press is still being
// delivered. From then on the release belongs to the drag, so the control gets neither MouseUp nor
// Click.
TEST_F(DragTest, DragOneInMouseDownStartsADrag) {
    cell.On("MouseDown", [this](EventArgs&) { cell.Call("Drag", {1.0}); });
    Show();
    QTest::mousePress(&Handle(), Qt::LeftButton, {}, Middle(cell));
    ASSERT_NE(view.DragOutline(), nullptr);
    // A point of the desktop picture that the small form does not cover.
    const QPoint drop = At(desk, QPoint(100, 80));
    QTest::mouseMove(&Handle(), drop);
    QTest::mouseRelease(&Handle(), Qt::LeftButton, {}, drop);
    ASSERT_EQ(Count(desk, "DragDrop"), 1);
    EXPECT_EQ(Last(desk, "DragDrop")->args.source, &cell);
    EXPECT_EQ(Last(desk, "DragDrop")->args.x, 100 * TwipsPerPixel());
    EXPECT_EQ(Count(cell, "MouseUp") + Count(cell, "Click"), 0);
}

// Having a DragDrop handler is what makes a control a target, so the label refuses although it is
// a control. The stops run from taken to refused twice and back to taken, to show that the pointer
// changes in both directions during one drag.
TEST_F(DragTest, ThePointerShowsWhetherADropWouldBeTakenWhereItIs) {
    Control& note = Add(ControlKind::Label, "lblNote", 3300, 1500, 800, 600);
    small.Set("DragMode", 1.0);
    Show();
    QTest::mousePress(&Handle(), Qt::LeftButton, {}, Middle(small));
    struct Over {
        QPoint at;
        Qt::CursorShape pointer;
    };
    for (const Over& over : {Over{Middle(cell), Qt::DragMoveCursor},
                             Over{Middle(note), Qt::ForbiddenCursor},  // no DragDrop handler
                             Over{QPoint(Px(5500), Px(3500)), Qt::ForbiddenCursor},
                             Over{At(desk, QPoint(5, 5)), Qt::DragMoveCursor}}) {
        QTest::mouseMove(&Handle(), over.at);
        // Stops the test if no pointer is set, as the next line reads its shape.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), over.pointer)
            << over.at.x() << ", " << over.at.y();
    }
    QTest::mouseRelease(&Handle(), Qt::LeftButton, {}, At(desk, QPoint(5, 5)));
    // The override applies to the whole application, so one left behind would stay after the drag
    // and reach later tests.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Count(desk, "DragDrop"), 1);
}

// The counterpart of the drags above: with neither DragMode nor a call to Drag, the same control
// gets its ordinary press and click, and no outline appears.
TEST_F(DragTest, WithoutADragThePressIsAPlainPress) {
    Show();
    QTest::mouseClick(&Handle(), Qt::LeftButton, {}, Middle(small));
    EXPECT_EQ(view.DragOutline(), nullptr);
    EXPECT_EQ(Count(small, "MouseDown"), 1);
    EXPECT_EQ(Count(small, "Click"), 1);
    EXPECT_EQ(Count(small, "DragDrop"), 0);
}

}  // namespace
}  // namespace belvo
