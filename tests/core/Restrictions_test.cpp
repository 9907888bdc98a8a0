#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using namespace modBelvo;

class RestrictTest : public testing::HostFixture {
protected:
    RestrictTest() { SizeForm(6000, 4000); }

    void Bind() {
        cbv = std::make_unique<CBelvo>(host);
        cbv->Form(&form);
        host.Show(form);
        form.On("Resize", [this](EventArgs&) { cbv->Resize(); });
    }

    // Every row of the table, by control name.
    std::map<std::string, std::int16_t> Rows() const {
        std::map<std::string, std::int16_t> rows;
        const BelvoState& s = cbv->State();
        for (std::int32_t r = 0; r < s.mnRestrictCount; ++r) {
            const auto& row = s.mnRestrictions[static_cast<std::size_t>(r)];
            rows[static_cast<Control*>(s.moCtr[static_cast<std::size_t>(row.Index)])->Name()] =
                row.Word;
        }
        return rows;
    }

    std::unique_ptr<CBelvo> cbv;
};

TEST_F(RestrictTest, AWordReplacesOrMergesWithKeepOld) {
    Control& a = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Control& b = Add(ControlKind::TextBox, "txtB", 0, 0, 100, 100);
    Control& c = Add(ControlKind::TextBox, "txtC", 0, 0, 100, 100);
    Bind();
    struct Step {
        Control* control;
        std::int16_t word;
        std::int16_t stored;
    };
    const Step steps[] = {
        {&a, gnFIX_LEFT + gnFIX_RIGHT, 5},
        {&a, gnKEEP_OLD + gnFIX_TOP, 7},
        {&a, gnFIX_HEIGHT, 32},
        {&b, gnKEEP_OLD + gnFIX_WIDTH, 80},  // a new row keeps the word as given
        {&c, -3, -3},
        {&c, gnKEEP_OLD + gnFIX_LEFT, 1},  // a negative stored word adds no flag
        {&b, gnKEEP_OLD + gnFIX_LEFT, 17},
    };
    for (const Step& step : steps) {
        cbv->RestrictCtr(step.control, step.word);
        EXPECT_EQ(Rows().at(step.control->Name()), step.stored) << step.word;
    }
    // Rows stand in the order the controls were first restricted.
    EXPECT_EQ(cbv->State().mnRestrictions[0].Index, 0);
    EXPECT_EQ(cbv->State().mnRestrictions[1].Index, 1);
    EXPECT_EQ(cbv->State().mnRestrictions[2].Index, 2);
}

TEST_F(RestrictTest, TheFormItselfRestrictsItsDirectControlsOnly) {
    Control& picture = Add(ControlKind::PictureBox, "picA", 0, 0, 3000, 2000);
    Add(ControlKind::Label, "lblIn", 0, 0, 100, 100, &picture);
    Add(ControlKind::Label, "lblOn", 0, 0, 100, 100);
    Bind();
    cbv->RestrictCtr(&form, gnFIX_LEFT);
    EXPECT_EQ(Rows(), (std::map<std::string, std::int16_t>{{"picA", 1}, {"lblOn", 1}}));
    cbv->RestrictAll(&picture, gnFIX_TOP);
    EXPECT_EQ(Rows().at("lblIn"), 2);
    EXPECT_FALSE(cbv->State().mbBatch);
}

// Regression: a control whose container cannot be read lies on the form for the pass and for
// Enlarge, but the form's RestrictAll skipped it.
TEST_F(RestrictTest, TheFormRestrictsControlsWhoseContainerIsUnknown) {
    Control& lost = Add(ControlKind::Label, "lblLost", 0, 0, 100, 100);
    Add(ControlKind::Label, "lblOn", 0, 0, 100, 100);
    lost.FailProperty("Container");
    Bind();
    ASSERT_EQ(cbv->State().mtOrigCtr[0].ContainerIndex, -2);
    cbv->RestrictCtr(&form, gnFIX_LEFT);
    EXPECT_EQ(Rows(), (std::map<std::string, std::int16_t>{{"lblLost", gnFIX_LEFT},
                                                           {"lblOn", gnFIX_LEFT}}));
    // They are hidden with the form's other controls while the pass moves them.
    bool hiddenMidPass = false;
    desktop.Queue([&] { hiddenMidPass = !lost.Flag("Visible"); });
    SizeForm(9000, 5000);
    EXPECT_TRUE(hiddenMidPass);
    EXPECT_TRUE(lost.Flag("Visible"));
}

// Regression: a form handed to Added lies on the form (its container cannot be read); once a
// later Form on it failed before capturing, RestrictAll with the form took it for the form and
// restricted the form's controls again from inside itself, until the stack overflowed.
TEST_F(RestrictTest, RestrictAllSkipsTheFormAmongItsOwnControls) {
    Form& parent = *host.AddMDIForm("MDIMain");
    form.Set("MDIChild", true);
    Control& label = Add(ControlKind::Label, "lblA", 0, 0, 100, 100);
    Add(ControlKind::Label, "lblB", 0, 0, 100, 100);
    Form& other = *host.AddForm("Form2");
    cbv = std::make_unique<CBelvo>(host);
    cbv->MDIForm(&parent);
    cbv->Form(&form);
    cbv->Added(&other);
    cbv->Form(&other);  // not an MDI child: refused, nothing captured
    ASSERT_EQ(cbv->State().moForm, &other);
    cbv->RestrictAll(&other, gnFIX_LEFT);
    EXPECT_EQ(Rows(),
              (std::map<std::string, std::int16_t>{{"lblA", gnFIX_LEFT}, {"lblB", gnFIX_LEFT}}));
    EXPECT_EQ(label.Number("Left"), 0);
}

TEST_F(RestrictTest, RestrictAllOnAnEmptyContainerOnlyLaysItOut) {
    Control& picture = Add(ControlKind::PictureBox, "picEmpty", 1200, 600, 2400, 1000);
    Bind();
    picture.Call("Move", {0.0, 0.0, 10.0, 10.0});
    cbv->RestrictAll(&picture, gnFIX_LEFT);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Get(picture, "Width"), 2400);
}

TEST_F(RestrictTest, EnlargeGivesItsNeighboursWayWords) {
    // The enlarged control sits in the middle; the others around it in the same container.
    Control& big = Add(ControlKind::TextBox, "txtBig", 2000, 1000, 2000, 1000);
    Add(ControlKind::Label, "lblLeft", 100, 1000, 1000, 1000);     // wholly left, same row
    Add(ControlKind::Label, "lblRight", 4500, 1200, 500, 300);     // wholly right, overlaps rows
    Add(ControlKind::Label, "lblAbove", 2000, 100, 2000, 500);     // same column, wholly above
    Add(ControlKind::Label, "lblOverlap", 2500, 1500, 100, 100);   // overlaps on both axes
    Add(ControlKind::Label, "lblTouch", 4000, 2000, 500, 500);     // touches the corner
    Add(ControlKind::Label, "lblBelowLeft", 100, 2500, 100, 100);  // left and below
    Bind();
    cbv->Enlarge(&big);
    EXPECT_EQ(Rows(), (std::map<std::string, std::int16_t>{{"txtBig", 15},
                                                           {"lblLeft", 17 + 10},
                                                           {"lblRight", 20},
                                                           {"lblAbove", 5 + 34},
                                                           {"lblBelowLeft", 17 + 40}}));
    SizeForm(9000, 5000);
    EXPECT_EQ(Get(big, "Width"), 2000 + 3000);
    EXPECT_EQ(Get(big, "Height"), 1000 + 1000);
}

TEST_F(RestrictTest, EnlargeASecondControlReplacesTheNeighbourWords) {
    Control& first = Add(ControlKind::TextBox, "txtFirst", 0, 0, 1000, 1000);
    Control& second = Add(ControlKind::TextBox, "txtSecond", 2000, 0, 1000, 1000);
    Bind();
    cbv->Enlarge(&first);
    EXPECT_EQ(Rows(),
              (std::map<std::string, std::int16_t>{{"txtFirst", 15}, {"txtSecond", 20 + 10}}));
    cbv->Enlarge(&second);
    EXPECT_EQ(Rows(),
              (std::map<std::string, std::int16_t>{{"txtFirst", 17 + 10}, {"txtSecond", 15}}));
}

TEST_F(RestrictTest, EnlargeTheFormForgetsEveryRestriction) {
    Control& a = Add(ControlKind::TextBox, "txtA", 1200, 600, 2400, 1000);
    Bind();
    cbv->RestrictCtr(&a, gnFIX_LEFT);
    SizeForm(9000, 5000);
    ASSERT_EQ(Get(a, "Left"), 1200);
    cbv->Enlarge(&form);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Get(a, "Left"), 1800);  // laid out again without it
}

TEST_F(RestrictTest, EnlargeOnAnSSTabIsRefused) {
    Control& tab = Add(ControlKind::SSTab, "tabA", 0, 0, 4000, 3000);
    Control& inside = Add(ControlKind::TextBox, "txtOnTab", 100, 400, 1000, 300, &tab);
    Bind();
    cbv->Enlarge(&inside);
    ASSERT_EQ(desktop.prompts.size(), 1U);
    EXPECT_NE(desktop.prompts[0].prompt.find("a control on an SSTab cannot be made exclusively"),
              std::string::npos);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(RestrictTest, MembersBeforeFormAndUnknownControlsRecordNothing) {
    Control& a = Add(ControlKind::TextBox, "txtA", 0, 0, 100, 100);
    cbv = std::make_unique<CBelvo>(host);
    cbv->RestrictCtr(&a, 1);
    cbv->RestrictAll(&form, 1);
    cbv->Enlarge(&a);
    ASSERT_EQ(desktop.prompts.size(), 3U);
    EXPECT_NE(desktop.prompts[0].prompt.find("the RestrictCtr method"), std::string::npos);
    EXPECT_NE(desktop.prompts[1].prompt.find("the RestrictAll method"), std::string::npos);
    EXPECT_NE(desktop.prompts[2].prompt.find("the Enlarge method"), std::string::npos);
    cbv->Form(&form);
    Control& late = Add(ControlKind::TextBox, "txtLate", 0, 0, 100, 100);
    cbv->RestrictCtr(&late, 1);
    cbv->Enlarge(&late);
    cbv->RestrictAll(&late, 1);
    EXPECT_EQ(desktop.prompts.size(), 6U);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Get(form, "MousePointer"), 0);
}

}  // namespace
}  // namespace belvo
