/*
 * Takes form texts through the two steps that put a form on the host: ParseFormFile makes a
 * description of the text, and BuildForm makes the form from that description. The fixture runs
 * both in order and keeps their failures apart: a text that cannot be read fails the test, while a
 * refusal by the host comes back as nullptr with a message in `error`. The tests compare the built
 * form and its controls with the text.
 */
#include "wizard/FormBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "host/Metrics.h"
#include "host/ScriptedDesktop.h"
#include "wizard/ControlName.h"
#include "wizard/FormFileReader.h"

namespace belvo {
namespace {

class FormBuilderTest : public ::testing::Test {
protected:
    // The form a file describes, built on the host; nullptr with the reason in `error`.
    Form* Build(const std::string& text) {
        // The reader's message stays apart from `error`, so a fault in a test's own text shows as
        // a failed expectation and is not mistaken for a refusal by the host.
        std::string readError;
        const std::optional<FormDescription> description = ParseFormFile(text, "t.frm", readError);
        EXPECT_TRUE(description.has_value()) << readError;
        // EXPECT above does not leave the function, so a missing description has to be caught here
        // before it is dereferenced.
        return description ? BuildForm(host, *description, error) : nullptr;
    }
    static double Number(const Object& object, const char* property) {
        return object.Number(property);
    }

    ScriptedDesktop desktop;
    Host host{desktop};
    std::string error;
};

constexpr const char* kOrders = R"(VERSION 5.00
Begin VB.Form frmOrders
   Caption = "Orders"
   ClientWidth = 6000
   ClientHeight = 4000
   MDIChild = -1  'True
   Begin VB.Frame fraShip
      Caption = "Ship"
      BeginProperty Font
         Name = "Arial"
         Size = 10
         Weight = 700
      EndProperty
      Left = 100
      Top = 200
      Width = 3000
      Height = 2000
      Begin VB.OptionButton optShip
         Caption = "Fast"
         Index = 3
         Left = 10
         Top = 20
         Width = 300
         Height = 40
      End
   End
   Begin MSComctlLib.Toolbar tbrMain
      Left = 50
      Top = 70
      Width = 6000
      Height = 420
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
         Size = 12
      EndProperty
      Begin VB.ComboBox cboZoom
         Left = 100
         Top = 30
         Visible = 0   'False
      End
   End
   Begin VB.Line linA
      X1 = 1
      Y1 = 2
      X2 = 3
      Y2 = 4
   End
   Begin VB.Menu mnuFile
      Caption = "&File"
   End
End
)";

TEST_F(FormBuilderTest, BuildsEveryControlInItsContainerWithPlaceCaptionFontAndIndex) {
    Form* form = Build(kOrders);
    ASSERT_NE(form, nullptr) << error;
    EXPECT_EQ(form->Name(), "frmOrders");
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(form->Text(Member::Caption), "Orders");
    EXPECT_EQ(Number(*form, "MDIChild"), -1);
    // ClientWidth is the inside of the form while Width includes the frame, so the two differ by
    // kFrameWidth; ScaleHeight is an inside measure again.
    EXPECT_EQ(Number(*form, "Width"), 6000 + metrics::kFrameWidth);
    EXPECT_EQ(Number(*form, "ScaleHeight"), 4000);

    // The menu has no place on the form and is left out.
    ASSERT_EQ(form->Controls().size(), 5U);
    Control* frame = form->ControlNamed("fraShip");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Kind(), ControlKind::Frame);
    EXPECT_EQ(frame->Container(), form);
    EXPECT_EQ(frame->Caption(), "Ship");
    EXPECT_EQ(Number(*frame, "FontSize"), 10);
    EXPECT_EQ(frame->Text(Member::FontName), "Arial");
    // Weight = 700 in the text arrives as a bold flag, with -1 for True.
    EXPECT_EQ(Number(*frame, "FontBold"), -1);

    // The full name carries the Index: optShip with Index = 3 is found as optShip(3).
    Control* option = ControlByFullName(*form, "optShip(3)");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Container(), frame);
    EXPECT_EQ(option->Caption(), "Fast");
    const std::pair<const char*, double> places[] = {
        {"Left", 10}, {"Top", 20}, {"Width", 300}, {"Height", 40}};
    for (const auto& [property, twips] : places) EXPECT_EQ(Number(*option, property), twips);

    // A kind the host does not know: a plain rectangle of its type name, with its font.
    Control* toolbar = form->ControlNamed("tbrMain");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->Kind(), ControlKind::Other);
    EXPECT_EQ(toolbar->TypeName(), "Toolbar");
    EXPECT_TRUE(toolbar->IsA("Toolbar"));
    EXPECT_EQ(Number(*toolbar, "Width"), 6000);
    EXPECT_EQ(Number(*toolbar, "FontSize"), 12);

    // The host takes no toolbar as a container: what it holds goes to the form, where it was.
    Control* combo = form->ControlNamed("cboZoom");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Container(), form);
    EXPECT_EQ(combo->TypeName(), "ComboBox");
    EXPECT_EQ(Number(*combo, "Visible"), 0);
    EXPECT_EQ(Number(*option, "Visible"), -1);
    // The toolbar's own place is added: 50 + 100 = 150 across, and 70 + 30 = 100 down.
    EXPECT_EQ(Number(*combo, "Left"), 150);
    EXPECT_EQ(Number(*combo, "Top"), 100);

    Control* line = form->ControlNamed("linA");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Number(*line, "Y2"), 4);
}

TEST_F(FormBuilderTest, BorderlessFormHasNoFrame) {
    Form* form = Build(
        "VERSION 5.00\nBegin VB.Form frmA\n   BorderStyle = 0\n"
        "   ClientWidth = 900\n   ClientHeight = 500\nEnd\n");
    ASSERT_NE(form, nullptr) << error;
    // With BorderStyle 0 no frame is added, so the client size is the whole size.
    EXPECT_EQ(Number(*form, "Width"), 900);
    EXPECT_EQ(Number(*form, "Height"), 500);
}

TEST_F(FormBuilderTest, HostRefusalsAreMessagesNotCrashes) {
    struct Case {
        const char* text;
        std::string error;
    };
    // The cases run in order on one host and depend on what it holds: frmTaken exists beforehand,
    // and mdiB is refused because mdiA from the case before it still counts as the program's MDI
    // form.
    host.AddForm("frmTaken");
    const Case cases[] = {
        {"VERSION 5.00\nBegin VB.Form frmTaken\nEnd\n", "a form named frmTaken exists already"},
        {"VERSION 5.00\nBegin VB.MDIForm mdiA\n   Begin VB.TextBox txtA\n   End\nEnd\n",
         "line 3: the host refuses VB.TextBox txtA on mdiA (an MDI form holds picture boxes "
         "only)"},
        {"VERSION 5.00\nBegin VB.MDIForm mdiB\nEnd\n", "the program has an MDI form already"},
    };
    for (const Case& c : cases) {
        // `error` outlives each Build, so a message left by the previous case must not stand in
        // for a new one.
        error.clear();
        EXPECT_EQ(Build(c.text), nullptr) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace belvo
