// The demo's form does what its status line says: the buttons keep their size while the code
// box takes the room the form gains, and its text does not grow without end.

#include <gtest/gtest.h>

#include "app/DemoForm.h"
#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "host/ScriptedDesktop.h"

namespace belvo {
namespace {

double Number(Object& object, const char* property) {
    auto got = object.Get(property);
    return got ? AsNumber(got.value()).value_or(-99999) : -99999;
}

class DemoFormTest : public ::testing::Test {
protected:
    DemoFormTest() : host(desktop), demo(host), form(demo.Model()) { host.Show(form); }

    void SizeInner(double width, double height) {
        form.Call("Move", {form.Number("Left"), form.Number("Top"), width + metrics::kFrameWidth,
                           height + metrics::kFrameHeight});
    }

    ScriptedDesktop desktop;
    Host host;
    DemoForm demo;
    Form& form;
};

struct Growth {
    const char* name;
    double width, height;  // the new inner size, twips
};

TEST_F(DemoFormTest, TheFixedSizeButtonsKeepTheirSizeAsTheFormGrows) {
    const double originalWidth = form.Number("ScaleWidth");
    const double originalHeight = form.Number("ScaleHeight");
    Control& ok = *form.ControlNamed("cmdOK");
    Control& code = *form.ControlNamed("txtCode");
    const double rightGap = originalWidth - Number(ok, "Left") - Number(ok, "Width");
    for (const Growth& growth : {Growth{"both", 14400, 8250}, Growth{"taller", 7200, 9000},
                                 Growth{"wider", 12000, 4125}}) {
        SCOPED_TRACE(growth.name);
        SizeInner(growth.width, growth.height);
        for (const char* name : {"cmdOK", "cmdCancel"}) {
            Control& button = *form.ControlNamed(name);
            EXPECT_EQ(Number(button, "Width"), 1680) << name;
            EXPECT_EQ(Number(button, "Height"), 405) << name;
            EXPECT_EQ(growth.width - Number(button, "Left") - Number(button, "Width"), rightGap)
                << name;
        }
        // The code box still takes the whole growth.
        EXPECT_EQ(Number(code, "Width"), 5160 + growth.width - originalWidth);
        EXPECT_EQ(Number(code, "Height"), 900 + growth.height - originalHeight);
    }
}

TEST_F(DemoFormTest, TheCodeBoxsFontFollowsTheLayoutUpToItsCap) {
    Control& code = *form.ControlNamed("txtCode");
    const double original = Number(code, "FontSize");
    SizeInner(8400, 4650);
    const double grown = Number(code, "FontSize");
    EXPECT_GT(grown, original);
    EXPECT_LT(grown, 12);
    SizeInner(7200 * 4, 4125 * 4);
    EXPECT_EQ(Number(code, "FontSize"), 12);
}

}  // namespace
}  // namespace belvo
