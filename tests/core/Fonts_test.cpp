/*
 * Binds a CBelvo to a scripted form with one label and checks the font size each resize gives it.
 * A size change or the first Show raises Resize, whose handler runs the pass that rescales the
 * label. The font follows the smaller of the width and height growth, up to a form-wide cap or the
 * label's own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using namespace modBelvo;

// A label captured at 8 points, 1600 x 400 twips, on an inner area of 6000 x 4000.
class FontTest : public testing::HostFixture {
protected:
    FontTest() {
        SizeForm(6000, 4000);
        label = &Add(ControlKind::Label, "lblA", 0, 0, 1600, 400);
        label->Set("FontSize", 8.0);
        // The guard matters because the handler is attached before Bind creates the CBelvo.
        form.On("Resize", [this](EventArgs&) {
            if (cbv) cbv->Resize();
        });
    }

    // Form has to come before Show: the Resize that Show raises runs the first pass, which needs a
    // bound form.
    void Bind() {
        cbv = std::make_unique<CBelvo>(host);
        cbv->Form(&form);
        host.Show(form);
    }

    double Font() { return Get(*label, "FontSize"); }

    Control* label;
    std::unique_ptr<CBelvo> cbv;
};

// The label grows to 3200 x 600: w = 16, h = 12.
TEST_F(FontTest, WorkedExample) {
    Bind();
    // The factors are font size over extent: 8 / 1600 = 0.005 and 8 / 400 = 0.02.
    EXPECT_FLOAT_EQ(cbv->State().mtCtrFont[0].FontToWidth, 0.005F);
    EXPECT_FLOAT_EQ(cbv->State().mtCtrFont[0].FontToHeight, 0.02F);
    SizeForm(12000, 6000);
    EXPECT_EQ(Get(*label, "Width"), 3200);
    EXPECT_EQ(Get(*label, "Height"), 600);
    EXPECT_EQ(Font(), 12);
    cbv->MaxFontSize(&form, gnORIG);
    EXPECT_EQ(Font(), 8);
    EXPECT_EQ(cbv->MaxFontSize(label), 8);
    cbv->MaxFontSize(&form, 1);
    cbv->MaxFontSize(label, 10);
    EXPECT_EQ(Font(), 10);
    // A control with its own cap keeps it while the form-wide value changes.
    cbv->MaxFontSize(&form, gnORIG);
    EXPECT_EQ(cbv->MaxFontSize(label), 10);
    EXPECT_EQ(cbv->MaxFontSize(&form), 0);
    // A recapture makes it follow the form-wide value again.
    cbv->ResetDimensions();
    EXPECT_TRUE(cbv->State().mtCtrFont[0].UseFormMax);
}

TEST_F(FontTest, TheSmallerGrowthRulesAndFixedFontsStillShrink) {
    Bind();
    // Width alone would allow 3200 * 0.005 = 16, but the unchanged height gives 400 * 0.02 = 8.
    SizeForm(12000, 4000);  // twice as wide, as high
    EXPECT_EQ(Font(), 8);
    cbv->MaxFontSize(&form, gnORIG);
    cbv->MinWidth(0.1F);
    cbv->MinHeight(0.1F);
    // Half of each side: 800 * 0.005 and 200 * 0.02 both give 4.
    SizeForm(3000, 2000);
    EXPECT_EQ(Font(), 4);
}

TEST_F(FontTest, ANegativeCapCannotBeSetAndTheFontStays) {
    Bind();
    SizeForm(12000, 6000);
    cbv->MaxFontSize(label, -3);
    // The cap is stored and reads back as -3, yet the label keeps the size from the last pass.
    EXPECT_EQ(Font(), 12);
    EXPECT_EQ(cbv->MaxFontSize(label), -3);
}

TEST_F(FontTest, TheFontCheckBoxIsParkedTopLeftAndShowsTheFormWideValue) {
    Control& box = Add(ControlKind::CheckBox, "chkBVAutoFontSize", 3000, 2000, 1500, 400);
    box.Set("Caption", std::string("Auto font"));
    std::vector<double> clicks;
    box.On("Click", [&](EventArgs&) { clicks.push_back(Get(box, "Value")); });
    Bind();
    const double side = metrics::kCheckBoxLeastHeight;
    EXPECT_EQ(Get(box, "Left"), 0);
    EXPECT_EQ(Get(box, "Top"), 0);
    EXPECT_EQ(Get(box, "Width"), side);
    EXPECT_EQ(Get(box, "Height"), side);
    EXPECT_EQ(box.Caption(), "");
    EXPECT_EQ(Get(box, "Value"), 1);
    for (double inner : {9000.0, 4500.0}) {
        SizeForm(inner, inner * 2 / 3);
        EXPECT_EQ(Get(box, "Left"), 0) << inner;
        EXPECT_EQ(Get(box, "Width"), side) << inner;
    }
    cbv->MaxFontSize(&form, 12);
    EXPECT_EQ(Get(box, "Value"), 2);  // a cap in points shows grayed
    cbv->MaxFontSize(&form, 0);
    EXPECT_EQ(Get(box, "Value"), 0);
    // One click per change of Value; the two resizes add none.
    EXPECT_EQ(clicks, (std::vector<double>{1, 2, 0}));
}

TEST_F(FontTest, MaxFontSizeBeforeFormReports) {
    cbv = std::make_unique<CBelvo>(host);
    EXPECT_EQ(cbv->MaxFontSize(&form), 0);
    cbv->MaxFontSize(&form, 3);
    // The read and the write each prompt, and the refused write leaves the initial 1.
    ASSERT_EQ(desktop.prompts.size(), 2U);
    EXPECT_NE(desktop.prompts[1].prompt.find("the MaxFontSize property of the CBelvo Class"),
              std::string::npos);
    EXPECT_EQ(cbv->State().mnMaxFontSize, 1);
}

}  // namespace
}  // namespace belvo
