// The host's forms in the classic look its users know: raised buttons, sunken wells, captions in
// the frame's line, a dotted focus rectangle, the button-face grey.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QStyle>

#include "host/qt/HostColor.h"
#include "tests/qt/ViewFixture.h"

namespace belvo {
namespace {

using testing::ViewTest;

constexpr double kButtonFace = 0x8000000F;

QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

QColor Palette(QPalette::ColorRole role) { return QApplication::palette().color(role); }

// How a control's edge is drawn: the colours of its outer top-left and bottom-right pixels.
struct Bevel {
    const char* name;
    ControlKind kind;
    QPalette::ColorRole topLeft, bottomRight;
};

TEST_F(ViewTest, ButtonsAreRaisedAndWellsSunkenInTheButtonFaceGrey) {
    EXPECT_EQ(QApplication::style()->name(), "windows");
    EXPECT_EQ(HostColor(kButtonFace), QColor(192, 192, 192));
    const Bevel bevels[] = {
        {"raised button", ControlKind::CommandButton, QPalette::Light, QPalette::Shadow},
        {"sunken text box", ControlKind::TextBox, QPalette::Dark, QPalette::Light},
        {"sunken list", ControlKind::ListBox, QPalette::Dark, QPalette::Light},
        {"sunken picture box", ControlKind::PictureBox, QPalette::Dark, QPalette::Light},
    };
    std::vector<Control*> controls;
    double top = 120;
    for (const Bevel& bevel : bevels) {
        controls.push_back(&Add(bevel.kind, bevel.name, 120, top, 1500, 600));
        top += 720;
    }
    Show(3000, 3000);
    for (std::size_t i = 0; i < std::size(bevels); ++i) {
        SCOPED_TRACE(bevels[i].name);
        const QImage image = Grab(WidgetOf(*controls[i]));
        EXPECT_EQ(image.pixelColor(0, 0), Palette(bevels[i].topLeft));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1),
                  Palette(bevels[i].bottomRight));
    }
    EXPECT_EQ(Grab(&Window()).pixelColor(Window().width() - 2, Window().height() - 2),
              QColor(192, 192, 192));
}

TEST_F(ViewTest, AFramesCaptionSitsInItsLine) {
    Control& frame = Add(ControlKind::Frame, "fraOptions", 120, 120, 2400, 1500);
    frame.Set("Caption", std::string("Options"));
    Show(3000, 2000);
    auto* box = qobject_cast<QGroupBox*>(WidgetOf(frame));
    ASSERT_NE(box, nullptr);
    const QImage image = Grab(box);
    // The frame's top line, right of the caption: the first row that is not the face.
    const int x = image.width() - 4;
    int line = 0;
    while (line < image.height() && image.pixelColor(x, line) == Palette(QPalette::Window)) ++line;
    const int captionHeight = QFontMetrics(box->font()).height();
    EXPECT_GT(line, 0);
    EXPECT_LT(line, captionHeight);
}

// A row of at least `run` pixels alternating between two colours: a dotted line.
bool HasDottedRow(const QImage& image, int run) {
    for (int y = 0; y < image.height(); ++y) {
        int alternating = 0;
        for (int x = 2; x < image.width(); ++x) {
            const bool dot = image.pixel(x, y) == image.pixel(x - 2, y) &&
                             image.pixel(x, y) != image.pixel(x - 1, y);
            alternating = dot ? alternating + 1 : 0;
            if (alternating >= run) return true;
        }
    }
    return false;
}

TEST_F(ViewTest, TheFocusedButtonShowsADottedRectangle) {
    Control& button = Add(ControlKind::CommandButton, "cmdGo", 120, 120, 1500, 600);
    Control& other = Add(ControlKind::CommandButton, "cmdOther", 120, 900, 1500, 600);
    Show(3000, 2000);
    Activate();
    WidgetOf(other)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(HasDottedRow(Grab(WidgetOf(button)), 8));
    WidgetOf(button)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(HasDottedRow(Grab(WidgetOf(button)), 8));
}

}  // namespace
}  // namespace belvo
