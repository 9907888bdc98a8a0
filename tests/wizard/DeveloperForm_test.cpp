/*
 * Opens Visual Basic form files through the wizard's Open Form button and checks what follows from
 * them: the answers filled in, the names offered in the editors, the marks on names that the form
 * lacks, and the live preview. Form text is built by FormText, written to a temporary folder and
 * queued as the reply of the file dialog before the button is clicked. The preview tests then read
 * the wizard's developer object and the simulated desktop, whose guest list shows which preview is
 * open. Load() has to come first in each test, since this fixture does not call it itself.
 */
#include "wizard/DeveloperForm.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "tests/wizard/WizardFixture.h"
#include "wizard/ControlName.h"

namespace belvo {
namespace {

// A form file of frmT: `body` inside the form's block, then `after` (attributes and code).
std::string FormText(const std::string& body, const std::string& after = "") {
    // The body goes inside the form's block and must end with a line break, because "End" follows
    // directly. The client size of 6000 by 4000 is the base for the expected child width and
    // height.
    return "VERSION 5.00\nBegin VB.Form frmT\n   ClientWidth = 6000\n   ClientHeight = 4000\n" +
           body + "End\nAttribute VB_Name = \"frmT\"\n" + after;
}

// Two buttons side by side on the form, a frame holding an array of three text boxes, a menu.
const std::string kControls =
    "   Begin VB.CommandButton cmdOK\n      Left = 600\n      Top = 3000\n      Width = 1200\n"
    "      Height = 360\n   End\n"
    "   Begin VB.CommandButton cmdCancel\n      Left = 3000\n      Top = 3000\n"
    "      Width = 1200\n      Height = 360\n   End\n"
    "   Begin VB.Frame fraItems\n      Left = 120\n      Top = 120\n      Width = 5000\n"
    "      Height = 2400\n"
    "      Begin VB.TextBox txtItem\n         Index = 2\n         Left = 100\n"
    "         Top = 900\n         Width = 2000\n         Height = 300\n      End\n"
    "      Begin VB.TextBox txtItem\n         Index = 0\n         Left = 100\n"
    "         Top = 100\n         Width = 2000\n         Height = 300\n      End\n"
    "   End\n"
    "   Begin VB.Menu mnuFile\n      Caption = \"&File\"\n   End\n";

// The folder name contains the process number, so test programs running at the same time do not
// delete each other's files. The destructor removes the folder with all it holds.
class DeveloperFormTest : public testing::WizardFixture {
protected:
    DeveloperFormTest()
        : folder_(std::filesystem::path(::testing::TempDir()) /
                  ("developer-form-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~DeveloperFormTest() override { std::filesystem::remove_all(folder_); }

    // Writes `text` as the form file `name` and opens it through Open Form...
    void Open(const std::string& name, const std::string& text) {
        const std::filesystem::path path = folder_ / name;
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete before the click reads it. Binary mode keeps the line ends as given.
        std::ofstream(path, std::ios::binary) << text;
        // The path must be queued before the click, because the dialog takes its answer from this
        // list and an empty list means cancelled.
        desktop.openFileNames.push_back(path.string());
        Click("cmdOpenForm");
    }

    // What panels 0 and 1 answer now.
    std::vector<std::string> PanelAnswers() {
        // Numbers are turned into text so that all five answers fit one vector, which a single
        // comparison checks and prints.
        return {C("txtFormName").Text(),
                std::to_string(static_cast<int>(C("chkNewForm").Number("Value"))),
                std::to_string(static_cast<int>(C("chkMDIChild").Number("Value"))),
                C("txtWidth").Text(), C("txtHeight").Text()};
    }

    std::filesystem::path folder_;
};

struct Opening {
    const char* name;
    std::string text;
    std::vector<std::string> answers;  // txtFormName, chkNewForm, chkMDIChild, txtWidth, txtHeight
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

// A child form's answers are outer sizes: the client size from the file plus the window frame. The
// frame values come from the metrics header, so the expectation follows them.
const std::string kChildWidth = std::to_string(6000 + static_cast<int>(metrics::kFrameWidth));
const std::string kChildHeight = std::to_string(4000 + static_cast<int>(metrics::kFrameHeight));

// chkNewForm is "1" while the file holds no code: Option lines and comments do not count, a
// procedure does. Width and height are filled for the MDI child and stay empty for the others.
const Opening kOpenings[] = {
    {"NoCodeYet", FormText(kControls), {"frmT", "1", "0", "", ""}},
    {"CodeAfterTheAttributes",
     FormText("", "Option Explicit\n\nPrivate Sub Form_Load()\nEnd Sub\n"),
     {"frmT", "0", "0", "", ""}},
    {"OptionLinesAndCommentsAreNoCode",
     FormText("", "Option Explicit\n' later\n"),
     {"frmT", "1", "0", "", ""}},
    {"MdiChildWithItsOuterDesignSize",
     FormText("   MDIChild = -1  'True\n"),
     {"frmT", "1", "1", kChildWidth, kChildHeight}},
};

// The base provides the temporary folder and Open, and the interface adds the case.
class OpeningTest : public DeveloperFormTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(OpeningTest, FillsWhatTheFileAnswers) {
    Load();
    Click("chkNewForm");  // unchecked: the file decides
    Open("t.frm", GetParam().text);
    EXPECT_EQ(PanelAnswers(), GetParam().answers);
    EXPECT_TRUE(desktop.prompts.empty());
    EXPECT_EQ(desktop.openFileFilters, std::vector<std::string>{"Visual Basic forms (*.frm)"});
    EXPECT_TRUE(C("cmdPreview(0)").Flag("Enabled"));
}

INSTANTIATE_TEST_SUITE_P(Forms, OpeningTest, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeveloperFormTest, ABadFileIsNamedWithItsLineAndEveryAnswerStays) {
    Load();
    C("txtFormName").Set("Text", std::string("frmKept"));
    const std::vector<std::string> before = PanelAnswers();
    // The single "End" closes the button, so the form's own block is still open where the file
    // stops. The message must give the file name followed by a colon.
    Open("broken.frm", "VERSION 5.00\nBegin VB.Form frmT\n   Begin VB.CommandButton cmdOK\nEnd\n");
    ASSERT_EQ(desktop.prompts.size(), 1U);
    EXPECT_NE(desktop.prompts[0].prompt.find("broken.frm:"), std::string::npos)
        << desktop.prompts[0].prompt;
    EXPECT_EQ(PanelAnswers(), before);
    EXPECT_FALSE(wizard.Developer().Opened().has_value());
    EXPECT_FALSE(C("cmdPreview(0)").Flag("Enabled"));
}

TEST_F(DeveloperFormTest, CancellingTheDialogChangesNothing) {
    Load();
    const std::vector<std::string> before = PanelAnswers();
    Click("cmdOpenForm");  // the queue is empty: the person cancels
    EXPECT_EQ(desktop.openFileFilters.size(), 1U);
    EXPECT_EQ(PanelAnswers(), before);
    EXPECT_TRUE(desktop.prompts.empty());
    EXPECT_TRUE(C("txtRestricted(0)").Items().empty());
}

TEST_F(DeveloperFormTest, TheEditorsOfferTheNamesAndQuietlyMarkOthers) {
    Load();
    Open("t.frm", FormText(kControls));
    // The array is offered once, under its highest index, although the file lists member 2 before
    // 0 and has no member 1. The menu is left out.
    const std::vector<std::string> offered = {"cmdOK", "cmdCancel", "fraItems", "txtItem(2)*"};
    for (const char* box : {"txtRestricted(0)", "txtRestricted(1)"})
        EXPECT_EQ(C(box).Items(), offered) << box;
    struct Typed {
        const char* text;
        bool marked;
    };
    // Case does not matter, and an index is compared with the bound: txtItem(1) passes though the
    // file has no such member, and txtItem(3) does not. An array's bare name is marked, as is an
    // index on a plain control, while "Me" and an empty box stay unmarked.
    const Typed typed[] = {{"cmdOK", false},      {"CMDok", false},     {"txtItem(2)*", false},
                           {"txtItem(1)", false}, {"txtItem(3)", true}, {"txtItem", true},
                           {"cmdOK(1)*", true},   {"Me", false},        {"mnuFile", true},
                           {"lblNone", true},     {"", false}};
    for (const Typed& t : typed) {
        C("txtRestricted(1)").Set("Text", std::string(t.text));
        EXPECT_EQ(C("lblNotOnForm(1)").Flag("Visible"), t.marked) << t.text;
    }
    // Never refused: the marked name is added as typed.
    C("txtRestricted(0)").Set("Text", std::string("lblNone"));
    EXPECT_TRUE(C("lblNotOnForm(0)").Flag("Visible"));
    Click("cmdAdd(0)");
    EXPECT_EQ(C("lstRestricted(0)").Items(), std::vector<std::string>{"lblNone"});
}

TEST_F(DeveloperFormTest, ClearForgetsTheOpenedForm) {
    Load();
    Open("t.frm", FormText(kControls));
    // Opens a preview so that Clear has a window to close. The unknown name typed next gives it a
    // visible mark to hide.
    Click("cmdPreview(0)");
    C("txtRestricted(0)").Set("Text", std::string("lblNone"));
    Click("cmdClear");
    EXPECT_FALSE(wizard.Developer().Opened().has_value());
    EXPECT_EQ(wizard.Developer().Preview(), nullptr);
    EXPECT_TRUE(desktop.guests.empty());
    EXPECT_TRUE(C("txtRestricted(1)").Items().empty());
    EXPECT_FALSE(C("lblNotOnForm(0)").Flag("Visible"));
    EXPECT_FALSE(C("cmdPreview(1)").Flag("Enabled"));
}

TEST_F(DeveloperFormTest, WithoutAFormNoNameIsMarked) {
    Load();
    C("txtRestricted(0)").Set("Text", std::string("anything"));
    EXPECT_FALSE(C("lblNotOnForm(0)").Flag("Visible"));
}

// Customize: cmdOK keeps its size, fraItems is the largest; the default position is the
// screen's centre and the form remembers its place.
TEST_F(DeveloperFormTest, ThePreviewFollowsTheGeneratedCodeAndKeepsNoSettings) {
    Load();
    Open("t.frm", FormText(kControls));
    Click("optResizeOption(3)");
    // Enters one restriction as a person would: the name, the boxes to check, then Add. Each call
    // relies on Add leaving no check behind for the next entry.
    const auto add = [this](const char* name, std::vector<const char*> boxes) {
        C("txtRestricted(0)").Set("Text", std::string(name));
        for (const char* box : boxes) Click(box);
        Click("cmdAdd(0)");
    };
    add("cmdOK", {"chkRestrict(4)", "chkRestrict(5)"});  // fixed width and height
    add("fraItems", {"chkRestrict(7)"});                 // enlarged
    Click("chkRemember");
    // A copy, not a reference, so the comparison at the end can detect a change to the wizard's
    // own settings.
    const auto storedBefore = desktop.settings;
    Click("cmdPreview(0)");
    FormPreview* preview = wizard.Developer().Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Resizer(), nullptr);
    ASSERT_EQ(desktop.guests, std::vector<Host*>{&preview->GetHost()});
    Form& form = preview->Me();
    EXPECT_TRUE(form.Loaded());
    Control* ok = ControlByFullName(form, "cmdOK");
    Control* cancel = ControlByFullName(form, "cmdCancel");
    Control* frame = ControlByFullName(form, "fraItems");
    ASSERT_TRUE(ok && cancel && frame);
    const double cancelWidth = cancel->Number("Width");
    const double frameWidth = frame->Number("Width");

    // Doubling the width and adding half the height leaves room for growth, so fixed and resizing
    // controls can be told apart.
    form.Call("Move", {form.Number("Left"), form.Number("Top"), form.Number("Width") * 2,
                       form.Number("Height") * 1.5});
    // These are the design sizes from the form file, which the two fixed flags must preserve.
    EXPECT_EQ(ok->Number("Width"), 1200);
    EXPECT_EQ(ok->Number("Height"), 360);
    EXPECT_GT(cancel->Number("Width"), cancelWidth);
    // Compares the growth and not the widths, because the frame is wider than the button from the
    // start; being enlarged means gaining more.
    EXPECT_GT(frame->Number("Width") - frameWidth, cancel->Number("Width") - cancelWidth);

    // Closing the window releases the instance, whose memory reaches the guest's store only.
    EXPECT_TRUE(preview->GetHost().Unload(form));
    EXPECT_EQ(preview->Resizer(), nullptr);
    // The remembered place must have been stored somewhere for the next check to mean anything:
    // the guest's store is filled while the wizard's is unchanged.
    EXPECT_FALSE(preview->GetDesktop().Settings().empty());
    EXPECT_EQ(desktop.settings, storedBefore);
    // The wizard closing takes the preview along.
    host.Unload(wizard.Me());
    EXPECT_EQ(wizard.Developer().Preview(), nullptr);
    EXPECT_TRUE(desktop.guests.empty());
}

TEST_F(DeveloperFormTest, APreviewIsReplacedByTheNextOne) {
    Load();
    Open("t.frm", FormText(kControls));
    Click("cmdPreview(0)");
    Form& first = wizard.Developer().Preview()->Me();
    // The width is taken as a plain number, so nothing needs to be read through `first` once the
    // next preview has replaced it.
    const double designWidth = first.Number("Width");
    (void)first.Set("Width", designWidth * 2);
    Click("cmdPreview(1)");
    ASSERT_EQ(desktop.guests.size(), 1U);
    const Form& second = wizard.Developer().Preview()->Me();
    EXPECT_TRUE(second.Loaded());
    // The first preview was doubled in width, so the design width here shows that the second was
    // built from the file's form and not from the resized window.
    EXPECT_EQ(second.Number("Width"), designWidth);
}

}  // namespace
}  // namespace belvo
