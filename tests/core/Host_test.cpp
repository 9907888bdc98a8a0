#include <gtest/gtest.h>

#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using testing::HostFixture;
using HostTest = HostFixture;

TEST_F(HostTest, SettingTheSizeRaisesResizeAtOnceAlsoWhileHidden) {
    int resizes = 0;
    double widthSeen = 0;
    form.On("Resize", [&](EventArgs&) {
        ++resizes;
        widthSeen = Get(form, "Width");
    });
    ASSERT_FALSE(form.Loaded());
    form.Set("Width", 5000.0);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(widthSeen, 5000);
    form.Set("Width", 5000.0);  // no change, no event
    form.Call("Move", {10.0, 20.0});
    EXPECT_EQ(resizes, 1);
    form.Call("Move", {0.0, 0.0, 6000.0, 4000.0});
    EXPECT_EQ(resizes, 2);
    form.Set("WindowState", 2.0);
    EXPECT_EQ(resizes, 3);
    EXPECT_EQ(Get(form, "Width"), desktop.screen.width);
}

TEST_F(HostTest, InnerSizeIsOuterSizeLessTheFrameInTwipsOrPixels) {
    form.Set("Width", 6930.0);
    form.Set("Height", 3915.0);
    EXPECT_EQ(Get(form, "ScaleWidth"), 6810);
    EXPECT_EQ(Get(form, "ScaleHeight"), 3510);
    form.Set("ScaleMode", 3.0);
    EXPECT_EQ(Get(form, "ScaleWidth"), 454);
    EXPECT_EQ(Get(form, "ScaleHeight"), 234);
    form.Set("BorderStyle", 0.0);
    form.Set("ScaleMode", 1.0);
    EXPECT_EQ(Get(form, "ScaleWidth"), 6930);
}

TEST_F(HostTest, MinimizedAndMaximizedFormsCannotBeSized) {
    SizeForm(6000, 4000);
    form.Set("WindowState", 1.0);
    EXPECT_EQ(form.Set("Width", 100.0).error(), HostError::SizeWhileMinMax);
    EXPECT_EQ(Get(form, "ScaleHeight"), 0);
    form.Set("WindowState", 0.0);
    EXPECT_EQ(Get(form, "ScaleWidth"), 6000);
}

TEST_F(HostTest, ValueSetByCodeRunsClickOnlyWhenItChanges) {
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 300);
    int clicks = 0;
    check.On("Click", [&](EventArgs&) { ++clicks; });
    check.Set("Value", 1.0);
    check.Set("Value", 1.0);
    check.Set("Value", 2.0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(check.Set("Value", 3.0).error(), HostError::InvalidValue);
    EXPECT_EQ(Get(check, "Value"), 2);
}

TEST_F(HostTest, OptionButtonsExcludeEachOtherWithinTheirContainerOnly) {
    Control& frame = Add(ControlKind::Frame, "fraA", 0, 0, 3000, 3000);
    Control& a = Add(ControlKind::OptionButton, "optA", 0, 0, 1000, 300);
    Control& b = Add(ControlKind::OptionButton, "optB", 0, 400, 1000, 300);
    Control& inFrame = Add(ControlKind::OptionButton, "optC", 0, 0, 1000, 300, &frame);
    int clicksOnA = 0;
    a.On("Click", [&](EventArgs&) { ++clicksOnA; });
    a.Set("Value", true);
    inFrame.Set("Value", true);
    b.Set("Value", true);
    EXPECT_FALSE(a.Flag("Value"));
    EXPECT_TRUE(b.Flag("Value"));
    EXPECT_TRUE(inFrame.Flag("Value"));
    EXPECT_EQ(clicksOnA, 1);  // being cleared is not a click
}

TEST_F(HostTest, TextSetByCodeRunsChange) {
    Control& text = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    std::vector<std::string> seen;
    text.On("Change", [&](EventArgs&) { seen.push_back(text.Text()); });
    text.Set("Text", std::string("a"));
    text.Set("Text", std::string("a"));
    text.Set("Text", std::string("ab"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));
}

TEST_F(HostTest, CheckBoxNeverReadsLowerThanItsLeastHeight) {
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 300);
    check.Set("Height", 0.0);
    EXPECT_EQ(Get(check, "Height"), metrics::kCheckBoxLeastHeight);
    check.Set("Height", 500.0);
    EXPECT_EQ(Get(check, "Height"), 500);
}

TEST_F(HostTest, OnlyArrayMembersHaveAnIndex) {
    Control& single = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    EXPECT_EQ(single.Get("Index").error(), HostError::NoSuchProperty);
    Control* member = form.AddControl({ControlKind::TextBox, "txtP", std::int16_t{1}, nullptr, {}});
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(Get(*member, "Index"), 1);
    EXPECT_EQ(form.AddControl({ControlKind::TextBox, "txtP", std::int16_t{1}, nullptr, {}}),
              nullptr);
    EXPECT_EQ(form.AddControl({ControlKind::TextBox, "txtP", std::nullopt, nullptr, {}}), nullptr);
    EXPECT_EQ(form.AddControl({ControlKind::TextBox, "txtA", std::int16_t{0}, nullptr, {}}),
              nullptr);
    ControlArray* array = form.Array("txtP");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->Get("Name").error(), HostError::NoSuchProperty);
    auto item = array->Call("Item", {1.0});
    ASSERT_TRUE(item.ok());
    EXPECT_EQ(AsObject(item.value()), member);
}

TEST_F(HostTest, ControlsCollectionKeepsOrderAndDropsRemovedControlsWithTheirContents) {
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 3000);
    Control& inside = Add(ControlKind::Label, "lblIn", 0, 0, 100, 100, &picture);
    Control& after = Add(ControlKind::Label, "lblAfter", 0, 0, 100, 100);
    ASSERT_EQ(form.Controls(), (std::vector<Control*>{&picture, &inside, &after}));
    form.RemoveControl(picture);
    EXPECT_EQ(form.Controls(), (std::vector<Control*>{&after}));
    EXPECT_EQ(inside.Get("Name").error(), HostError::ObjectNotSet);
    EXPECT_EQ(form.ControlNamed("lblIn"), nullptr);
}

TEST_F(HostTest, ContainersAndTypeNames) {
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 2000);
    Control& frame = Add(ControlKind::Frame, "fraA", 0, 0, 1000, 1000, &picture);
    Control& bar =
        *form.AddControl({ControlKind::Other, "sbrA", std::nullopt, nullptr, "StatusBar"});
    EXPECT_EQ(AsObject(frame.Get("Container").value()), &picture);
    EXPECT_EQ(AsObject(picture.Get("Container").value()), &form);
    EXPECT_EQ(Get(picture, "ScaleWidth"), 3000 - 2 * metrics::kPictureBorder);
    EXPECT_EQ(frame.Get("ScaleWidth").error(), HostError::NoSuchProperty);
    EXPECT_EQ(bar.TypeName(), "StatusBar");
    EXPECT_EQ(form.TypeName(), "Form1");
    EXPECT_TRUE(form.IsA("Form"));
    // A control cannot be put inside itself, nor inside a plain control.
    EXPECT_EQ(picture.Set("Container", static_cast<Object*>(&frame)).error(),
              HostError::InvalidValue);
    EXPECT_EQ(frame.Set("Container", static_cast<Object*>(&bar)).error(), HostError::InvalidValue);
    Form* mdi = host.AddMDIForm("MDIMain");
    ASSERT_NE(mdi, nullptr);
    EXPECT_EQ(mdi->TypeName(), "MDIForm");
    EXPECT_TRUE(mdi->IsA("MDIForm"));
}

TEST_F(HostTest, LinesHaveEndPointsAndNoRectangle) {
    Control& line = *form.AddControl({ControlKind::Line, "linA", std::nullopt, nullptr, {}});
    EXPECT_EQ(line.Get("Left").error(), HostError::NoSuchProperty);
    EXPECT_EQ(line.Call("Move", {0.0}).error(), HostError::NoSuchProperty);
    EXPECT_TRUE(line.Set("X2", 500.0).ok());
    EXPECT_EQ(Get(line, "X2"), 500);
}

TEST_F(HostTest, AnyPropertyCanBeMadeToFail) {
    Control& text = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    text.FailProperty("Width");
    text.FailProperty("Move", HostError::ObjectNotSet);
    EXPECT_EQ(text.Get("Width").error(), HostError::NoSuchProperty);
    EXPECT_EQ(text.Set("Width", 1.0).error(), HostError::NoSuchProperty);
    EXPECT_EQ(text.Call("Move", {1.0}).error(), HostError::ObjectNotSet);
    EXPECT_EQ(Get(text, "Left"), 0);
    text.ClearFailures();
    EXPECT_EQ(Get(text, "Width"), 1000);
}

TEST_F(HostTest, FormLifetime) {
    std::vector<std::string> events;
    form.On("Load", [&](EventArgs&) { events.push_back("Load"); });
    form.On("Resize", [&](EventArgs&) { events.push_back("Resize"); });
    bool keep = true;
    form.On("Unload", [&](EventArgs& args) {
        events.push_back("Unload");
        args.cancel = keep;
    });
    host.Load(form);
    EXPECT_FALSE(form.Number("Visible"));
    host.Show(form);
    EXPECT_EQ(events, (std::vector<std::string>{"Load", "Resize"}));
    EXPECT_FALSE(host.Unload(form));
    EXPECT_EQ(host.Forms().size(), 1U);
    keep = false;
    EXPECT_TRUE(host.Unload(form));
    EXPECT_TRUE(host.Forms().empty());
}

TEST_F(HostTest, ScriptedDesktopPumpsQueuedEventsAndTicksTimers) {
    Control& timer = *form.AddControl({ControlKind::Timer, "tmrA", std::nullopt, nullptr, {}});
    int ticks = 0;
    timer.On("Timer", [&](EventArgs&) { ++ticks; });
    desktop.TickTimers();
    timer.Set("Interval", 1000.0);
    desktop.TickTimers();
    timer.Set("Enabled", false);
    desktop.TickTimers();
    EXPECT_EQ(ticks, 1);

    int ran = 0;
    desktop.Queue([&] {
        ++ran;
        desktop.Queue([&] { ++ran; });  // waits for the next pump
    });
    desktop.DoEvents();
    EXPECT_EQ(ran, 1);
    desktop.DoEvents();
    EXPECT_EQ(ran, 2);
}

TEST_F(HostTest, AnObserverHearsEveryModelChangeOnce) {
    struct Recorder : HostObserver {
        std::vector<std::string> heard;
        void Changed(Object& object, Member member) override {
            heard.push_back(object.TypeName() + "." + std::string(MemberName(member)));
        }
        void ControlAdded(Control& control) override { heard.push_back("+" + control.Name()); }
        void ControlRemoved(Control& control) override { heard.push_back("-" + control.Name()); }
    } recorder;
    host.SetObserver(&recorder);
    Control& a = Add(ControlKind::OptionButton, "optA", 0, 0, 100, 100);
    Control& b = *form.AddControl({ControlKind::OptionButton, "optB", std::nullopt, nullptr, {}});
    a.Set("Value", true);
    b.Set("Value", true);
    EXPECT_EQ(a.Set("Width", -1.0).error(), HostError::InvalidValue);  // refused: not heard
    form.Set("Width", 3000.0);
    form.RemoveControl(b);
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"+optA", "OptionButton.Move", "+optB", "OptionButton.Value",
                                        "OptionButton.Value", "OptionButton.Value", "Form1.Width",
                                        "-optB"}));
    host.SetObserver(nullptr);
}

}  // namespace
}  // namespace belvo
