/*
 * Pins down the scripted host that the other tests rely on: events, computed sizes, refusals,
 * control arrays, containers, timers, dragging and stacking. Members can be reached by name, by id
 * or through typed numeric calls, and several tests run these paths side by side to show that they
 * give the same values and errors. Failures injected into an object must take effect on each path,
 * and the observer hears a change only when it succeeds. A test that sets a local observer has to
 * detach it before returning, because the host lives in the fixture and outlasts it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "host/DragAndDrop.h"
#include "resizer/HostAccess.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using testing::HostFixture;
using HostTest = HostFixture;

TEST_F(HostTest, SettingTheSizeRaisesResizeAtOnceAlsoWhileHidden) {
    int resizes = 0;
    double widthSeen = 0;
    // The handler reads the width back to show that the new value is already in place when the
    // event runs, not set afterwards.
    form.On("Resize", [&](EventArgs&) {
        ++resizes;
        widthSeen = Get(form, "Width");
    });
    ASSERT_FALSE(form.Loaded());
    form.Set("Width", 5000.0);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(widthSeen, 5000);
    form.Set("Width", 5000.0);  // no change, no event
    // Two arguments move the form without changing its size, so no Resize follows; the
    // four-argument Move below changes both sides but raises just one.
    form.Call("Move", {10.0, 20.0});
    EXPECT_EQ(resizes, 1);
    form.Call("Move", {0.0, 0.0, 6000.0, 4000.0});
    EXPECT_EQ(resizes, 2);
    // Maximizing counts as a size change: the form then reports the screen's width as its own.
    form.Set("WindowState", 2.0);
    EXPECT_EQ(resizes, 3);
    EXPECT_EQ(Get(form, "Width"), desktop.screen.width);
}

TEST_F(HostTest, InnerSizeIsOuterSizeLessTheFrameInTwipsOrPixels) {
    form.Set("Width", 6930.0);
    form.Set("Height", 3915.0);
    // The frame takes 120 x 405 twips: 6930 - 120 = 6810 and 3915 - 405 = 3510. In pixels, at 15
    // twips each, that is 454 x 234. Without a border the inner width equals the outer 6930.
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
    // State 1 is minimized: writing a size is refused and the inner height reads 0. Going back to
    // state 0 brings back the earlier size, so the refused 100 left no trace.
    EXPECT_EQ(form.Set("Width", 100.0).error(), HostError::SizeWhileMinMax);
    EXPECT_EQ(Get(form, "ScaleHeight"), 0);
    form.Set("WindowState", 0.0);
    EXPECT_EQ(Get(form, "ScaleWidth"), 6000);
}

TEST_F(HostTest, ValueSetByCodeRunsClickOnlyWhenItChanges) {
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 300);
    int clicks = 0;
    check.On("Click", [&](EventArgs&) { ++clicks; });
    // The box starts at 0, so writing 1, 1, 2 makes two changes and two clicks. The 3 is refused
    // as out of range and the value stays 2.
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
    // Setting b clears a because both sit on the form. The button inside the frame belongs to
    // another group and stays set.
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
    // Writing the same text again is no change, so the handler runs twice for three writes.
    text.Set("Text", std::string("a"));
    text.Set("Text", std::string("ab"));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "ab"}));
}

TEST_F(HostTest, CheckBoxNeverReadsLowerThanItsLeastHeight) {
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 300);
    // The write itself is accepted; it is the height read back that has a floor. Anything above
    // the floor, such as 500, reads as written.
    check.Set("Height", 0.0);
    EXPECT_EQ(Get(check, "Height"), metrics::kCheckBoxLeastHeight);
    check.Set("Height", 500.0);
    EXPECT_EQ(Get(check, "Height"), 500);
}

TEST_F(HostTest, OnlyArrayMembersHaveAnIndex) {
    Control& single = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    EXPECT_EQ(single.Get("Index").error(), HostError::NoSuchProperty);
    // The index is what makes this control an array member. Each further control is refused for
    // its own reason: an index already taken, a lone control under an array's name, and an array
    // member under a lone control's name.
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
    // The array is an object of its own, with an Item method but without the Name its members
    // have.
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
    // Removing a container removes its contents too. The reference to the inner label can still be
    // used afterwards: the object answers with ObjectNotSet, which lets callers holding an old
    // pointer get an error.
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
    // A picture box loses its border on both sides, hence twice the border width. A frame offers
    // no inner size at all, so code that scales its contents cannot ask for one.
    EXPECT_EQ(Get(picture, "ScaleWidth"), 3000 - 2 * metrics::kPictureBorder);
    EXPECT_EQ(frame.Get("ScaleWidth").error(), HostError::NoSuchProperty);
    EXPECT_EQ(bar.TypeName(), "StatusBar");
    // A form's type name is its own name, so kind checks have to use IsA, which also accepts
    // "Form".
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
    // Code that walks a form's controls has to handle this: a line refuses Left and Move and is
    // placed through end points such as X2.
    EXPECT_EQ(line.Get("Left").error(), HostError::NoSuchProperty);
    EXPECT_EQ(line.Call("Move", {0.0}).error(), HostError::NoSuchProperty);
    EXPECT_TRUE(line.Set("X2", 500.0).ok());
    EXPECT_EQ(Get(line, "X2"), 500);
}

TEST_F(HostTest, AnyPropertyCanBeMadeToFail) {
    Control& text = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    // Without a second argument the injected error is NoSuchProperty. Injection works by name and
    // covers methods such as Move as well.
    text.FailProperty("Width");
    text.FailProperty("Move", HostError::ObjectNotSet);
    EXPECT_EQ(text.Get("Width").error(), HostError::NoSuchProperty);
    EXPECT_EQ(text.Set("Width", 1.0).error(), HostError::NoSuchProperty);
    EXPECT_EQ(text.Call("Move", {1.0}).error(), HostError::ObjectNotSet);
    // Left stays readable because a failure affects just the member it names. After clearing,
    // Width is still 1000, so the failed write did not get through.
    EXPECT_EQ(Get(text, "Left"), 0);
    text.ClearFailures();
    EXPECT_EQ(Get(text, "Width"), 1000);
}

TEST_F(HostTest, FormLifetime) {
    std::vector<std::string> events;
    form.On("Load", [&](EventArgs&) { events.push_back("Load"); });
    form.On("Resize", [&](EventArgs&) { events.push_back("Resize"); });
    bool keep = true;
    // The handler decides through args.cancel; keep is captured by reference so that the test can
    // change the answer between the two attempts to unload.
    form.On("Unload", [&](EventArgs& args) {
        events.push_back("Unload");
        args.cancel = keep;
    });
    host.Load(form);
    // Load raises its event but leaves the form hidden. Show then adds only Resize, without a
    // second Load.
    EXPECT_FALSE(form.Number("Visible"));
    host.Show(form);
    EXPECT_EQ(events, (std::vector<std::string>{"Load", "Resize"}));
    EXPECT_FALSE(host.Unload(form));
    EXPECT_EQ(host.Forms().size(), 1U);
    keep = false;
    // After this succeeds the host no longer lists the form, so the test does not use it again.
    EXPECT_TRUE(host.Unload(form));
    EXPECT_TRUE(host.Forms().empty());
}

TEST_F(HostTest, ScriptedDesktopPumpsQueuedEventsAndTicksTimers) {
    Control& timer = *form.AddControl({ControlKind::Timer, "tmrA", std::nullopt, nullptr, {}});
    int ticks = 0;
    timer.On("Timer", [&](EventArgs&) { ++ticks; });
    // Only the second of the three calls ticks: the timer has no interval at the first and is
    // disabled at the third.
    desktop.TickTimers();
    timer.Set("Interval", 1000.0);
    desktop.TickTimers();
    timer.Set("Enabled", false);
    desktop.TickTimers();
    EXPECT_EQ(ticks, 1);

    int ran = 0;
    // DoEvents runs what was queued before it began. Work queued by a running event waits for the
    // next call, so an event that queues itself again cannot keep one pump going for ever.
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
    // Add places the control with a single Move, which is heard as one change and not as four
    // properties.
    Control& a = Add(ControlKind::OptionButton, "optA", 0, 0, 100, 100);
    Control& b = *form.AddControl({ControlKind::OptionButton, "optB", std::nullopt, nullptr, {}});
    a.Set("Value", true);
    // This one write is heard twice, once for b being set and once for a being cleared, which with
    // a's own write makes three Value entries.
    b.Set("Value", true);
    EXPECT_EQ(a.Set("Width", -1.0).error(), HostError::InvalidValue);  // refused: not heard
    form.Set("Width", 3000.0);
    form.RemoveControl(b);
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"+optA", "OptionButton.Move", "+optB", "OptionButton.Value",
                                        "OptionButton.Value", "OptionButton.Value", "Form1.Width",
                                        "-optB"}));
    // The recorder is a local while the host belongs to the fixture, so the host must let go of it
    // before it is destroyed.
    host.SetObserver(nullptr);
}

// Shows what the observer hears, one "Type.Member" per change.
struct Recorder : HostObserver {
    std::vector<std::string> heard;
    void Changed(Object& object, Member member) override {
        heard.push_back(object.TypeName() + "." + std::string(MemberName(member)));
    }
    // Additions and removals are left out, so the list holds property changes and moves only and
    // tests can add controls freely.
    void ControlAdded(Control&) override {}
    void ControlRemoved(Control&) override {}
};

TEST(MemberTest, EveryNameInternsToItsIdAndNoOtherNameDoes) {
    // Ids run without gaps from 0 to kMemberCount - 1, which is what allows the cast. A member
    // added to the enumeration is covered here without a change to the test.
    for (std::size_t i = 0; i < kMemberCount; ++i) {
        const auto member = static_cast<Member>(i);
        EXPECT_EQ(MemberOf(MemberName(member)), member) << MemberName(member);
    }
    // Matching is exact: other case, a missing letter or an extra one all fail, as does a name
    // that is no member.
    for (std::string_view unknown : {"", "left", "LEFT", "Lef", "Lefts", "DragAction", "zorder"})
        EXPECT_EQ(MemberOf(unknown), std::nullopt) << unknown;
}

TEST_F(HostTest, ByIdAndByNameGiveTheSameAnswerForEveryMember) {
    // The objects are chosen for their differences: a height of 0 that reads as the floor, an
    // inner size that is computed, a line with no rectangle, an array and its member, and the
    // screen.
    Control& check = Add(ControlKind::CheckBox, "chkA", 10, 20, 1000, 0);
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 2000);
    Control& line = *form.AddControl({ControlKind::Line, "linA", std::nullopt, nullptr, {}});
    Control* member = form.AddControl({ControlKind::Label, "lblP", std::int16_t{2}, nullptr, {}});
    ASSERT_NE(member, nullptr);
    SizeForm(6000, 4000);
    check.FailProperty("FontSize", HostError::ObjectNotSet);
    const std::array<const Object*, 7> objects{
        &form, &check, &picture, &line, member, form.Array("lblP"), &host.GetScreen()};
    for (const Object* object : objects) {
        for (std::size_t i = 0; i < kMemberCount; ++i) {
            const auto id = static_cast<Member>(i);
            Result<Value> byId = object->Get(id);
            Result<Value> byName = object->Get(MemberName(id));
            SCOPED_TRACE(object->TypeName() + "." + std::string(MemberName(id)));
            // An assertion, not an expectation: value() below may be read only when both results
            // succeeded, and equal errors guarantee that.
            ASSERT_EQ(byId.error(), byName.error());
            if (byId.ok()) {
                EXPECT_EQ(byId.value(), byName.value());
            }
        }
    }
    EXPECT_EQ(check.Get(Member::Height).value(), Value(metrics::kCheckBoxLeastHeight));
    EXPECT_EQ(check.Get(Member::FontSize).error(), HostError::ObjectNotSet);
}

TEST_F(HostTest, ANameTheHostDoesNotKnowFailsWith438UnlessMadeToFailOtherwise) {
    Control& text = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    EXPECT_EQ(text.Get("Bogus").error(), HostError::NoSuchProperty);
    EXPECT_EQ(text.Set("Bogus", 1.0).error(), HostError::NoSuchProperty);
    // A name without an id can still be given a failure, so injection cannot be keyed by id alone.
    // The chosen error then replaces the usual one for reads and calls, and the known property
    // Width is unaffected.
    text.FailProperty("Bogus", HostError::ObjectNotSet);
    EXPECT_EQ(text.Get("Bogus").error(), HostError::ObjectNotSet);
    EXPECT_EQ(text.Call("Bogus").error(), HostError::ObjectNotSet);
    EXPECT_EQ(Get(text, "Width"), 1000);
}

TEST_F(HostTest, TheTypedPathHonoursFailuresTheHostsRulesAndTellsTheObserver) {
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 300);
    Control& text = Add(ControlKind::TextBox, "txtA", 0, 0, 1000, 300);
    Recorder recorder;
    host.SetObserver(&recorder);
    // The zero height is accepted by the move and reads back as the check box's floor.
    EXPECT_TRUE(hostaccess::MoveTo(&check, 1, 2, 3, 0));
    EXPECT_EQ(hostaccess::ReadNumber(&check, Member::Height), metrics::kCheckBoxLeastHeight);
    EXPECT_EQ(hostaccess::ReadNumber(&check, Member::Left), 1);
    text.FailProperty("Move");
    // The typed helper reports failure as false, with no error code. Here the injected failure
    // refuses both moves, and the second also has a negative width.
    EXPECT_FALSE(hostaccess::MoveTo(&text, 1, 2, 3, 4));
    EXPECT_FALSE(hostaccess::MoveTo(&text, 1, 2, -3, 4));
    EXPECT_TRUE(hostaccess::Write(&text, Member::Visible, false));
    EXPECT_EQ(hostaccess::ReadBool(&text, Member::Visible), false);
    EXPECT_FALSE(hostaccess::Write(&text, Member::FontSize, std::string("big")));
    SizeForm(6000, 4000);
    EXPECT_TRUE(form.Set(Member::WindowState, 2.0).ok());
    // A maximized form refuses Move even when only the left is given.
    EXPECT_EQ(form.Call(Member::Move, std::array<Value, 1>{0.0}).error(),
              HostError::SizeWhileMinMax);
    EXPECT_FALSE(hostaccess::MoveTo(nullptr, 0, 0, 0, 0));
    // Only what succeeded is listed: the failed moves, the font size given as text and the move of
    // the maximized form are absent.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"CheckBox.Move", "TextBox.Visible", "Form1.Width",
                                        "Form1.Height", "Form1.WindowState"}));
    host.SetObserver(nullptr);
}

// Member by member, on every kind of object a pass meets (computed sizes, flags, texts, an array
// member, a removed control, an injected failure): the same number, or the same error.
TEST_F(HostTest, TypedNumbersReadWhatTheGeneralAccessReads) {
    SizeForm(6000, 4000);
    (void)form.Set("ScaleMode", 3.0);
    Control& check = Add(ControlKind::CheckBox, "chkA", 0, 0, 1000, 0);
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 2000);
    Control& list = Add(ControlKind::ListBox, "lstA", 0, 0, 1000, 1000);
    Control& member = *form.AddControl({ControlKind::Line, "linA", std::int16_t{3}, nullptr, {}});
    Control& gone = Add(ControlKind::TextBox, "txtGone", 0, 0, 100, 100);
    // Removed but still referenced, so that the loop also compares the two paths on a dead object.
    form.RemoveControl(gone);
    picture.FailProperty("ScaleHeight", HostError::InvalidValue);
    const Object* objects[] = {&form, &check, &picture, &list, &member, &gone, &host.GetScreen()};
    for (const Object* object : objects) {
        for (std::size_t at = 0; at < kMemberCount; ++at) {
            const auto property = static_cast<Member>(at);
            const Result<Value> general = object->Get(property);
            const Result<double> typed = object->GetNumber(property);
            const std::optional<double> number = general ? AsNumber(general.value()) : std::nullopt;
            // The typed read has one error of its own: a value the general read returns but that
            // is no number, such as a text, becomes TypeMismatch. Otherwise it has to pass on the
            // general read's error unchanged.
            const HostError expected = !general ? general.error()
                                       : number ? HostError::None
                                                : HostError::TypeMismatch;
            EXPECT_EQ(typed.error(), expected) << object->TypeName() << "." << MemberName(property);
            if (typed && number) {
                EXPECT_EQ(typed.value(), *number)
                    << object->TypeName() << "." << MemberName(property);
            }
        }
    }
}

// Two controls of a kind, one written through the general access and one through the typed
// path, member by member and value by value: the same outcome, and the same value read back.
TEST_F(HostTest, TypedWritesAndMovesDoWhatTheGeneralAccessDoes) {
    // The numbers cover a negative, both flag values and a fraction; the places cover one valid
    // rectangle, a negative width and a negative height.
    constexpr double kNumbers[] = {-2, 0, 1, 300.5};
    constexpr std::array<double, 4> kPlaces[] = {{1, 2, 3, 4}, {5, 6, -1, 4}, {7, 8, 9, -2}};
    const ControlKind kinds[] = {
        ControlKind::CheckBox, ControlKind::PictureBox, ControlKind::TextBox,   ControlKind::Line,
        ControlKind::Timer,    ControlKind::ListBox,    ControlKind::VScrollBar};
    // Their names differ, as they must; everything else is read back alike.
    auto expectSame = [](const Control& general, const Control& typed, Member property) {
        if (property == Member::Name) return;
        const Result<Value> a = general.Get(property);
        const Result<Value> b = typed.Get(property);
        EXPECT_EQ(a.error(), b.error()) << MemberName(property);
        if (a && b) {
            EXPECT_TRUE(a.value() == b.value()) << MemberName(property);
        }
    };
    for (ControlKind kind : kinds) {
        const std::string name(KindTypeName(kind));
        // The prefixes keep the two names distinct, since a form refuses a second control with a
        // name already in use.
        Control& general = *form.AddControl({kind, "gen" + name, std::nullopt, nullptr, {}});
        Control& typed = *form.AddControl({kind, "typ" + name, std::nullopt, nullptr, {}});
        SCOPED_TRACE(name);
        for (std::size_t at = 0; at < kMemberCount; ++at) {
            const auto property = static_cast<Member>(at);
            // Both controls receive the same writes in the same order and are compared after each
            // one, so a refused write must also leave the same value behind on both.
            for (double number : kNumbers) {
                EXPECT_EQ(general.Set(property, number).error(),
                          typed.SetNumber(property, number).error())
                    << MemberName(property) << " = " << number;
                expectSame(general, typed, property);
            }
        }
        for (const auto& place : kPlaces) {
            const std::array<Value, 4> args{place[0], place[1], place[2], place[3]};
            EXPECT_EQ(general.Call(Member::Move, args).error(),
                      typed.MoveTo(place[0], place[1], place[2], place[3]).error());
            // All four are read back after refused moves too: the paths must agree on what a
            // failed Move leaves in place, not only on its error.
            for (Member property : {Member::Left, Member::Top, Member::Width, Member::Height})
                expectSame(general, typed, property);
        }
    }
}

// The form works its inner size out when what it depends on changes; a maximized one takes its
// size from the screen or its MDI parent, which change without telling it.
TEST_F(HostTest, AMaximizedFormsInnerSizeFollowsTheScreenAndItsMDIParent) {
    Form& parent = *host.AddMDIForm("MDIForm1");
    Form& child = *host.AddForm("Form2");
    ASSERT_TRUE(child.Set(Member::MDIChild, true).ok());
    ASSERT_TRUE(form.Set(Member::WindowState, 2.0).ok());
    ASSERT_TRUE(child.Set(Member::WindowState, 2.0).ok());
    for (double width : {9000.0, 12000.0}) {
        // Changed directly on the desktop, so the form gets no notice; a cached inner size would
        // still show the old width.
        desktop.screen.width = width;
        ASSERT_TRUE(parent.SetNumber(Member::Width, width / 2).ok());
        // At 9000 the form's inner width is 8880. The parent is 4500 wide with 4380 inside, which
        // is the maximized child's outer width, so the child has 4260 inside: two frames come off.
        EXPECT_EQ(hostaccess::ReadNumber(&form, Member::ScaleWidth), width - metrics::kFrameWidth);
        EXPECT_EQ(hostaccess::ReadNumber(&child, Member::ScaleWidth),
                  width / 2 - 2 * metrics::kFrameWidth);
    }
    ASSERT_TRUE(form.Set(Member::WindowState, 0.0).ok());
    // Back in the normal state the inner size has to follow the form's own width again, not the
    // screen's.
    SizeForm(6000, 4000);
    EXPECT_EQ(hostaccess::ReadNumber(&form, Member::ScaleWidth), 6000);
}

// A read, write or Move that goes straight to a slot gives way to a failure injected afterwards
// and to the control's removal, is heard by the observer only when it succeeds, and goes straight
// again once the failures are cleared.
TEST_F(HostTest, ThePlainPathGivesWayToInjectedFailuresAndRemoval) {
    SizeForm(6000, 4000);
    Control& text = Add(ControlKind::TextBox, "txtA", 10, 20, 1000, 300);
    Recorder recorder;
    host.SetObserver(&recorder);
    struct Case {
        Object* object;
        Member member;
        HostError error;
    };
    const Case cases[] = {{&form, Member::ScaleWidth, HostError::InvalidValue},
                          {&form, Member::MousePointer, HostError::ObjectNotSet},
                          {&text, Member::Left, HostError::NoSuchProperty},
                          {&text, Member::Visible, HostError::InvalidValue},
                          {&text, Member::Move, HostError::ObjectNotSet}};
    // Reads the value and writes the same one back, so one call tests both directions without
    // changing the object. ReadOnly counts as success because ScaleWidth can be read but not
    // written.
    auto access = [](Object& object, Member member) {
        if (member == Member::Move) return object.MoveTo(10, 20, 1000, 300).error();
        auto got = object.GetNumber(member);
        if (!got) return got.error();
        Status written = object.SetNumber(member, got.value());
        return written.error() == HostError::ReadOnly ? HostError::None : written.error();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MemberName(c.member));
        EXPECT_EQ(access(*c.object, c.member), HostError::None);
        c.object->FailProperty(MemberName(c.member), c.error);
        EXPECT_EQ(access(*c.object, c.member), c.error);
        c.object->ClearFailures();
        EXPECT_EQ(access(*c.object, c.member), HostError::None);
    }
    // Each writable member appears twice, for the access before the failure and the one after it
    // is cleared. The failed access in between is not heard, and ScaleWidth, which refuses writes,
    // does not appear.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"Form1.MousePointer", "Form1.MousePointer", "TextBox.Left",
                                        "TextBox.Left", "TextBox.Visible", "TextBox.Visible",
                                        "TextBox.Move", "TextBox.Move"}));
    form.RemoveControl(text);
    EXPECT_EQ(access(text, Member::Left), HostError::ObjectNotSet);
    // Written directly because the helper above stops at the failed read and would not reach the
    // write.
    EXPECT_EQ(text.SetNumber(Member::Visible, 0).error(), HostError::ObjectNotSet);
    EXPECT_EQ(access(text, Member::Move), HostError::ObjectNotSet);
    // Clearing failures normally reopens the direct path; on a removed control it must not, or the
    // old slot would answer again.
    text.FailProperty("Tag");
    text.ClearFailures();
    EXPECT_EQ(access(text, Member::Left), HostError::ObjectNotSet);
    host.SetObserver(nullptr);
}

TEST_F(HostTest, KindTestsMatchTheTypeNames) {
    Control& tab = Add(ControlKind::SSTab, "tabA", 0, 0, 3000, 2000);
    // A control of kind Other carries its type name as text, and with the name "SSTab" it must
    // pass for a real SSTab in both tests.
    Control& other = *form.AddControl({ControlKind::Other, "tabB", std::nullopt, nullptr, "SSTab"});
    Control& bar =
        *form.AddControl({ControlKind::Other, "sbrA", std::nullopt, nullptr, "StatusBar"});
    for (const Control* control : {&tab, &other, &bar})
        for (ControlKind kind : {ControlKind::SSTab, ControlKind::Line, ControlKind::Other})
            EXPECT_EQ(hostaccess::IsKind(control, kind), control->IsA(KindTypeName(kind)))
                << control->Name() << " " << KindTypeName(kind);
    EXPECT_TRUE(hostaccess::IsKind(&other, ControlKind::SSTab));
    EXPECT_FALSE(hostaccess::IsKind(&form, ControlKind::SSTab));
}

TEST_F(HostTest, ItemOfAnIndexBeyondAnIntegerIsNoMember) {
    form.AddControl({ControlKind::TextBox, "txtP", std::int16_t{0}, nullptr, {}});
    ControlArray& array = *form.Array("txtP");
    EXPECT_TRUE(array.Call("Item", {0.0}).ok());
    // 65536 is the telling case: cut down to 16 bits it would become 0, which is an existing
    // member. NaN has no integer value at all and must be refused as well.
    for (double index : {1e12, -1e12, 65536.0, std::nan("")})
        EXPECT_EQ(array.Call("Item", {index}).error(), HostError::InvalidValue) << index;
}

TEST_F(HostTest, HelpCommandBeyondAnIntegerNeverReachesTheDesktop) {
    Control& help =
        *form.AddControl({ControlKind::CommonDialog, "cdbHelp", std::nullopt, nullptr, {}});
    // The property accepts the large number; the range is checked only when ShowHelp has to turn
    // it into an integer, and the request is dropped there. An ordinary 3 then goes through.
    ASSERT_TRUE(help.Set("HelpCommand", 1e12).ok());
    EXPECT_EQ(help.Call("ShowHelp").error(), HostError::InvalidValue);
    EXPECT_TRUE(desktop.helpRequests.empty());
    ASSERT_TRUE(help.Set("HelpCommand", 3.0).ok());
    EXPECT_TRUE(help.Call("ShowHelp").ok());
    ASSERT_EQ(desktop.helpRequests.size(), 1U);
    EXPECT_EQ(desktop.helpRequests[0].command, 3);
}

TEST_F(HostTest, APendingDragIsNoProperty) {
    Control& image = Add(ControlKind::Image, "imgA", 0, 0, 500, 500);
    EXPECT_EQ(image.PendingDrag(), 0);
    // Drag without an argument counts as 1. The refused 3 leaves the pending action alone, and 2
    // replaces it.
    EXPECT_TRUE(image.Call("Drag").ok());
    EXPECT_EQ(image.PendingDrag(), 1);
    EXPECT_EQ(image.Get("DragAction").error(), HostError::NoSuchProperty);
    EXPECT_EQ(image.Call("Drag", {3.0}).error(), HostError::InvalidValue);
    EXPECT_EQ(image.PendingDrag(), 1);
    EXPECT_TRUE(image.Call("Drag", {2.0}).ok());
    EXPECT_EQ(image.PendingDrag(), 2);
}

// A person's drag where no view is: which presses begin one, and that one begun earlier does
// not carry over to the next press.
TEST_F(HostTest, ADragAndDropBeginsAtThePressOfAnAutomaticControlOrByDragInMouseDown) {
    Control& automatic = Add(ControlKind::Image, "imgA", 0, 0, 500, 500);
    Control& manual = Add(ControlKind::Image, "imgB", 600, 0, 500, 500);
    Control& target = Add(ControlKind::Image, "imgC", 1200, 0, 500, 500);
    automatic.Set("DragMode", 1.0);
    int presses = 0;
    bool dragOnPress = true;
    // Runs for presses on the manual image only. The flag lets the same handler first begin a drag
    // and later leave the press as a plain one.
    manual.On("MouseDown", [&](EventArgs& args) {
        ++presses;
        EXPECT_EQ(args.button, 1);
        if (dragOnPress) manual.Call("Drag", {1.0});
    });
    std::vector<std::tuple<Object*, double, double>> drops;
    target.On("DragDrop",
              [&](EventArgs& args) { drops.emplace_back(args.source, args.x, args.y); });

    // The automatic image needs no handler because DragMode 1 makes the press itself begin the
    // drag. The manual one succeeds only while its MouseDown calls Drag.
    EXPECT_TRUE(DragAndDrop(automatic, target, 10, 20));
    EXPECT_TRUE(DragAndDrop(manual, target, 30, 40));
    dragOnPress = false;
    // The drag from the previous press must be used up by now; if it were still pending, this
    // press would drop on the target as well.
    EXPECT_FALSE(DragAndDrop(manual, target, 50, 60));

    // Two presses on the manual image but only one drop from it, since its second press began no
    // drag.
    EXPECT_EQ(presses, 2);
    const std::vector<std::tuple<Object*, double, double>> expected = {{&automatic, 10.0, 20.0},
                                                                       {&manual, 30.0, 40.0}};
    EXPECT_EQ(drops, expected);
    EXPECT_EQ(manual.PendingDrag(), 0);
}

TEST_F(HostTest, StackingOrderIsCountedPerForm) {
    Control& a = Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Control& b = Add(ControlKind::Label, "lblB", 0, 0, 100, 100);
    Form& other = *host.AddForm("Form2");
    Control& c = *other.AddControl({ControlKind::Label, "lblC", std::nullopt, nullptr, {}});
    // An argument of 1 sends b to the back, and a call without one brings a to the front, so b
    // ends below a.
    EXPECT_TRUE(b.Call("ZOrder", {1.0}).ok());
    EXPECT_TRUE(a.Call("ZOrder").ok());
    // Added after the first form was restacked, so a counter shared by the forms would leave a gap
    // between c and d.
    Control& d = *other.AddControl({ControlKind::Label, "lblD", std::nullopt, nullptr, {}});
    EXPECT_LT(b.ZPosition(), a.ZPosition());
    // What the first form did moves nothing on the second: its controls stack one apart.
    EXPECT_EQ(d.ZPosition(), c.ZPosition() + 1);
}

TEST_F(HostTest, ANameIsFreeAgainOnceItsControlIsRemoved) {
    Control& first = Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    EXPECT_EQ(form.ControlNamed("lblA"), &first);
    EXPECT_EQ(form.AddControl({ControlKind::Label, "lblA", std::nullopt, nullptr, {}}), nullptr);
    form.RemoveControl(first);
    EXPECT_EQ(form.ControlNamed("lblA"), nullptr);
    // The freed name can go to a control of another kind, and looking it up finds the new control,
    // not the removed label.
    Control* again = form.AddControl({ControlKind::TextBox, "lblA", std::nullopt, nullptr, {}});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(form.ControlNamed("lblA"), again);
}

}  // namespace
}  // namespace belvo
