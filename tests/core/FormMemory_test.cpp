/*
 * Checks that a form's placement and font cap pass from one program run to the next through the
 * desktop's settings, and that RatioMove and CenterForm place the form by its parent's size. Each
 * ProgramRun has its own host, form and CBelvo, while the desktop with its settings is shared.
 * Loading a run reads the entries and destroying its CBelvo writes them, so the inner scopes in
 * the tests decide when a run ends. Many runs turn memory off before they end, which keeps their
 * placement out of the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/core/Fixture.h"

namespace belvo {
namespace {

using namespace modBelvo;
using testing::Place;

// One run of a program: a fresh host and form on a desktop whose settings store lasts between
// runs. The form is designed at 300, 200 with an outer size of 5120 x 3405.
class ProgramRun {
public:
    // The labels are added before the optional box, so lblA is the form's first control, and the
    // box its third. The CBelvo exists from here on but is not bound until Load, which lets a test
    // move controls or leave it unbound.
    explicit ProgramRun(ScriptedDesktop& desktop, bool memoryBox = false) : host(desktop) {
        form = host.AddForm("Form1");
        form->Call("Move", {300.0, 200.0, 5120.0, 3405.0});
        label = form->AddControl({ControlKind::Label, "lblA", std::nullopt, nullptr, {}});
        label->Call("Move", {600.0, 600.0, 1200.0, 300.0});
        form->AddControl({ControlKind::Label, "lblB", std::nullopt, nullptr, {}});
        if (memoryBox)
            box =
                form->AddControl({ControlKind::CheckBox, "chkBVMemory", std::nullopt, nullptr, {}});
        form->On("Resize", [this](EventArgs&) {
            if (cbv) cbv->Resize();
        });
        cbv = std::make_unique<CBelvo>(host);
    }
    // Form applies a remembered placement, then Show raises the Resize that runs the first pass.
    // Tests that need the state between the two call Form themselves.
    void Load() {
        cbv->Form(form);
        host.Show(*form);
    }
    Place At() const {
        return {form->Number("Left"), form->Number("Top"), form->Number("Width"),
                form->Number("Height")};
    }
    // Ends the CBelvo while the form is still there, which writes the settings.
    void Close() { cbv.reset(); }

    Host host;
    Form* form;
    Control* label;
    Control* box = nullptr;
    // Declared last so that it is destroyed first: its destructor writes the form's settings, and
    // the host and form must still exist then.
    std::unique_ptr<CBelvo> cbv;
};

class MemoryTest : public ::testing::Test {
protected:
    using Entries = std::map<std::string, std::string>;
    // Collects one section as a plain map. Comparing the whole map also proves that no further key
    // was written.
    Entries Section(const std::string& section = "BelvoForm1") const {
        Entries entries;
        for (const auto& [key, value] : desktop.settings)
            if (std::get<0>(key) == desktop.title && std::get<1>(key) == section)
                entries[std::get<2>(key)] = value;
        return entries;
    }
    // Plants entries as if an earlier run had left them; keys not given stay absent.
    void Store(const Entries& entries) {
        for (const auto& [key, value] : entries)
            desktop.settings[{desktop.title, "BelvoForm1", key}] = value;
    }

    ScriptedDesktop desktop;
};

TEST_F(MemoryTest, FirstRunTakesTheDefaultPlacementAndTheSecondTheRememberedOne) {
    desktop.screen = {9600, 7200};
    {
        ProgramRun first(desktop);
        first.Load();
        EXPECT_FALSE(first.cbv->State().mbSettingsFound);
        EXPECT_EQ(first.At(), (Place{300, 200, 5120, 3405}));
        // Centred left is (9600 - 5120) / 2 = 2240 and bottom top is 7200 - 3405 = 3795; gnORIG
        // keeps the design size.
        first.cbv->RatioMove(gnMIDDLE, gnBOTTOM, gnORIG, gnORIG);
        EXPECT_EQ(first.At(), (Place{(9600 - 5120) / 2, 7200 - 3405, 5120, 3405}));
        first.form->Call("Move", {1000.0, 800.0, 6000.0, 4000.0});
        first.Close();
    }
    EXPECT_EQ(Section(), (Entries{{"Left", "1000"},
                                  {"Top", "800"},
                                  {"Width", "6000"},
                                  {"Height", "4000"},
                                  {"Remember", "1"},
                                  {"MaxFontSize", "1"}}));
    ProgramRun second(desktop);
    second.Load();
    EXPECT_TRUE(second.cbv->State().mbSettingsFound);
    EXPECT_EQ(second.At(), (Place{1000, 800, 6000, 4000}));
    // With a remembered placement the same call does nothing unless its last argument is true.
    // Forced, it returns to the design size 5120 x 3405, not to the remembered 6000 x 4000.
    second.cbv->RatioMove(gnMIDDLE, gnBOTTOM, gnORIG, gnORIG);
    EXPECT_EQ(second.At(), (Place{1000, 800, 6000, 4000}));
    second.cbv->RatioMove(gnMIDDLE, gnBOTTOM, gnORIG, gnORIG, true);
    EXPECT_EQ(second.At(), (Place{(9600 - 5120) / 2, 7200 - 3405, 5120, 3405}));
}

TEST_F(MemoryTest, AMaximizedFormKeepsItsLastNormalPlacement) {
    Store({{"Left", "1000"},
           {"Top", "800"},
           {"Width", "6000"},
           {"Height", "4000"},
           {"MaxFontSize", "1"}});
    {
        ProgramRun run(desktop);
        run.Load();
        run.cbv->MaxFontSize(run.form, 9);
        // State 2 is maximized, where the form reports the screen's size; the entries written must
        // still be the placement it had before.
        run.form->Set("WindowState", 2.0);
    }
    EXPECT_EQ(Section(), (Entries{{"Left", "1000"},
                                  {"Top", "800"},
                                  {"Width", "6000"},
                                  {"Height", "4000"},
                                  {"Remember", "1"},
                                  {"MaxFontSize", "9"}}));
    ProgramRun again(desktop);
    again.Load();
    EXPECT_EQ(again.cbv->MaxFontSize(again.form), 9);
    // The restored form-wide cap also reaches the label's own font record.
    EXPECT_EQ(again.cbv->State().mtCtrFont[0].MaxFontSize, 9);
}

TEST_F(MemoryTest, AGrayedMemoryBoxWritesOnlyRememberAndComesBackOn) {
    {
        ProgramRun run(desktop, true);
        run.Load();
        EXPECT_EQ(run.box->Number("Value"), 1);
        // Grayed still counts as remembering in this run, but the run writes no placement. The
        // next run therefore finds no settings and shows the box checked again.
        run.box->Set("Value", 2.0);
        EXPECT_TRUE(run.cbv->RememberForm());
    }
    EXPECT_EQ(Section(), (Entries{{"Remember", "2"}}));
    ProgramRun again(desktop, true);
    again.Load();
    EXPECT_TRUE(again.cbv->RememberForm());
    EXPECT_EQ(again.box->Number("Value"), 1);
    EXPECT_FALSE(again.cbv->State().mbSettingsFound);
}

TEST_F(MemoryTest, MemoryOffWritesOnlyRememberAndAnUnboundInstanceWritesLittle) {
    {
        ProgramRun run(desktop);
        run.Load();
        run.cbv->RememberForm(false);
    }
    EXPECT_EQ(Section(), (Entries{{"Remember", "0"}}));
    // Emptied so that the unbound runs below can only be judged by what they write themselves.
    desktop.settings.clear();
    {
        ProgramRun unbound(desktop);  // memory 1, never bound: nothing to write
    }
    EXPECT_TRUE(desktop.settings.empty());
    {
        ProgramRun unbound(desktop);
        unbound.cbv->RememberForm(false);
    }
    // Without a bound form there is no form name to append, so the section is plain "Belvo".
    EXPECT_EQ(Section("Belvo"), (Entries{{"Remember", "0"}}));
}

TEST_F(MemoryTest, TheMemoryBoxIsParkedTopRight) {
    ProgramRun run(desktop, true);
    // A place and size far from the corner, which binding has to replace.
    run.box->Call("Move", {100.0, 2000.0, 2000.0, 500.0});
    run.Load();
    const double side = metrics::kCheckBoxLeastHeight;
    for (double inner : {6000.0, 9000.0, 4500.0}) {
        run.form->Set("Width", inner + metrics::kFrameWidth);
        EXPECT_EQ(run.box->Number("Left"), run.form->Number("ScaleWidth") - side) << inner;
        EXPECT_EQ(run.box->Number("Top"), 0) << inner;
        EXPECT_EQ(run.box->Number("Width"), side) << inner;
    }
    // Restricting the whole form leaves the corner box alone.
    run.cbv->RestrictAll(run.form, gnFIX_LEFT);
    // Three entries for lblA, lblB and the box: the box keeps its slot even though the call leaves
    // it where it is.
    ASSERT_EQ(run.cbv->State().mnRestrictions.size(), 3U);
    EXPECT_EQ(run.cbv->State().mnRestrictions[0].Word, 54);
}

TEST_F(MemoryTest, RatioMoveByTheParentsSize) {
    desktop.screen = {9600, 7200};
    struct Row {
        float left;
        std::optional<double> top, width, height;
        Place expected;
    };
    // Ratios are of the 9600 x 7200 screen: 0.5 gives 4800 x 3600, and centring that gives 2400,
    // 1800. An omitted value keeps the present one, such as top 200 in the second row. A position
    // of 1.5 or 2.5 ends at 0, while -1 and -0.5 count as ratios and give -7200 and -4800.
    const Row rows[] = {
        {gnMIDDLE, gnMIDDLE, 0.5, 0.5, {2400, 1800, 4800, 3600}},
        {gnRIGHT, std::nullopt, 0.5, 0.5, {4800, 200, 4800, 3600}},
        {1.5F, -1.0, 0.5, 0.5, {0, -7200, 4800, 3600}},
        {0.25F, 0.1, gnORIG, gnORIG, {2400, 720, 5120, 3405}},
        {gnORIG_LEFT, std::nullopt, std::nullopt, std::nullopt, {300, 200, 5120, 3405}},
        {-0.5F, 2.5, 0.5, 0.5, {-4800, 0, 4800, 3600}},
    };
    for (const Row& row : rows) {
        ProgramRun run(desktop);
        run.Load();
        // The minimums are lowered first because half the screen, 4800, is narrower than the
        // design width of 5120.
        run.cbv->MinWidth(0.1F);
        run.cbv->MinHeight(0.1F);
        run.cbv->RatioMove(row.left, row.top, row.width, row.height);
        EXPECT_EQ(run.At(), row.expected) << row.left;
        run.cbv->RememberForm(false);
    }
}

// Regression: the parent's size and the stored placement were 16-bit, so a form on a desktop of
// two large monitors was placed as if the screen had no size and reopened at Left 0.
TEST_F(MemoryTest, AFormOnAWideDesktopIsPlacedAndRememberedThere) {
    // The screen is 76800 x 21600 twips, so the form is 19200 x 10800 with its left at 57600,
    // beyond the 32767 a signed 16-bit value can hold.
    desktop.screen = {2 * 2560 * 15, 1440 * 15};
    const Place placed{desktop.screen.width - desktop.screen.width / 4, 0, desktop.screen.width / 4,
                       desktop.screen.height / 2};
    {
        ProgramRun first(desktop);
        first.Load();
        first.cbv->RatioMove(gnRIGHT, gnTOP, 0.25, 0.5);
        EXPECT_EQ(first.At(), placed);
        first.Close();
    }
    ProgramRun second(desktop);
    second.Load();
    EXPECT_EQ(second.At(), placed);
}

TEST_F(MemoryTest, CenterFormBeforeTheFirstPassHasNoSizeYet) {
    desktop.screen = {9600, 7200};
    ProgramRun run(desktop);
    run.cbv->Form(run.form);  // loaded, not shown: no pass has run
    // With no original size captured yet the form is centred as a point: 9600 / 2 and 7200 / 2,
    // with size 0 x 0.
    run.cbv->CenterForm();
    EXPECT_EQ(run.At(), (Place{4800, 3600, 0, 0}));
}

TEST_F(MemoryTest, NothingMovesWhileMinimizedOrMaximized) {
    for (double state : {1.0, 2.0}) {
        ProgramRun run(desktop);
        run.Load();
        run.form->Set("WindowState", state);
        Place before = run.At();
        // The last argument, which overrides a remembered placement, does not override the window
        // state.
        run.cbv->RatioMove(0, 0, 0.5, 0.5, true);
        EXPECT_EQ(run.At(), before) << state;
        run.cbv->RememberForm(false);
    }
    ProgramRun unbound(desktop);
    unbound.cbv->RatioMove(0);
    EXPECT_NE(desktop.prompts.back().prompt.find("the RatioMove method of the CBelvo Class"),
              std::string::npos);
}

TEST_F(MemoryTest, AnMdiChildIsPlacedInItsParentsInnerArea) {
    Host host(desktop);
    Form& parent = *host.AddMDIForm("MDIMain");
    // Less the frame of 120 x 405 the parent's inner area is 10000 x 8000, so half is 5000 x 4000
    // and the centred place 2500, 2000.
    parent.Set("Width", 10120.0);
    parent.Set("Height", 8405.0);
    Form& child = *host.AddForm("frmChild");
    child.Set("MDIChild", true);
    child.Call("Move", {0.0, 0.0, 4000.0, 3000.0});
    CBelvo cbv(host);
    cbv.MDIForm(&parent);
    cbv.Form(&child);
    cbv.RatioMove(gnMIDDLE, gnMIDDLE, 0.5, 0.5);
    EXPECT_EQ(child.Number("Width"), 5000);
    EXPECT_EQ(child.Number("Height"), 4000);
    EXPECT_EQ(child.Number("Left"), 2500);
    EXPECT_EQ(child.Number("Top"), 2000);
    cbv.RememberForm(false);
}

TEST_F(MemoryTest, BadStoredEntriesNeverStopTheFormFromOpening) {
    struct Row {
        const char* what;
        Entries stored;
        Place expected;
        std::int16_t maxFont;
    };
    // A position that is no number or exceeds 32 bits becomes 0, while a bad or negative size
    // falls back to the design size. Blank entries count as missing. Leading numbers are read and
    // rounded, with a half going to the even side: 1200.6 gives 1201 and 7000.5 gives 7000.
    const Row rows[] = {
        {"not numbers",
         {{"Left", "x"}, {"Top", "?"}, {"Width", "wide"}, {"MaxFontSize", "big"}},
         {0, 0, 5120, 3405},
         0},
        // A form closed on a second monitor; a font size stays 16-bit.
        {"beyond 16 bits",
         {{"Left", "99999"}, {"Top", "-40000"}, {"Width", "40000"}, {"MaxFontSize", "70000"}},
         {99999, -40000, 40000, 3405},
         0},
        {"beyond 32 bits",
         {{"Left", "9999999999"}, {"Top", "-4e9"}, {"Width", "1e10"}, {"MaxFontSize", "70000"}},
         {0, 0, 5120, 3405},
         0},
        {"negative sizes",
         {{"Width", "-500"}, {"Height", "-1"}, {"MaxFontSize", "1"}},
         {300, 200, 5120, 3405},
         1},
        {"empty values",
         {{"Left", ""}, {"Top", " "}, {"Width", ""}, {"Remember", ""}, {"MaxFontSize", ""}},
         {300, 200, 5120, 3405},
         1},
        {"leading numbers",
         {{"Left", " 1200.6twips"}, {"Top", "+2.5e2"}, {"Width", "7000.5"}, {"MaxFontSize", "1"}},
         {1201, 250, 7000, 3405},
         1},
    };
    for (const Row& row : rows) {
        // The previous row's run left Remember at 0, which would otherwise carry over into this
        // one.
        desktop.settings.clear();
        Store(row.stored);
        ProgramRun run(desktop);
        run.Load();
        EXPECT_EQ(run.At(), row.expected) << row.what;
        EXPECT_EQ(run.cbv->State().mnMaxFontSize, row.maxFont) << row.what;
        EXPECT_TRUE(run.cbv->RememberForm()) << row.what;
        run.cbv->RememberForm(false);
    }
}

TEST_F(MemoryTest, AStoreThatCannotBeWrittenLeavesTheFormClosingNormally) {
    Store({{"Left", "1000"}, {"MaxFontSize", "1"}});
    desktop.settingsReadOnly = true;
    {
        ProgramRun run(desktop);
        run.Load();
        // Only the place changes; the failed write at the end of the run must leave Left at 1000,
        // not 50.
        run.form->Call("Move", {50.0, 60.0});
    }
    EXPECT_EQ(Section(), (Entries{{"Left", "1000"}, {"MaxFontSize", "1"}}));
}

}  // namespace
}  // namespace belvo
