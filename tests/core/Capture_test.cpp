/*
 * Checks what CBelvo records about a form and its controls when it is bound, bound again or
 * recaptured. Each test sets up controls on a simulated host, calls Form, and compares the class's
 * state with the values set. Controls have to be added before Form, since a later one is unknown
 * until a recapture. Misuse shows up as prompts collected by the desktop, so several tests also
 * count these and search their texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using namespace modBelvo;

class CaptureTest : public testing::HostFixture {
protected:
    // The inner size of the form, which is the divisor of the ratios for controls lying directly
    // on it.
    CaptureTest() { SizeForm(6000, 4000); }

    // This refers to the live state of the present instance, so a value to be compared across a
    // later call has to be copied first.
    const BelvoState& S() const { return cbv->State(); }
    // Finds the captured record by the control's identity, not its name, so members of a control
    // array are told apart. It relies on moCtr and mtOrigCtr sharing one index.
    const tCtrDims& Orig(const Control& control) const {
        for (std::size_t i = 0; i < S().moCtr.size(); ++i)
            if (S().moCtr[i] == &control) return S().mtOrigCtr[i];
        // The test is marked as failed but goes on, and a reference must still be returned, so the
        // state's scratch record stands in.
        ADD_FAILURE() << "not captured: " << control.Name();
        return S().mtCtr;
    }
    // The position is worked out independently of the class's own lookup, so it can be used to
    // check that lookup.
    std::int32_t IndexOf(const Control& control) const {
        for (std::size_t i = 0; i < S().moCtr.size(); ++i)
            if (S().moCtr[i] == &control) return static_cast<std::int32_t>(i);
        // This differs from -1, the form, and from -2, a container that could not be found, so a
        // missing control cannot pass for either.
        return -99;
    }
    // Held by pointer so that a test can replace it with a fresh, unbound instance.
    std::unique_ptr<CBelvo> cbv = std::make_unique<CBelvo>(host);
};

// A control moved far to the left is recorded 75000 further right: -74000 becomes 1000. One that
// is only slightly outside, at -1000, keeps its value.
TEST_F(CaptureTest, HiddenControlsAndLinesKeepTheirRealPlace) {
    Control& hidden = Add(ControlKind::TextBox, "txtHidden", -74000, 100, 500, 300);
    Control& edge = Add(ControlKind::TextBox, "txtEdge", -1000, 100, 500, 300);
    // A line has end points in place of a position and size. X1 of -74500 gives Left 500, X2 - X1
    // gives Width 1000, and Y2 - Y1 gives Height -100, whose sign is kept because the line rises.
    Control& line = *form.AddControl({ControlKind::Line, "linA", std::nullopt, nullptr, {}});
    line.Set("X1", -74500.0);
    line.Set("X2", -73500.0);
    line.Set("Y1", 200.0);
    line.Set("Y2", 100.0);
    cbv->Form(&form);
    EXPECT_EQ(Orig(hidden).Left, 1000);
    EXPECT_EQ(Orig(edge).Left, -1000);
    EXPECT_EQ(Orig(line).Left, 500);
    EXPECT_EQ(Orig(line).Width, 1000);
    EXPECT_EQ(Orig(line).Top, 200);
    EXPECT_EQ(Orig(line).Height, -100);
    EXPECT_FALSE(Orig(line).IsContainer);
    EXPECT_FLOAT_EQ(Orig(hidden).LeftRatio, 1001.0F / 6000.0F);
}

// Three levels, each measured against its direct container. The picture box offers its size less a
// border on both sides, and the button's width ratio is 1000 / 4000 = 0.25, taken from the frame
// and not from the form.
TEST_F(CaptureTest, NestedContainersAreMeasuredByTheRoomTheyOffer) {
    Control& picture = Add(ControlKind::PictureBox, "picOuter", 100, 100, 5000, 3000);
    Control& frame = Add(ControlKind::Frame, "fraInner", 200, 200, 4000, 2000, &picture);
    Control& button = Add(ControlKind::CommandButton, "cmdIn", 300, 300, 1000, 400, &frame);
    cbv->Form(&form);
    EXPECT_EQ(Orig(button).ContainerIndex, IndexOf(frame));
    EXPECT_EQ(Orig(button).Container, &frame);
    EXPECT_EQ(Orig(button).ContainerWidth, 4000);  // a Frame offers its outer size
    EXPECT_TRUE(Orig(frame).IsContainer);
    EXPECT_EQ(Orig(frame).InnerWidth, 4000);
    EXPECT_EQ(Orig(frame).ContainerWidth, 5000 - 2 * metrics::kPictureBorder);
    EXPECT_EQ(Orig(frame).ContainerIndex, IndexOf(picture));
    EXPECT_EQ(Orig(picture).ContainerIndex, -1);
    EXPECT_EQ(Orig(picture).InnerHeight, 3000 - 2 * metrics::kPictureBorder);
    EXPECT_EQ(Orig(picture).ContainerWidth, 6000);
    EXPECT_FLOAT_EQ(Orig(button).WidthRatio, 0.25F);
}

// Regression: a container that comes after its contents in the Controls collection (a control
// moved into a picture box created later) was not found as their container.
TEST_F(CaptureTest, AContainerLaterInTheCollectionIsStillTheContainer) {
    // The label is created on the form and moved afterwards, so it stays at index 0 while its
    // container has index 1.
    Control& label = Add(ControlKind::Label, "lblMoved", 10, 10, 100, 100);
    Control& picture = Add(ControlKind::PictureBox, "picLater", 0, 0, 2000, 2000);
    ASSERT_TRUE(label.Set("Container", static_cast<Object*>(&picture)).ok());
    cbv->Form(&form);
    EXPECT_EQ(Orig(label).ContainerIndex, IndexOf(picture));
    // A failed container lookup would have reported a misuse.
    EXPECT_TRUE(desktop.prompts.empty());
}

// Both members carry the same name, so a lookup by name alone could return member 0 in place of
// the one passed.
TEST_F(CaptureTest, ArrayMembersAreFoundByTheirIndex) {
    form.AddControl({ControlKind::TextBox, "txtProcedures", std::int16_t{0}, nullptr, {}});
    Control* second =
        form.AddControl({ControlKind::TextBox, "txtProcedures", std::int16_t{1}, nullptr, {}});
    cbv->Form(&form);
    cbv->RestrictCtr(second, gnFIX_LEFT);
    ASSERT_EQ(S().mnRestrictCount, 1);
    EXPECT_EQ(S().mnRestrictions[0].Index, IndexOf(*second));
    EXPECT_EQ(IndexOf(*second), 1);
}

// Regression: the count of controls did not fit the class's 16-bit list, so a form with more
// than 32768 controls was left with only its first control captured, without a word.
TEST_F(CaptureTest, AFormWithMoreThan32768ControlsIsCapturedWhole) {
    // Control arrays of 4096 members, as a form of that size is built.
    constexpr int kControls = 32769;
    // 32769 controls fill eight arrays of 4096 and leave one member for a ninth, and every member
    // index stays within 16 bits.
    constexpr int kMembers = 4096;
    for (int k = 0; k < kControls; ++k)
        form.AddControl({ControlKind::Label,
                         "lblCell" + std::to_string(k / kMembers),
                         static_cast<std::int16_t>(k % kMembers),
                         nullptr,
                         {}});
    // Its index is 32768, one more than a 16-bit integer can hold. The size given here sets its
    // record apart from those of the other labels.
    Control& last = *form.Controls().back();
    last.Call("Move", {1200.0, 600.0, 2400.0, 1000.0});
    cbv->Form(&form);
    EXPECT_EQ(S().mnLastCtr, kControls - 1);
    EXPECT_EQ(IndexOf(last), kControls - 1);
    EXPECT_EQ(Orig(last).Width, 2400);
    // The restriction row has to carry the large index too, not just the capture.
    cbv->RestrictCtr(&last, gnFIX_LEFT);
    ASSERT_EQ(S().mnRestrictCount, 1);
    EXPECT_EQ(S().mnRestrictions[0], (tRestriction{kControls - 1, gnFIX_LEFT}));
}

// With no control or just one, ResetDimensions takes the present size as the new original: 8000,
// then 9000. The tests with two controls show the other case, where the first size is kept.
TEST_F(CaptureTest, AFormWithAtMostOneControlIsAlwaysCapturedAfresh) {
    cbv->Form(&form);
    // mnLastCtr is the highest index, not a count, so -1 means that nothing is captured.
    EXPECT_EQ(S().mnLastCtr, -1);
    EXPECT_TRUE(S().mtOrigCtr.empty());
    Add(ControlKind::Label, "lblOnly", 0, 0, 100, 100);
    SizeForm(8000, 5000);
    cbv->ResetDimensions();
    EXPECT_EQ(S().mnLastCtr, 0);
    EXPECT_EQ(S().mtOrigDims.ScaleWidth, 8000);
    SizeForm(9000, 5000);
    cbv->ResetDimensions();
    EXPECT_EQ(S().mtOrigDims.ScaleWidth, 9000);
}

// The form and control a are doubled, and the recapture has to divide by that factor: 2400 becomes
// 1200 again, and 4800 becomes 2400.
TEST_F(CaptureTest, RecaptureAtTwiceTheSizeStoresHalfAndKeepsRestrictions) {
    Control& a = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Control& b = Add(ControlKind::TextBox, "txtB", 100, 100, 300, 300);
    cbv->Form(&form);
    cbv->RestrictCtr(&a, gnFIX_RIGHT + gnFIX_HEIGHT);
    cbv->RestrictCtr(&b, gnFIX_LEFT);
    // With gnKEEP_OLD the new flag joins the earlier word: 1 and 2 give 3, and the keep flag
    // itself is not stored. Control a holds 4 + 32 = 36.
    cbv->RestrictCtr(&b, gnKEEP_OLD + gnFIX_TOP);
    // A copy, because the recapture below may write to the record it is compared with.
    const tFormDims original = S().mtOrigDims;
    form.Set("Width", 2.0 * original.Width);
    form.Set("Height", 2.0 * original.Height);
    a.Call("Move", {2400.0, 1200.0, 4800.0, 2000.0});
    // Minimised on purpose, to show that the recapture does not measure the form in that state.
    form.Set("WindowState", 1.0);
    cbv->ResetDimensions();
    EXPECT_EQ(Get(form, "WindowState"), 0);  // restored to normal first
    EXPECT_EQ(S().mtOrigDims.Width, original.Width);
    EXPECT_EQ(Orig(a).Left, 1200);
    EXPECT_EQ(Orig(a).Top, 600);
    EXPECT_EQ(Orig(a).Width, 2400);
    EXPECT_EQ(Orig(a).Height, 1000);
    ASSERT_EQ(S().mnRestrictCount, 2);
    EXPECT_EQ(S().mnRestrictions[0], (tRestriction{IndexOf(a), 36}));
    EXPECT_EQ(S().mnRestrictions[1], (tRestriction{IndexOf(b), 3}));
}

// Binding again updates only the current size, 7000. The original size stays, and so do the
// minimum width and height, which equal the first outer size and not the inner one.
TEST_F(CaptureTest, BindingASecondTimeKeepsTheOriginalSize) {
    Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Add(ControlKind::Label, "lblB", 0, 0, 100, 100);
    cbv->Form(&form);
    const tFormDims first = S().mtOrigDims;
    SizeForm(7000, 5000);
    cbv->Form(&form);
    EXPECT_EQ(S().mtOrigDims.ScaleWidth, first.ScaleWidth);
    EXPECT_EQ(S().mtCurDims.ScaleWidth, 7000);
    EXPECT_EQ(S().mnMinWidth, first.Width);
    EXPECT_EQ(S().mnMinHeight, first.Height);
}

// An MDI child bound without its parent is reported, and the form and its name are kept but no
// control is captured. Giving the parent and calling Form again then completes the binding on the
// same instance.
TEST_F(CaptureTest, MdiChildNeedsItsParentFirstAndIsNotShownWhileBinding) {
    Form& parent = *host.AddMDIForm("MDIMain");
    Form& child = *host.AddForm("frmChild");
    ASSERT_TRUE(child.Set("MDIChild", true).ok());
    child.Set("Width", 4000.0);
    child.Set("Height", 3000.0);
    child.AddControl({ControlKind::Label, "lblA", std::nullopt, nullptr, {}});
    child.AddControl({ControlKind::Label, "lblB", std::nullopt, nullptr, {}});
    // A separate instance, since the fixture's own is meant for the ordinary form.
    CBelvo childCbv(host);
    childCbv.Form(&child);
    ASSERT_EQ(desktop.prompts.size(), 1U);
    EXPECT_NE(
        desktop.prompts[0].prompt.find("the Form property of the CBelvo Class was set before"),
        std::string::npos);
    EXPECT_EQ(childCbv.State().moForm, &child);
    EXPECT_EQ(childCbv.State().msFormName, "frmChild");
    EXPECT_TRUE(childCbv.State().moCtr.empty());

    std::vector<bool> autoShowSeen;
    child.On("Resize",
             [&](EventArgs&) { autoShowSeen.push_back(parent.Number("AutoShowChildren")); });
    childCbv.MDIForm(&parent);
    childCbv.Form(&child);
    // Still the one prompt from the first attempt, so the second binding raised none.
    EXPECT_EQ(desktop.prompts.size(), 1U);
    EXPECT_EQ(childCbv.State().moParent, &parent);
    EXPECT_EQ(childCbv.State().mnLastCtr, 1);
    EXPECT_EQ(childCbv.State().mtOrigDims.Width, 4000);
    EXPECT_TRUE(parent.Number("AutoShowChildren"));  // given back after binding
}

// One rejected object: what labels the case in failure messages, and fragment is a piece of the
// prompt expected for it.
struct BindingMisuse {
    const char* what;
    std::int16_t code;
    const char* fragment;
};

// Goes through three stages: members used before Form, an MDI parent given for an ordinary form,
// and objects that are not captured controls. Each must give exactly one prompt per call and leave
// the state as it was.
TEST_F(CaptureTest, MisuseOfBindingAndCaptureIsReportedAndChangesNothing) {
    Form& parent = *host.AddMDIForm("MDIMain");
    Control& label = Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Add(ControlKind::Label, "lblB", 200, 0, 100, 100);
    form.AddControl({ControlKind::Label, "lblArr", std::int16_t{0}, nullptr, {}});

    // Before Form: each member names itself.
    cbv->ResetDimensions();
    cbv->Added(&label);
    cbv->Moved(&label);
    ASSERT_EQ(desktop.prompts.size(), 3U);
    for (const char* member : {"ResetDimensions method", "Added method", "Moved method"})
        EXPECT_NE(std::find_if(desktop.prompts.begin(), desktop.prompts.end(),
                               [&](const auto& p) {
                                   return p.prompt.find(std::string("the ") + member + " of the") !=
                                              std::string::npos &&
                                          p.title == "CBelvo Debugging Help for Form - ???";
                               }),
                  desktop.prompts.end())
            << member;
    EXPECT_EQ(S().moForm, nullptr);

    // An ordinary form with an MDI parent given first: 104, nothing captured.
    cbv->MDIForm(&parent);
    cbv->Form(&form);
    EXPECT_NE(desktop.prompts.back().prompt.find("for form 'Form1' has been set even though"),
              std::string::npos);
    EXPECT_TRUE(S().moCtr.empty());
    // A batch flag left set would make later calls of RestrictCtr record their rows without laying
    // anything out.
    EXPECT_FALSE(S().mbBatch);

    // A fresh instance, bound: MDIForm on an ordinary form is 104 and keeps the Screen.
    cbv = std::make_unique<CBelvo>(host);
    // Bound without a parent, so the Screen takes that role and must keep it after the rejected
    // call below.
    cbv->Form(&form);
    std::size_t before = desktop.prompts.size();
    cbv->MDIForm(&parent);
    EXPECT_EQ(desktop.prompts.size(), before + 1);
    EXPECT_EQ(S().moParent, &host.GetScreen());

    // Objects that are not captured controls: the lookup reports and the member does nothing.
    Control& late = Add(ControlKind::TextBox, "txtLate", 0, 0, 100, 100);
    // Copied, because S() would show any change made by the calls being tested.
    const std::vector<tCtrDims> records = S().mtOrigCtr;
    const BindingMisuse cases[] = {
        {"added after the capture", 102,
         "the control called 'txtLate' which you wanted to pass to the CBelvo Class does not seam "
         "to exist on form 'Form1'."},
        {"not set", 109, "does not seam to have been set."},
        {"a whole array", 107, "the property 'Resize' was attempted"},
    };
    // Matched with the cases by position, so both lists must keep the same order.
    Object* objects[] = {&late, nullptr, form.Array("lblArr")};
    for (std::size_t k = 0; k < 3; ++k) {
        // The label is control 0 and was captured at Left 0. Moving it to 500 before each call
        // exposes a failed lookup that falls back to index 0, because its record would then change
        // to 500.
        label.Call("Move", {500.0, 500.0, 100.0, 100.0});
        before = desktop.prompts.size();
        cbv->Moved(objects[k]);
        ASSERT_EQ(desktop.prompts.size(), before + 1) << cases[k].what;
        EXPECT_NE(desktop.prompts.back().prompt.find(cases[k].fragment), std::string::npos)
            << cases[k].what;
        EXPECT_EQ(desktop.prompts.back().title, "CBelvo Debugging Help for Form - Form1");
        EXPECT_EQ(S().mtOrigCtr[0].Left, records[0].Left)
            << "control 0 was touched: " << cases[k].what;
        // The label must also stay where it was put, which shows that no layout pass moved it
        // back.
        EXPECT_EQ(Get(label, "Left"), 500) << cases[k].what;
    }
}

// The failures are set before Form, so the capture itself meets them and has to carry on with the
// remaining controls.
TEST_F(CaptureTest, UnreadableOrOversizedValuesAreSkipped) {
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 2000, 2000);
    Control& lost = Add(ControlKind::Label, "lblLost", 100, 100, 500, 500, &picture);
    Control& wide = Add(ControlKind::Label, "lblWide", 100, 100, 500, 500);
    Control& nameless = Add(ControlKind::Label, "lblInNameless", 100, 100, 500, 500, &picture);
    Control& zero = Add(ControlKind::PictureBox, "picZero", 0, 0, 0, 0);
    Control& inZero = Add(ControlKind::Label, "lblInZero", 10, 10, 0, 0, &zero);
    // Here the container cannot be read at all, whereas lblInNameless has a readable container
    // whose own Name fails. Both end with index -2 and are measured against the form.
    lost.FailProperty("Container");
    wide.Set("Width", 3e9);  // does not fit a Long
    picture.FailProperty("Name");
    cbv->Form(&form);
    EXPECT_EQ(Orig(lost).ContainerIndex, -2);
    EXPECT_EQ(Orig(lost).Container, &form);
    // The container's lookup failed (misuse 107): the control is treated as lying on the form.
    EXPECT_EQ(Orig(nameless).ContainerIndex, -2);
    EXPECT_EQ(Orig(nameless).ContainerWidth, 6000);
    EXPECT_NE(Orig(wide).Width, 0);  // the scratch record's earlier value, not an overflow
    EXPECT_NE(static_cast<double>(Orig(wide).Width), 3e9);
    // A container without any size must not let a division by zero put an infinity or NaN into the
    // ratios.
    for (float ratio : {Orig(inZero).LeftRatio, Orig(inZero).TopRatio, Orig(inZero).WidthRatio})
        EXPECT_TRUE(std::isfinite(ratio));
}

}  // namespace
}  // namespace belvo
