// The model's changes as the view shows them: every property reaches its widget.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCompleter>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringListModel>
#include <functional>

#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::Px;
using testing::TwipsPerPixel;
using testing::ViewTest;

// Colours are numbers with red in the lowest byte and blue in the third, the reverse of Qt's RGB
// order. 0x0000FF is pure red here; read as 0xRRGGBB it would come out blue, and the colour cases
// below would catch the swap.
constexpr double kRed = 0x0000FF;   // &H000000FF&
constexpr double kBlue = 0xFF0000;  // &H00FF0000&
// The high bit marks a system colour, and the low byte is then an index and not a shade of red. As
// a double the value stays positive and exact, where a signed 32-bit integer would turn negative.
constexpr double kButtonFace = 0x8000000F;

// A change of one control, and what its widget must then show.
struct ModelCase {
    // Becomes the last part of the test's name through CaseName, so it must be unique among the
    // rows and hold only letters, digits and underscores, as GoogleTest demands.
    const char* name;
    ControlKind kind;
    // Runs after the form is shown, so it tests an update of a window already up, not the first
    // build of a widget.
    std::function<void(Control&)> change;
    // Gets the widget looked up after the flush. It is null for a control that has no widget, as
    // the timer's row expects.
    std::function<void(QWidget*, ViewTest&)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModelCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ModelCase& row, std::ostream* out) { *out << row.name; }

class ModelReachesWidget : public ViewTest, public ::testing::WithParamInterface<ModelCase> {};

// Every row starts from the same control at 1200, 600 with size 2400 x 1000 twips, and a row that
// changes only part of the place relies on the rest of these numbers. The widget is looked up
// after Flush and not before the change, because a change such as MultiLine puts another widget in
// its place.
TEST_P(ModelReachesWidget, AfterTheChange) {
    const ModelCase& row = GetParam();
    Control& control = Add(row.kind, "ctlTested", 1200, 600, 2400, 1000);
    Show();
    row.change(control);
    view.Flush();
    row.expect(WidgetOf(control), *this);
}

// Names each test by its row instead of its index, so a failure reads
// Properties/ModelReachesWidget.AfterTheChange/Caption and a filter can pick one row.
std::string CaseName(const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Properties, ModelReachesWidget,
    ::testing::Values(
        ModelCase{"PlaceInPixels", ControlKind::TextBox,
                  [](Control& c) {
                      // All four numbers are multiples of 15, so at 15 twips to the pixel no
                      // rounding is involved: left 100, top 50, width 150, height 67.
                      c.Call("Move", {1500.0, 750.0, 2250.0, 1005.0});
                  },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(w->geometry(), QRect(Px(1500), Px(750), Px(2250), Px(1005)));
                  }},
        ModelCase{"PlaceByProperty", ControlKind::Label,
                  [](Control& c) {
                      // Only two of the four numbers change. Top 600 and width 2400 must survive
                      // from the control's creation, which at 15 twips to the pixel gives 3, 40,
                      // 160 and 0.
                      c.Set("Left", 45.0);
                      c.Set("Height", 0.0);
                  },
                  [](QWidget* w, ViewTest&) {
                      // A height of zero is a valid size and must reach the widget as zero, not be
                      // raised to some least height.
                      EXPECT_EQ(w->geometry(), QRect(Px(45), Px(600), Px(2400), 0));
                  }},
        ModelCase{"FarLeftWhenHidden", ControlKind::CommandButton,
                  [](Control& c) { c.Set("Left", -75000.0); },
                  [](QWidget* w, ViewTest&) { EXPECT_EQ(w->x(), Px(-75000)); }},
        ModelCase{"Caption", ControlKind::CommandButton,
                  [](Control& c) { c.Set("Caption", std::string("&Next >")); },
                  [](QWidget* w, ViewTest&) {
                      // The ampersand is passed on as it is, because QPushButton itself reads it
                      // as the mark of the access key. The label's row differs: there the mark has
                      // to be taken out.
                      EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), "&Next >");
                  }},
        ModelCase{
            "DefaultLook", ControlKind::CommandButton, [](Control& c) { c.Set("Default", true); },
            [](QWidget* w, ViewTest&) { EXPECT_TRUE(qobject_cast<QPushButton*>(w)->isDefault()); }},
        ModelCase{"Text", ControlKind::TextBox,
                  [](Control& c) { c.Set("Text", std::string("frmMain")); },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), "frmMain");
                  }},
        ModelCase{"TextAlignedAndLocked", ControlKind::TextBox,
                  [](Control& c) {
                      // The numbers differ by kind of control: 1 means right for a text box and
                      // the box on the right for a check box, while 2 centres a label.
                      c.Set("Alignment", 1.0);
                      c.Set("Locked", true);
                  },
                  [](QWidget* w, ViewTest&) {
                      auto* edit = qobject_cast<QLineEdit*>(w);
                      EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
                      // Locked makes the text read-only and leaves the widget enabled, so it is
                      // not the same as Enabled being false.
                      EXPECT_TRUE(edit->isReadOnly());
                  }},
        ModelCase{"MultiLineWithVerticalBar", ControlKind::TextBox,
                  [](Control& c) {
                      // The control is already shown as a QLineEdit here, so this also goes
                      // through the exchange for a QPlainTextEdit. The scroll bars and the text
                      // set after it must arrive on the new widget.
                      c.Set("MultiLine", true);
                      c.Set("ScrollBars", 2.0);
                      c.Set("Text", std::string("Option Explicit\r\nDim x"));
                  },
                  [](QWidget* w, ViewTest&) {
                      auto* edit = qobject_cast<QPlainTextEdit*>(w);
                      ASSERT_NE(edit, nullptr);
                      // The model's line break is a carriage return with a line feed, and
                      // QPlainTextEdit gives back a single line feed. A view that passed the
                      // return on as a break of its own would show an empty line between the two.
                      EXPECT_EQ(edit->toPlainText(), "Option Explicit\nDim x");
                      EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
                      // With a vertical bar and no horizontal one, long lines could not be
                      // scrolled to, so they wrap at the widget's width.
                      EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                  }},
        ModelCase{"Checked", ControlKind::CheckBox, [](Control& c) { c.Set("Value", 1.0); },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(qobject_cast<QCheckBox*>(w)->checkState(), Qt::Checked);
                  }},
        ModelCase{"Grayed", ControlKind::CheckBox, [](Control& c) { c.Set("Value", 2.0); },
                  [](QWidget* w, ViewTest&) {
                      // The value 2 is the third state, neither on nor off, so the check needs
                      // checkState. isChecked could not tell it from 1.
                      EXPECT_EQ(qobject_cast<QCheckBox*>(w)->checkState(), Qt::PartiallyChecked);
                  }},
        ModelCase{"BoxOnTheRight", ControlKind::CheckBox,
                  [](Control& c) { c.Set("Alignment", 1.0); },
                  [](QWidget* w, ViewTest&) { EXPECT_EQ(w->layoutDirection(), Qt::RightToLeft); }},
        ModelCase{"OptionSelected", ControlKind::OptionButton,
                  [](Control& c) { c.Set("Value", true); },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_TRUE(qobject_cast<QRadioButton*>(w)->isChecked());
                  }},
        ModelCase{"LabelLook", ControlKind::Label,
                  [](Control& c) {
                      // The caption holds both cases of the ampersand: a single one marks an
                      // access key and a doubled one stands for the character itself.
                      c.Set("Caption", std::string("Fo&rm && more:"));
                      c.Set("Alignment", 2.0);
                      c.Set("BorderStyle", 1.0);
                  },
                  [](QWidget* w, ViewTest&) {
                      auto* label = qobject_cast<QLabel*>(w);
                      // A QLabel without a buddy shows ampersands as plain characters, so the text
                      // must reach it already resolved: the mark before the r is gone and the pair
                      // has become one.
                      EXPECT_EQ(label->text(), "Form & more:");
                      EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
                      EXPECT_EQ(label->frameShape(), QFrame::Panel);
                      // The row sets nothing for this: a label wraps its caption without being
                      // asked.
                      EXPECT_TRUE(label->wordWrap());
                  }},
        ModelCase{"Colours", ControlKind::Label,
                  [](Control& c) {
                      c.Set("BackColor", kRed);
                      c.Set("ForeColor", kBlue);
                  },
                  [](QWidget* w, ViewTest&) {
                      // A label paints its background and text with the Window and WindowText
                      // roles. A text box paints its background with Base, so the same property
                      // has to reach another role there.
                      EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::red));
                      EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::blue));
                  }},
        ModelCase{"SystemColour", ControlKind::Label,
                  [](Control& c) { c.Set("BackColor", kButtonFace); },
                  [](QWidget* w, ViewTest&) {
                      // Compared with the application's palette and not with a fixed colour, so
                      // the row holds under whatever theme the tests run.
                      EXPECT_EQ(w->palette().color(QPalette::Window),
                                QGuiApplication::palette().color(QPalette::Button));
                  }},
        ModelCase{"TextBoxColours", ControlKind::TextBox,
                  [](Control& c) { c.Set("BackColor", kRed); },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::red));
                  }},
        ModelCase{"Font", ControlKind::Label,
                  [](Control& c) {
                      c.Set("FontName", std::string("Courier New"));
                      c.Set("FontSize", 13.5);
                      c.Set("FontBold", true);
                  },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(w->font().families().front(), "Courier New");
                      // Read as a floating-point size because the whole-number pointSize cannot
                      // hold the half point of 13.5.
                      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 13.5);
                      EXPECT_TRUE(w->font().bold());
                  }},
        ModelCase{"Hidden", ControlKind::Image, [](Control& c) { c.Set("Visible", false); },
                  [](QWidget* w, ViewTest&) { EXPECT_FALSE(w->isVisible()); }},
        ModelCase{"Disabled", ControlKind::CommandButton,
                  [](Control& c) { c.Set("Enabled", false); },
                  [](QWidget* w, ViewTest&) { EXPECT_FALSE(w->isEnabled()); }},
        ModelCase{"BusyPointer", ControlKind::TextBox,
                  [](Control& c) { c.Set("MousePointer", 11.0); },
                  [](QWidget* w, ViewTest&) { EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor); }},
        ModelCase{"ListItems", ControlKind::ListBox,
                  [](Control& c) {
                      for (const char* item : {"cmdOK", "cmdCancel", "txtName"})
                          c.Call("AddItem", {std::string(item)});
                      // Removing index 0 moves the others up, so cmdCancel and txtName are left at
                      // 0 and 1, and the ListIndex of 1 set next selects txtName. The items must
                      // be replayed in the same order on the widget, or the selected row would
                      // point at another text.
                      c.Call("RemoveItem", {0.0});
                      c.Set("ListIndex", 1.0);
                  },
                  [](QWidget* w, ViewTest&) {
                      auto* list = qobject_cast<QListWidget*>(w);
                      ASSERT_EQ(list->count(), 2);
                      EXPECT_EQ(list->item(0)->text(), "cmdCancel");
                      EXPECT_EQ(list->currentRow(), 1);
                  }},
        ModelCase{
            "TextBoxOffersItsTexts", ControlKind::TextBox,
            [](Control& c) {
                c.OfferTexts({"cmdOK", "txtItem(2)*"});
                // The second call replaces the first list. Had it been appended, the completer
                // would hold five entries with cmdOK twice, instead of the three expected below.
                c.OfferTexts({"cmdOK", "cmdCancel", "txtItem(2)*"});
            },
            [](QWidget* w, ViewTest&) {
                QCompleter* offer = qobject_cast<QLineEdit*>(w)->completer();
                ASSERT_NE(offer, nullptr);
                EXPECT_EQ(offer->caseSensitivity(), Qt::CaseInsensitive);
                // The completer's model is reached through its base type, and the cast fails if
                // the offer is ever kept in another kind of model.
                auto* model = qobject_cast<QStringListModel*>(offer->model());
                ASSERT_NE(model, nullptr);
                EXPECT_EQ(model->stringList(), QStringList({"cmdOK", "cmdCancel", "txtItem(2)*"}));
            }},
        ModelCase{"ScrollBarRange", ControlKind::VScrollBar,
                  [](Control& c) {
                      c.Set("Max", 20.0);
                      // The large change is the step for a click in the bar's trough, which Qt
                      // calls the page step.
                      c.Set("LargeChange", 5.0);
                      c.Set("Value", 7.0);
                  },
                  [](QWidget* w, ViewTest&) {
                      auto* bar = qobject_cast<QScrollBar*>(w);
                      EXPECT_EQ(bar->maximum(), 20);
                      EXPECT_EQ(bar->pageStep(), 5);
                      EXPECT_EQ(bar->value(), 7);
                  }},
        ModelCase{"FrameCaption", ControlKind::Frame,
                  [](Control& c) { c.Set("Caption", std::string("&Options")); },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_EQ(qobject_cast<QGroupBox*>(w)->title(), "&Options");
                  }},
        ModelCase{"LineByItsEnds", ControlKind::Line,
                  [](Control& c) {
                      // A line has two ends instead of a place and size. At 15 twips to the pixel
                      // this one runs level from x 10 to x 100 at y 20.
                      c.Set("X1", 150.0);
                      c.Set("Y1", 300.0);
                      c.Set("X2", 1500.0);
                      c.Set("Y2", 300.0);
                  },
                  [](QWidget* w, ViewTest&) {
                      EXPECT_TRUE(w->geometry().contains(QPoint(Px(150), Px(300))));
                      // One pixel is taken off because a span from 10 to 100 covers the pixels 10
                      // to 99, and QRect::contains counts only pixels inside.
                      EXPECT_TRUE(w->geometry().contains(QPoint(Px(1500) - 1, Px(300))));
                      // The ends are at the same height, so the widget should be little more than
                      // the pen's width. The bound is loose enough for some margin round the line,
                      // but far below the height of 1000 twips the control was created with.
                      EXPECT_LT(w->height(), 8);
                  }},
        ModelCase{"TimerShowsNothing", ControlKind::Timer, [](Control&) {},
                  [](QWidget* w, ViewTest&) { EXPECT_EQ(w, nullptr); }}),
    CaseName);

// A control of a type the view has no widget for still takes its place on the form, unlike a
// timer, which gets none at all.
TEST_F(ViewTest, AnyOtherTypeIsAPanel) {
    Control& bar = Add(ControlKind::Other, "sbrStatus", 0, 3000, 6000, 300, nullptr, "StatusBar");
    Show();
    ASSERT_NE(WidgetOf(bar), nullptr);
    EXPECT_EQ(WidgetOf(bar)->geometry(), QRect(0, Px(3000), Px(6000), Px(300)));
}

TEST_F(ViewTest, TheWindowIsTheFormsInnerArea) {
    form->Set("Caption", std::string("Belvo Wizard"));
    Show(6810, 3510);
    // QWidget::size leaves out the window manager's frame, so it is compared with the form's inner
    // area. At 15 twips to the pixel 6810 x 3510 is 454 x 234.
    EXPECT_EQ(Window().size(), QSize(Px(6810), Px(3510)));
    EXPECT_EQ(Window().windowTitle(), "Belvo Wizard");
    // The form's Width is its outer width, so the frame is added to get an inner width of 9000.
    // Leaving it out would make the window narrower than the 9000 expected below by the frame's
    // width.
    form->Set("Width", 9000.0 + metrics::kFrameWidth);
    form->Set("MousePointer", 11.0);
    view.Flush();
    EXPECT_EQ(Window().width(), Px(9000));
    EXPECT_EQ(Window().cursor().shape(), Qt::WaitCursor);
}

TEST_F(ViewTest, FixedBorderWithoutButtons) {
    form->Set("BorderStyle", 1.0);
    form->Set("ControlBox", false);
    Show(3000, 2000);
    // A fixed border shows in Qt as equal least and greatest sizes, which leaves the user nothing
    // to drag.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
    // Changes the border and the buttons back while the window is up. The size limits must be
    // released again, not just set once at creation.
    form->Set("BorderStyle", 2.0);
    form->Set("ControlBox", true);
    view.Flush();
    EXPECT_NE(Window().minimumSize(), Window().maximumSize());
    EXPECT_TRUE(Window().windowFlags() & Qt::WindowCloseButtonHint);
    // Qt hides a widget when its window flags change, so the view has to show the window again
    // afterwards. Without that step the form would vanish although its Visible never changed.
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(ViewTest, VisibleShowsAndHidesTheWindow) {
    Show();
    // Hiding keeps the window: Window() is asked for it again right after, and the later change to
    // true shows it once more.
    form->Set("Visible", false);
    view.Flush();
    EXPECT_FALSE(Window().isVisible());
    form->Set("Visible", true);
    view.Flush();
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(ViewTest, APixelFormPlacesItsControlsInPixels) {
    Control& image = Add(ControlKind::Image, "imgBelvo", 0, 0, 454, 235);
    // Set after the image was added, and the image keeps its numbers: 454 x 235 are not converted
    // but read in the new unit from here on.
    form->Set("ScaleMode", static_cast<double>(metrics::kScalePixels));
    Show(6810, 3525);
    // The expected size goes from pixels to twips and then through Px, the same conversion as for
    // any other place, so it also fits a screen whose scale is not 15 twips to the pixel.
    EXPECT_EQ(WidgetOf(image)->geometry(),
              QRect(0, 0, Px(454 * metrics::kTwipsPerPixel), Px(235 * metrics::kTwipsPerPixel)));
}

TEST_F(ViewTest, ControlsInsideContainersSitOnThem) {
    Control& frame = Add(ControlKind::Frame, "fraWizard", 2205, 120, 4605, 2730);
    Control& picture = Add(ControlKind::PictureBox, "picScreen", 225, 555, 1710, 1590);
    Control& inFrame = Add(ControlKind::TextBox, "txtFormName", 1680, 495, 1335, 285, &frame);
    Control& inPicture = Add(ControlKind::Image, "imgForm", 480, 600, 855, 375, &picture);
    // Both inner controls are placed relative to their container, not to the form: the text box
    // lies 1680 twips from the frame's left edge, wherever the frame is.
    Show();
    EXPECT_EQ(WidgetOf(inFrame)->parentWidget(), WidgetOf(frame));
    EXPECT_EQ(WidgetOf(inFrame)->pos(), QPoint(Px(1680), Px(495)));
    // A picture box's contents start inside its border.
    const QPoint border(Px(metrics::kPictureBorder), Px(metrics::kPictureBorder));
    // Measured with mapTo and not pos, so the check holds even if another widget lies between the
    // picture box and what it contains. The ancestor check further down leaves the same freedom.
    EXPECT_EQ(WidgetOf(inPicture)->mapTo(WidgetOf(picture), QPoint(0, 0)),
              QPoint(Px(480), Px(600)) + border);
    inFrame.Set("Container", static_cast<Object*>(&picture));
    view.Flush();
    EXPECT_TRUE(WidgetOf(picture)->isAncestorOf(WidgetOf(inFrame)));
    // Qt hides a widget when it gets a new parent, so the view must show it again after the move.
    EXPECT_TRUE(WidgetOf(inFrame)->isVisible());
}

// The control changed first, the frame made after it, then the control moved into the frame:
// all shown at once, the frame's widget must exist before the control can go on it.
TEST_F(ViewTest, AControlMovedIntoAFrameMadeInTheSameRoundGoesOnIt) {
    Control& text = Add(ControlKind::TextBox, "txtName", 300, 300, 1200, 285);
    Show();
    // Makes the text box the first control with a pending change, ahead of the frame it is about
    // to move into.
    text.Set("Text", std::string("frmMain"));
    Control& frame = Add(ControlKind::Frame, "fraNew", 1500, 300, 3000, 2000);
    text.Set("Container", static_cast<Object*>(&frame));
    view.Flush();
    ASSERT_NE(WidgetOf(frame), nullptr);
    EXPECT_EQ(WidgetOf(text)->parentWidget(), WidgetOf(frame));
    // The place is kept as numbers and now counts from the frame: 300, 300 is 20, 20 pixels inside
    // it, not on the form.
    EXPECT_EQ(WidgetOf(text)->pos(), QPoint(Px(300), Px(300)));
}

TEST_F(ViewTest, OptionButtonsExcludeEachOtherWithinTheirContainer) {
    Control& frameA = Add(ControlKind::Frame, "fraA", 0, 0, 3000, 2000);
    Control& frameB = Add(ControlKind::Frame, "fraB", 3000, 0, 3000, 2000);
    Control& a1 = Add(ControlKind::OptionButton, "optA1", 100, 300, 1500, 255, &frameA);
    Control& a2 = Add(ControlKind::OptionButton, "optA2", 100, 700, 1500, 255, &frameA);
    Control& b1 = Add(ControlKind::OptionButton, "optB1", 100, 300, 1500, 255, &frameB);
    Show();
    // The order matters: b1 is set between the two buttons of the first frame. Setting a2 must
    // then clear a1 but leave b1 alone, which would fail if all the buttons of the form made one
    // group.
    for (Control* option : {&a1, &b1, &a2}) option->Set("Value", true);
    view.Flush();
    EXPECT_FALSE(As<QRadioButton>(a1)->isChecked());
    EXPECT_TRUE(As<QRadioButton>(a2)->isChecked());
    EXPECT_TRUE(As<QRadioButton>(b1)->isChecked());
}

TEST_F(ViewTest, StackingFollowsZOrderWithLightweightControlsBehind) {
    Control& button = Add(ControlKind::CommandButton, "cmdBack", 0, 0, 1500, 500);
    Control& first = Add(ControlKind::Image, "imgDeskTop", 0, 0, 1500, 500);
    // All three controls cover the same rectangle, so the widget found at its middle tells which
    // is in front.
    Control& second = Add(ControlKind::Image, "imgForm", 0, 0, 1500, 500);
    Show();
    const QPoint middle = Middle(button);
    // The button is in front although it came first; among the images the later one is.
    EXPECT_EQ(Window().childAt(middle), WidgetOf(button));
    // childAt passes over hidden widgets, so hiding the button uncovers the order among the
    // images.
    button.Set("Visible", false);
    view.Flush();
    EXPECT_EQ(Window().childAt(middle), WidgetOf(second));
    // Without an argument ZOrder brings the control to the front, and with 1 it sends it to the
    // back. The second image is in front again after both calls.
    first.Call("ZOrder");
    view.Flush();
    EXPECT_EQ(Window().childAt(middle), WidgetOf(first));
    first.Call("ZOrder", {1.0});
    view.Flush();
    EXPECT_EQ(Window().childAt(middle), WidgetOf(second));
}

TEST_F(ViewTest, ARemovedControlsWidgetGoesWithItsContents) {
    Control& frame = Add(ControlKind::Frame, "fraWizard", 0, 0, 3000, 2000);
    Control& inside = Add(ControlKind::Label, "lblTitle", 100, 100, 1000, 255, &frame);
    Show();
    // A QPointer turns null when its widget is deleted, so it tells a deleted widget from one
    // merely hidden or taken off the form. Both are taken before the removal, while the widgets
    // can still be looked up.
    QPointer<QWidget> frameWidget = WidgetOf(frame);
    QPointer<QWidget> insideWidget = WidgetOf(inside);
    form->RemoveControl(frame);
    view.Flush();
    EXPECT_TRUE(frameWidget.isNull());
    EXPECT_TRUE(insideWidget.isNull());
    // The view's own record of the contained control must go too, though only the frame was
    // removed by name. An entry left behind would hand out a pointer to a deleted widget.
    EXPECT_EQ(WidgetOf(inside), nullptr);
}

TEST_F(ViewTest, MultiLineTakesAnotherWidget) {
    Control& text = Add(ControlKind::TextBox, "txtCode", 60, 525, 4455, 1545);
    text.Set("Text", std::string("Dim CBVfrmMain As New CBelvo"));
    Show();
    // Checks the starting point: without it the test could pass with a QPlainTextEdit from the
    // beginning and prove no exchange.
    ASSERT_NE(As<QLineEdit>(text), nullptr);
    text.Set("MultiLine", true);
    view.Flush();
    ASSERT_NE(As<QPlainTextEdit>(text), nullptr);
    // Only MultiLine changed in this round, yet the new widget needs the text and the place set
    // earlier. Passing on the changed property alone would leave it empty and unplaced.
    EXPECT_EQ(As<QPlainTextEdit>(text)->toPlainText(), "Dim CBVfrmMain As New CBelvo");
    EXPECT_EQ(WidgetOf(text)->geometry(), QRect(Px(60), Px(525), Px(4455), Px(1545)));
}

// The grabbed window shows each control's colour where the model puts it.
TEST_F(ViewTest, TheWindowShowsTheColourWhereTheModelPutsIt) {
    Control& label = Add(ControlKind::Label, "lblRed", 1500, 1500, 1500, 750);
    label.Set("BackColor", kRed);
    form->Set("BackColor", kBlue);
    Show();
    // Takes its point in twips from the window's top left corner and grabs the window anew on each
    // call, so the calls after the move see the new picture.
    auto colourAt = [this](double x, double y) {
        return Window().grab().toImage().pixelColor(Px(x), Px(y));
    };
    // The label spans 1500 to 3000 across and 1500 to 2250 down, so this is its centre. The other
    // point lies above and to the left of it, on the bare form.
    EXPECT_EQ(colourAt(2250, 1875), QColor(Qt::red));
    EXPECT_EQ(colourAt(750, 750), QColor(Qt::blue));
    // Two arguments move the label and keep its size. It now spans 300 to 1800 by 300 to 1050 with
    // its centre at 1050, 675, and its old centre must show the form's blue again.
    label.Call("Move", {300.0, 300.0});
    view.Flush();
    EXPECT_EQ(colourAt(1050, 675), QColor(Qt::red));
    EXPECT_EQ(colourAt(2250, 1875), QColor(Qt::blue));
}

TEST_F(ViewTest, AnImageShowsAPlaceholderForAMissingPicture) {
    Control& image = Add(ControlKind::Image, "imgScreen", 0, 0, 2160, 2610);
    form->Set("BackColor", kBlue);
    Show();
    auto middle = [&] { return WidgetOf(image)->grab().toImage().pixelColor(Px(1080), Px(600)); };
    // An image with no picture lets the form's colour through. This is the baseline for the last
    // check, which would mean nothing if the spot were not blue before.
    EXPECT_EQ(middle(), QColor(Qt::blue));
    image.Set("Picture", std::string("pictures/no-such-monitor.bmp"));
    image.Set("Stretch", true);
    view.Flush();
    // Asks only that something is drawn at this spot, so the placeholder's look can change without
    // breaking the test.
    EXPECT_NE(middle(), QColor(Qt::blue));
}

TEST_F(ViewTest, ATinyFormKeepsAGrabbableWindow) {
    Show();
    // Asks for an outer size of zero, less than the frame alone. The window stops at the size of a
    // minimized form, so the user still has something to take hold of.
    form->Call("Move", {600.0, 600.0, 0.0, 0.0});
    view.Flush();
    EXPECT_GE(Window().width(), Px(metrics::kMinimizedWidth));
    EXPECT_GE(Window().height(), Px(metrics::kMinimizedHeight));
    // The model keeps what it was given.
    EXPECT_EQ(Number(*form, "Width"), 0);
}

TEST_F(ViewTest, AFormOffEveryScreenComesToThePrimaryOneAndTheModelLearnsWhere) {
    Show(3000, 2000);
    form->Call("Move", {-100000.0, -90000.0});
    view.Flush();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Uses the frame's rectangle, since the border and caption count as part of what the user can
    // see.
    EXPECT_TRUE(screen.intersects(Window().frameGeometry()));
    // Qt's x and y are the frame's corner, as the form's Left and Top are, so they convert without
    // adding the frame. The size checked below is unchanged: the rescue moves the window and does
    // not resize it.
    EXPECT_EQ(Number(*form, "Left"), Window().x() * TwipsPerPixel());
    EXPECT_EQ(Number(*form, "Top"), Window().y() * TwipsPerPixel());
    EXPECT_EQ(Number(*form, "Width"), 3000 + metrics::kFrameWidth);
}

struct Placement {
    const char* name;
    // Width and height are the form's outer size, as the Move method takes them.
    double left, top, width, height;  // the model's, twips
    // False means only that the exact place is not checked. The window still has to meet the rules
    // for every row.
    bool kept;                        // the window takes the model's place as it is
};

// A screen that shows the model's place barely, or not at all, or too small: the window opens
// with its caption's full height and a minimized form's width of it on the screen, no larger
// than the screen's available area, and the model learns where it went.
TEST_F(ViewTest, AWindowOpensWithItsCaptionOnAScreenAndNoLargerThanIt) {
    // The available area leaves out what the desktop reserves, such as a task bar, so a caption
    // hidden behind one would not count as shown.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right is the last pixel inside, so one is added to get the edge. On a screen 1920
    // pixels wide from 0 it is 1919, and the edge is 1920 x 15 = 28800 twips.
    const double right = (area.right() + 1) * TwipsPerPixel();
    const double bottom = (area.bottom() + 1) * TwipsPerPixel();
    const double grabWidth = metrics::kMinimizedWidth;
    // The window must be up before the outer width is worked out below, because the window
    // manager's frame can only be measured on a shown window.
    Show(3000, 2000);
    // The outer width of a 4020-twip form, with whatever the window manager puts around it.
    const double outer = 4020 - metrics::kFrameWidth +
                         (Window().frameGeometry().width() - Window().width()) * TwipsPerPixel();
    // The strips follow from the edges. A left of right minus one pixel leaves one pixel on the
    // screen, and a left of 15 - 4020 = -4005 puts the right edge one pixel in. The grabbable
    // strip uses the measured outer width, so exactly a minimized form's width stays visible and
    // the place is kept.
    const Placement placements[] = {
        {"well inside", 600, 600, 4020, 3000, true},
        {"caption above the screen", 600, -3900, 4020, 3000, false},
        {"one pixel strip on the right", right - TwipsPerPixel(), 600, 4020, 3000, false},
        {"one pixel strip on the left", TwipsPerPixel() - 4020, 600, 4020, 3000, false},
        {"a grabbable strip on the left", grabWidth - outer, 600, 4020, 3000, true},
        {"caption below the screen", 600, bottom - TwipsPerPixel(), 4020, 3000, false},
        {"larger than the screen", 0, 0, 32767, 32767, false},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        // The rows share one window, so each starts where the one before left it. All four numbers
        // are given each time so that nothing carries over.
        form->Call("Move", {p.left, p.top, p.width, p.height});
        view.Flush();
        const QRect frame = Window().frameGeometry();
        // The caption is taken as the top strip of the outer frame, as high as a minimized form.
        const QRect caption(frame.topLeft(), QSize(frame.width(), Px(metrics::kMinimizedHeight)));
        const QRect shown = caption.intersected(area);
        EXPECT_EQ(shown.height(), caption.height());
        // The smaller of the two widths, so that a window narrower than the grab width would only
        // have to show its whole caption.
        EXPECT_GE(shown.width(), std::min(caption.width(), Px(grabWidth)));
        EXPECT_LE(frame.width(), area.width());
        EXPECT_LE(frame.height(), area.height());
        // The model learns the window's place, and keeps its own when it needed no rescue.
        EXPECT_EQ(Number(*form, "Left"), Window().x() * TwipsPerPixel());
        EXPECT_EQ(Number(*form, "Top"), Window().y() * TwipsPerPixel());
        // The model adds its own fixed frame to the inner size, not the window manager's, so the
        // two outer widths can differ while the inner ones agree.
        EXPECT_EQ(Number(*form, "Width"),
                  Window().width() * TwipsPerPixel() + metrics::kFrameWidth);
        EXPECT_EQ(Number(*form, "Height"),
                  Window().height() * TwipsPerPixel() + metrics::kFrameHeight);
        if (p.kept) {
            EXPECT_EQ(Number(*form, "Left"), p.left);
            EXPECT_EQ(Number(*form, "Top"), p.top);
        }
    }
}

TEST_F(ViewTest, ChangesShowWhenControlReturnsToTheEventLoop) {
    Control& label = Add(ControlKind::Label, "lblHelp", 210, 2865, 6600, 255);
    Show();
    label.Set("Caption", std::string("Status bar help"));
    // Set alone leaves the widget as it was: changes are gathered and shown together later. That
    // is why the other tests call Flush before they look.
    EXPECT_EQ(As<QLabel>(label)->text(), "");
    // No Flush here: running the event loop has to be enough, as it is in a running program.
    QCoreApplication::processEvents();
    EXPECT_EQ(As<QLabel>(label)->text(), "Status bar help");
}

}  // namespace
}  // namespace belvo
