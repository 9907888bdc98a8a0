#include <gtest/gtest.h>

#include <pthread.h>

#include <cmath>
#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using namespace modBelvo;
using testing::Place;

// A shown form whose Resize event runs the pass, as the developer's Form_Resize does.
class PassTest : public testing::HostFixture {
protected:
    PassTest() {
        SizeForm(6000, 4000);
        form.On("Resize", [this](EventArgs&) {
            ++resizeEvents;
            if (cbv) cbv->Resize();
        });
    }

    void Bind() {
        cbv = std::make_unique<CBelvo>(host);
        cbv->Form(&form);
        host.Show(form);
    }

    Place At(Object& control) {
        return {Get(control, "Left"), Get(control, "Top"), Get(control, "Width"),
                Get(control, "Height")};
    }

    const BelvoState& S() const { return cbv->State(); }

    std::unique_ptr<CBelvo> cbv;
    int resizeEvents = 0;
};

struct WorkedCase {
    std::int16_t word;
    Place expected;
};

class WorkedExample : public PassTest, public ::testing::WithParamInterface<WorkedCase> {};

// A text box at 1200, 600, 2400, 1000 on an inner area of 6000 x 4000, which grows to 9000 x 5000.
TEST_P(WorkedExample, PlacesExactly) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    if (GetParam().word != 0) cbv->RestrictCtr(&text, GetParam().word);
    SizeForm(9000, 5000);
    EXPECT_EQ(At(text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Restrictions, WorkedExample,
    ::testing::Values(WorkedCase{gnRESIZABLE, {1800, 750, 3600, 1250}},
                      WorkedCase{gnFIX_RIGHT + gnFIX_HEIGHT, {2400, 750, 4200, 1000}},
                      WorkedCase{gnFIX_LEFT + gnFIX_RIGHT, {1200, 750, 5400, 1250}},
                      WorkedCase{gnFIX_LEFT, {1200, 750, 4200, 1250}},
                      WorkedCase{gnFIX_WIDTH, {1800, 750, 2400, 1250}},
                      WorkedCase{gnFIX_WIDTH + gnFIX_LEFT, {1200, 750, 2400, 1250}},
                      WorkedCase{gnFIX_WIDTH + gnFIX_RIGHT, {4200, 750, 2400, 1250}},
                      WorkedCase{gnFIX_TOP + gnFIX_BOTTOM, {1800, 600, 3600, 2000}},
                      WorkedCase{gnLARGEST_RESIZE, {1200, 600, 5400, 2000}},
                      // Negative words and the bits beyond the placement flags place nothing.
                      WorkedCase{-5, {1800, 750, 3600, 1250}},
                      WorkedCase{gnKEEP_OLD + 128, {1800, 750, 3600, 1250}}));

// Regression: places and sizes beyond 32767 twips did not fit the records, so the controls of a
// form maximized on a large monitor took the previous control's ratios.
TEST_P(WorkedExample, AFormBeyondSixteenBitsIsPlacedLikeASmallerOne) {
    constexpr float kScale = 8;
    SizeForm(6000 * kScale, 4000 * kScale);
    Control& text = Add(ControlKind::TextBox, "txtA", 1200 * kScale, 600 * kScale, 2400 * kScale,
                        1000 * kScale);
    Bind();
    EXPECT_EQ(cbv->MinWidth(), 6000 * kScale + metrics::kFrameWidth);
    if (GetParam().word != 0) cbv->RestrictCtr(&text, GetParam().word);
    SizeForm(9000 * kScale, 5000 * kScale);
    // The same layout, eight times as large, to within the floor of each product.
    const Place expected = GetParam().expected;
    const Place at = At(text);
    EXPECT_NEAR(at.left, expected.left * kScale, kScale);
    EXPECT_NEAR(at.top, expected.top * kScale, kScale);
    EXPECT_NEAR(at.width, expected.width * kScale, kScale);
    EXPECT_NEAR(at.height, expected.height * kScale, kScale);
}

TEST_F(PassTest, OnlyTheAxisThatChangedIsRecomputed) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    Place first = At(text);
    text.Call("Move", {0.0, 0.0, 10.0, 10.0});
    SizeForm(9000, 4000);
    // The height axis is applied again from the previous pass, the width axis anew.
    EXPECT_EQ(At(text), (Place{1800, first.top, 3600, first.height}));
}

TEST_F(PassTest, TheSameSizeAgainTouchesNothing) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    text.Call("Move", {5.0, 6.0, 7.0, 8.0});
    cbv->Resize();
    EXPECT_EQ(At(text), (Place{5, 6, 7, 8}));
}

TEST_F(PassTest, CallsArrivingDuringAPassGiveExactlyOneMorePass) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Add(ControlKind::Label, "lblB", 0, 0, 600, 400);
    Bind();
    // A border drag: three sizes arrive while the next pass lets pending events run.
    for (double width : {7000.0, 8000.0, 9000.0})
        desktop.Queue([this, width] { form.Set("Width", width + metrics::kFrameWidth); });
    int pumpsBefore = desktop.doEventsCalls;
    form.Call("Move", {0.0, 0.0, 6500.0 + metrics::kFrameWidth, 5000.0 + metrics::kFrameHeight});
    EXPECT_EQ(resizeEvents, 1 + 1 + 3);  // shown, moved, the three queued
    // Two controls, two loops each: one pass lets events run four times; two passes eight.
    EXPECT_EQ(desktop.doEventsCalls - pumpsBefore, 8);
    EXPECT_EQ(At(text), (Place{1800, 750, 3600, 1250}));
    EXPECT_FALSE(S().bInResize);
    EXPECT_FALSE(S().bResizeAgain);
}

TEST_F(PassTest, AHiddenOrMinimizedFormIsNotLaidOut) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    cbv = std::make_unique<CBelvo>(host);
    cbv->Form(&form);
    SizeForm(9000, 5000);  // hidden: nothing
    EXPECT_EQ(At(text), (Place{1200, 600, 2400, 1000}));
    host.Show(form);
    EXPECT_EQ(At(text), (Place{1800, 750, 3600, 1250}));
    form.Set("WindowState", 1.0);
    text.Call("Move", {1.0, 2.0, 3.0, 4.0});
    cbv->Resize();
    EXPECT_EQ(At(text), (Place{1, 2, 3, 4}));
    EXPECT_FALSE(S().bResizeAgain);
}

TEST_F(PassTest, TheFormIsKeptAtItsMinimumSize) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    SizeForm(3000, 2000);
    EXPECT_EQ(Get(form, "Width"), 6120);
    EXPECT_EQ(Get(form, "Height"), 4405);
    EXPECT_EQ(At(text).width, 2400);
    cbv->MinWidth(0.5F);
    SizeForm(2000, 4000);
    EXPECT_EQ(Get(form, "Width"), 3060);
    EXPECT_EQ(At(text).width, std::floor(0.4F * 2940.0F));
}

TEST(MinimumSize, FactorsAndTwips) {
    ScriptedDesktop desktop;
    Host host(desktop);
    Form& form = *host.AddForm("Form1");
    form.Set("Width", 4515.0);
    form.Set("Height", 3000.0);
    CBelvo cbv(host);
    EXPECT_EQ(cbv.MinWidth(), 0);
    EXPECT_NE(desktop.prompts.at(0).prompt.find("the MinWidth property of the CBelvo Class"),
              std::string::npos);
    cbv.MinHeight(2);
    EXPECT_NE(desktop.prompts.at(1).prompt.find("the MinHeight property"), std::string::npos);
    cbv.Form(&form);
    EXPECT_EQ(cbv.MinWidth(), 4515);
    struct Row {
        float value;
        float expected;
    };
    // Ten times 4515 is beyond 32767 twips, and is a minimum like any other.
    for (Row row : {Row{0.5F, 2258}, Row{10, 45150}, Row{10.5F, 10}, Row{0, 10}, Row{-3, 10},
                    Row{1, 4515}, Row{20, 20}, Row{3e9F, 20}}) {
        cbv.MinWidth(row.value);
        EXPECT_EQ(cbv.MinWidth(), row.expected) << row.value;
    }
    cbv.MinHeight(10);
    EXPECT_EQ(cbv.MinHeight(), 30000);
}

TEST_F(PassTest, RestrictedControlsShrinkWithTheFormOnlyWhenAsked) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    cbv->MinWidth(0.1F);
    cbv->RestrictCtr(&text, gnFIX_LEFT + gnFIX_RIGHT);
    SizeForm(5000, 4000);
    EXPECT_EQ(At(text).left, std::floor(1201.0F / 6000.0F * 5000.0F - 1.0F));
    EXPECT_EQ(At(text).width, std::floor(0.4F * 5000.0F));
    cbv->ShrinkFixedControls(false);
    SizeForm(6000, 4000);
    SizeForm(5000, 4000);
    EXPECT_EQ(At(text).left, 1200);
    EXPECT_EQ(At(text).width, 2400 - 1000);  // exactly the width the container lost
}

TEST_F(PassTest, NestedContainersAreMeasuredInsideTheirPlacedContainer) {
    Control& picture = Add(ControlKind::PictureBox, "picA", 600, 400, 3060, 2060);
    Control& frame = Add(ControlKind::Frame, "fraA", 0, 0, 1500, 1000, &picture);
    Control& button = Add(ControlKind::CommandButton, "cmdA", 0, 0, 750, 500, &frame);
    Bind();
    cbv->RestrictCtr(&picture, gnLARGEST_RESIZE);
    SizeForm(9000, 6000);
    // The picture box takes the whole growth: 6060 x 4060, inner 6000 x 4000.
    EXPECT_EQ(At(picture), (Place{600, 400, 6060, 4060}));
    Place f = At(frame);
    EXPECT_EQ(f.width, std::floor(0.5F * 6000.0F));
    EXPECT_EQ(At(button).width, std::floor(0.5F * static_cast<float>(f.width)));
}

TEST_F(PassTest, HiddenControlsStayHiddenAndLinesKeepTheirLength) {
    Control& hidden = Add(ControlKind::TextBox, "txtHidden", -75000 + 1200, 600, 2400, 1000);
    Control& stubborn = Add(ControlKind::TextBox, "txtStubborn", -75000 + 1200, 600, 2400, 1000);
    stubborn.FailProperty("Move");  // placed property by property
    Control& line = *form.AddControl({ControlKind::Line, "linA", std::nullopt, nullptr, {}});
    line.Set("X1", -75000.0 + 600);
    line.Set("X2", -75000.0 + 1800);
    line.Set("Y1", 400.0);
    line.Set("Y2", 400.0);
    Bind();
    SizeForm(9000, 5000);
    EXPECT_EQ(At(hidden), (Place{1800 - 75000, 750, 3600, 1250}));
    EXPECT_EQ(At(stubborn), (Place{1800 - 75000, 750, 3600, 1250}));
    EXPECT_EQ(Get(line, "X1"), std::floor(601.0F / 6000.0F * 9000.0F - 1.0F) - 75000);
    EXPECT_EQ(Get(line, "X2") - Get(line, "X1"), std::floor(1200.0F / 6000.0F * 9000.0F));
    // The target keeps the real place: a later pass along the other axis lowers it only once.
    EXPECT_EQ(S().mtNewCtr[0].Left, 1800);
    SizeForm(9000, 6000);
    EXPECT_EQ(At(hidden).left, 1800 - 75000);
    EXPECT_EQ(At(stubborn).left, 1800 - 75000);
}

struct PlacedFarLeftCase {
    const char* what;
    bool shrinkFixed;
    double narrowedLeft;  // where the pass puts the button on the narrow form
};

class PlacedFarLeft : public PassTest, public ::testing::WithParamInterface<PlacedFarLeftCase> {};

// A button kept at its distance from the right edge of a 12000-twip-wide form that is narrowed to
// half its width: the pass may put it far left, but it is not hidden for that, and it comes back.
TEST_P(PlacedFarLeft, AControlTheClassPlacedFarLeftIsNotTakenForHidden) {
    SizeForm(12000, 6000);
    Control& button = Add(ControlKind::CommandButton, "cmdOK", 4000, 1000, 1000, 500);
    Bind();
    cbv->ShrinkFixedControls(GetParam().shrinkFixed);
    cbv->MinWidth(0.5F);
    cbv->RestrictCtr(&button, gnFIX_RIGHT + gnFIX_WIDTH);
    form.Set("Width", 6060.0);
    EXPECT_EQ(At(button).left, GetParam().narrowedLeft) << GetParam().what;
    EXPECT_TRUE(button.Flag("Visible"));
    form.Set("Width", 12120.0);
    EXPECT_EQ(At(button).left, 4000) << GetParam().what;
    EXPECT_EQ(At(button).width, 1000) << GetParam().what;
    // Once the program hides it, it stays hidden, 75000 twips left of its place.
    button.Set("Left", 4000.0 - 75000);
    form.Set("Width", 9120.0);
    EXPECT_LT(At(button).left, -70000) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Shrinking, PlacedFarLeft,
    ::testing::Values(
        // Proportional while the form is below its original width, by way of the fixed place.
        PlacedFarLeftCase{"fixed controls shrink", true,
                          std::floor(4001.0F / 12000.0F * 5940.0F - 1.0F)},
        // The right distance kept: the left edge lies below -1000.
        PlacedFarLeftCase{"fixed controls keep their size", false, 4000.0 + (5940 - 12000)}));

TEST_F(PassTest, ControlsOnTheFormAreHiddenDuringThePassAndShownAfter) {
    Control& shown = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Control& invisible = Add(ControlKind::TextBox, "txtB", 0, 0, 100, 100);
    invisible.Set("Visible", false);
    Bind();
    bool hiddenMidPass = false;
    desktop.Queue([&] { hiddenMidPass = !shown.Flag("Visible"); });
    SizeForm(9000, 5000);
    EXPECT_TRUE(hiddenMidPass);
    EXPECT_TRUE(shown.Flag("Visible"));
    EXPECT_FALSE(invisible.Flag("Visible"));
}

TEST_F(PassTest, SpecialTypesAreFixedAfterThePass) {
    Control& bar =
        *form.AddControl({ControlKind::Other, "sbrA", std::nullopt, nullptr, "StatusBar"});
    bar.Call("Move", {0.0, 3600.0, 6000.0, 400.0});
    Control& other = Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Bind();
    other.Call("ZOrder");
    SizeForm(9000, 5000);
    EXPECT_LT(bar.ZPosition(), other.ZPosition());
    EXPECT_EQ(At(bar).width, 9000);
}

TEST_F(PassTest, AtTheCaptureSizeControlsComeBackWithinOneTwip) {
    std::vector<Control*> controls;
    for (int k = 0; k < 20; ++k)
        controls.push_back(&Add(ControlKind::Label, "lbl" + std::to_string(k), 37.0 * k + 13,
                                193.0 * k + 7, 1000.0 + 11 * k, 300.0 + 7 * k));
    Bind();
    SizeForm(8123, 5321);
    SizeForm(6000, 4000);
    for (int k = 0; k < 20; ++k) {
        Place p = At(*controls[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(p.left, 37.0 * k + 13, 1) << k;
        EXPECT_NEAR(p.top, 193.0 * k + 7, 1) << k;
        EXPECT_NEAR(p.width, 1000.0 + 11 * k, 1) << k;
        EXPECT_NEAR(p.height, 300.0 + 7 * k, 1) << k;
    }
}

TEST_F(PassTest, AMovedControlKeepsItsNewPlaceInProportion) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    SizeForm(9000, 5000);
    Place now = At(text);
    text.Call("Move", {now.left + 300, now.top, now.width, now.height});
    cbv->Moved(&text);
    EXPECT_NEAR(At(text).left, now.left + 300, 1);
    SizeForm(6000, 4000);
    EXPECT_NEAR(At(text).left, 1400, 1);
}

TEST_F(PassTest, AnAddedControlIsPlacedAtOnce) {
    Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Bind();
    SizeForm(12000, 8000);
    Control& late = Add(ControlKind::TextBox, "txtLate", 2400, 1200, 4800, 2000);
    cbv->Added(&late);
    SizeForm(6000, 4000);
    EXPECT_NEAR(At(late).left, 1200, 1);
    EXPECT_NEAR(At(late).width, 2400, 1);
}

// A recapture without restrictions leaves no targets; the next pass must not apply the axis it
// would not recompute from empty ones.
TEST_F(PassTest, AfterARecaptureTheNextPassRecomputesBothAxes) {
    Control& a = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Add(ControlKind::TextBox, "txtB", 0, 0, 100, 100);
    Bind();
    SizeForm(9000, 5000);
    cbv->ResetDimensions();
    SizeForm(12000, 5000);  // only the width changed
    EXPECT_EQ(At(a).top, 750);
    EXPECT_EQ(At(a).height, 1250);
}

// Regression: the recapture forgot the size of the latest full pass, so CenterForm centred a 0 x 0
// form and the form lost the size its user gave it.
TEST_F(PassTest, CenterFormAfterARecaptureKeepsTheSizeOfTheLatestPass) {
    Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Add(ControlKind::TextBox, "txtB", 0, 0, 100, 100);
    Bind();
    SizeForm(9000, 5000);
    const double width = Get(form, "Width");
    const double height = Get(form, "Height");
    cbv->ResetDimensions();
    cbv->CenterForm(true);
    Screen& screen = host.GetScreen();
    EXPECT_EQ(At(form), (Place{std::trunc((Get(screen, "Width") - width) / 2),
                               std::trunc((Get(screen, "Height") - height) / 2), width, height}));
}

// Runs `work` on a thread of its own with a call stack of `bytes`, as a program with a small
// stack runs the class.
template <class Work>
void OnStackOf(std::size_t bytes, Work work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<Work*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Regression: laying out nested containers recursed once per level, inward and outward, so
// 10,000 levels overflowed a 1 MB stack. The innermost picture box comes first in the form's
// collection, so that the pass walks the whole chain outward before it places the first one.
TEST_F(PassTest, TenThousandNestedContainersFitAOneMegabyteStack) {
    constexpr int kLevels = 10000;
    std::vector<Control*> boxes;
    for (int level = 0; level < kLevels; ++level) {
        boxes.push_back(
            &Add(ControlKind::PictureBox, "pic" + std::to_string(level), 0, 0, 6000, 4000));
        boxes.back()->Set("BorderStyle", 0.0);
    }
    for (int level = 0; level + 1 < kLevels; ++level)
        ASSERT_TRUE(boxes[level]->Set("Container", static_cast<Object*>(boxes[level + 1])).ok());
    Control& text = Add(ControlKind::TextBox, "txtDeep", 1200, 600, 2400, 1000, boxes.front());
    OnStackOf(1 << 20, [&] {
        Bind();
        SizeForm(9000, 5000);
        // Every level fills its container, so the text box is placed as on the form itself.
        EXPECT_EQ(At(text), (Place{1800, 750, 3600, 1250}));
        text.Call("Move", {0.0, 0.0, 10.0, 10.0});
        cbv->RestrictAll(boxes.back(), gnRESIZABLE);
        EXPECT_EQ(At(text), (Place{1800, 750, 3600, 1250}));
    });
}

TEST_F(PassTest, FailingHostAccessIsSkipped) {
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    text.FailProperty("Move");
    text.FailProperty("Width");
    text.FailProperty("FontSize");
    Bind();
    SizeForm(9000, 5000);
    EXPECT_EQ(Get(text, "Left"), 1800);
    EXPECT_EQ(Get(text, "Height"), 1250);
}

TEST_F(PassTest, ResizeBeforeFormReportsOnlyWithoutAParent) {
    cbv = std::make_unique<CBelvo>(host);
    cbv->Resize();
    ASSERT_EQ(desktop.prompts.size(), 1U);
    EXPECT_NE(desktop.prompts[0].prompt.find("the Resize method of the CBelvo Class"),
              std::string::npos);
    Form& parent = *host.AddMDIForm("MDIMain");
    cbv->MDIForm(&parent);
    cbv->Resize();
    EXPECT_EQ(desktop.prompts.size(), 1U);
}

// Regression: records captured at different times said that two picture boxes lay in each
// other, and placing either recursed without end.
TEST_F(PassTest, ContainersRecordedInsideEachOtherDoNotLoopForever) {
    Control& a = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 2000);
    Control& b = Add(ControlKind::PictureBox, "picB", 0, 0, 1000, 1000, &a);
    Bind();
    b.Set("Container", static_cast<Object*>(&form));
    a.Set("Container", static_cast<Object*>(&b));
    cbv->Moved(&a);
    SizeForm(9000, 5000);
    cbv->Resize(&form);
    EXPECT_FALSE(S().bInResize);
    EXPECT_TRUE(b.Flag("Visible"));
}

// Regression: a picture box that could not tell its name matched the lookup of its own
// container, was recorded inside itself and placing it recursed without end.
TEST_F(PassTest, AContainerWithoutANameIsNotItsOwnContainer) {
    Control& inner = Add(ControlKind::PictureBox, "picInner", 0, 0, 1000, 1000);
    Control& outer = Add(ControlKind::PictureBox, "picOuter", 0, 0, 3000, 2000);
    inner.Set("Container", static_cast<Object*>(&outer));
    inner.FailProperty("Name");
    Bind();
    EXPECT_NE(S().mtOrigCtr[0].ContainerIndex, 0);
    cbv->Resize(&form);
    EXPECT_FALSE(S().bInResize);
}

// Regression: the form given to Added became one of its own controls; every pass moved it,
// which raised the next pass.
TEST_F(PassTest, TheFormIsNotAddedToItsOwnControls) {
    Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Bind();
    cbv->Added(&form);
    EXPECT_EQ(S().moCtr.size(), 1U);
    int before = resizeEvents;
    SizeForm(7000, 4000);
    EXPECT_EQ(resizeEvents - before, 1);
    EXPECT_EQ(Get(form, "Width"), 7120);
}

// Regression: a control named like its form sent RestrictCtr round through RestrictAll until
// the stack overflowed. The host refuses such a name, and a control cannot be bound as a form.
TEST_F(PassTest, NoControlPassesForTheForm) {
    EXPECT_EQ(form.AddControl({ControlKind::TextBox, "Form1", std::nullopt, nullptr, {}}), nullptr);
    Control& text = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    cbv = std::make_unique<CBelvo>(host);
    cbv->Form(&text);
    EXPECT_EQ(S().moForm, nullptr);
    cbv->Form(&form);
    cbv->RestrictCtr(&text, gnFIX_LEFT);
    EXPECT_EQ(S().mnRestrictCount, 1);
}

// Regression: rows recorded by an event during a recapture were dropped from the table but not
// from its index, so a control without a row was placed by another control's restriction.
TEST_F(PassTest, RowsRecordedDuringARecaptureLeaveNoTrace) {
    Control& a = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Control& b = Add(ControlKind::TextBox, "txtB", 0, 0, 600, 400);
    Bind();
    cbv->RestrictCtr(&b, gnFIX_LEFT);
    desktop.Queue([&] { cbv->RestrictCtr(&a, gnFIX_LEFT); });
    cbv->ResetDimensions();
    ASSERT_EQ(S().mnRestrictCount, 1);
    SizeForm(9000, 4000);
    EXPECT_EQ(Get(a, "Left"), 1800);
    EXPECT_EQ(Get(a, "Width"), 3600);
}

}  // namespace
}  // namespace belvo
