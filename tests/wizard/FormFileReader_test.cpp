/*
 * Pins down which texts ParseFormFile accepts, what it makes of them and how it words a refusal,
 * and then how ReadFormFile treats real paths. Two tables drive the parsing tests: a row of
 * kGoodForms pairs a text with a check on the resulting FormDescription, a row of kBadForms pairs
 * one with the exact message expected. FormText wraps many of the texts in a form frmT, so the
 * line numbers in the tables follow from where it puts the body.
 */
#include "wizard/FormFileReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace belvo {
namespace {

// A form file of the form frmT: the version on line 1, the form's Begin on line 2, `body` from
// line 3, then the form's End and `after` (attributes and code).
std::string FormText(const std::string& body, const std::string& after = "") {
    return "VERSION 5.00\nBegin VB.Form frmT \n" + body + "End\n" + after;
}

const ControlDescription& Only(const std::vector<ControlDescription>& controls) {
    // Static because the function returns a reference: a local object would be gone before the
    // caller reads it.
    static const ControlDescription kNone;
    // EXPECT, since ASSERT can only be used in a function returning void. For an empty list the
    // caller gets kNone, so front() is not called on an empty vector.
    EXPECT_EQ(controls.size(), 1U);
    return controls.empty() ? kNone : controls.front();
}

// One accepted text. `check` runs only once the text has parsed, and it can use ASSERT_* because
// it returns void.
struct GoodForm {
    const char* name;
    std::string text;
    std::function<void(const FormDescription&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GoodForm. It shows the row's name where the default would print the bytes of the object.
void PrintTo(const GoodForm& form, std::ostream* out) { *out << form.name; }

class GoodFormTest : public ::testing::TestWithParam<GoodForm> {};

TEST_P(GoodFormTest, DescribesWhatTheFileHolds) {
    std::string error;
    const std::optional<FormDescription> form = ParseFormFile(GetParam().text, "t.frm", error);
    // ASSERT ends the test here on failure, because the next line dereferences the optional.
    ASSERT_TRUE(form.has_value()) << error;
    GetParam().check(*form);
}

// LinkTopic, AutoShowChildren and _ExtentX stand in the texts with no field checked for them: the
// reader has to pass over such properties, not refuse the file.
const GoodForm kGoodForms[] = {
    {"PlainForm",
     FormText("   Caption         =   \"Plain\"\n   ClientHeight    =   3195\n"
              "   ClientWidth     =   4680\n   LinkTopic       =   \"Form1\"\n"
              "   Begin VB.CommandButton cmdOK \n      Caption = \"OK\"\n      Height = 375\n"
              "      Left = 120\n      Top = 2640\n      Width = 1215\n   End\n",
              "Attribute VB_Name = \"frmT\"\n"),
     [](const FormDescription& form) {
         EXPECT_EQ(form.name, "frmT");
         EXPECT_EQ(form.caption, "Plain");
         EXPECT_EQ(form.clientWidth, 4680);
         EXPECT_EQ(form.clientHeight, 3195);
         EXPECT_FALSE(form.mdiForm);
         EXPECT_FALSE(form.mdiChild);
         // An Attribute line is not code. Later rows draw the limit: Option Explicit, comments,
         // Rem lines and blank lines leave hasCode false, while a Private Sub sets it.
         EXPECT_FALSE(form.hasCode);
         const ControlDescription& ok = Only(form.controls);
         EXPECT_EQ(ok.kindName, "VB.CommandButton");
         EXPECT_EQ(ok.name, "cmdOK");
         EXPECT_EQ(ok.line, 7U);
         EXPECT_EQ(ok.caption, "OK");
         // Without an Index line this stays empty, which differs from Index = 0: that would make
         // cmdOK a member of a control array.
         EXPECT_FALSE(ok.index.has_value());
         EXPECT_EQ(ok.left, 120);
         EXPECT_EQ(ok.top, 2640);
         EXPECT_EQ(ok.width, 1215);
         EXPECT_EQ(ok.height, 375);
     }},
    {"NestedFramesAndPictureBoxesKeepTheirTreeAndScale",
     FormText("   ScaleMode = 3  'Pixel\n   ClientWidth = 6000\n"
              "   Begin VB.Frame fraOuter \n      Left = 8\n      Width = 200\n"
              "      Begin VB.PictureBox picInner \n         Left = 120\n         Width = 1560\n"
              "         Height = 960\n         ScaleMode = 0  'User\n         ScaleWidth = 10\n"
              "         ScaleHeight = 100\n         ScaleLeft = -5\n"
              "         Begin VB.Label lblDeep \n            Left = 0\n            Top = 50\n"
              "            Width = 5\n         End\n      End\n   End\n"),
     [](const FormDescription& form) {
         const ControlDescription& outer = Only(form.controls);
         // The form is in pixels: its frame's place is converted.
         EXPECT_EQ(outer.left, 120);
         // A pixel counts as 15 twips: Left 8 becomes 120 and Width 200 becomes 3000.
         EXPECT_EQ(outer.width, 3000);
         // A frame places its contents in twips.
         const ControlDescription& inner = Only(outer.controls);
         // The form's pixels do not carry through the frame: the 120 in the text is already in
         // twips and stays as it is.
         EXPECT_EQ(inner.left, 120);
         // The picture box's own scale: 10 units across its 1500 inner twips (a border of 30 on
         // each side), starting at -5.
         const ControlDescription& deep = Only(inner.controls);
         EXPECT_EQ(deep.name, "lblDeep");
         // 1500 / 10 makes 150 twips a unit, and Left 0 lies 5 units from the scale's start at -5:
         // 5 * 150 = 750.
         EXPECT_EQ(deep.left, 750);
         // Down the box, 960 less two borders of 30 leaves 900 twips for 100 units, or 9 each. No
         // ScaleTop is given, so the scale starts at 0 and Top 50 becomes 450.
         EXPECT_EQ(deep.top, 450);
         // A size is scaled but not shifted by ScaleLeft: 5 * 150 = 750.
         EXPECT_EQ(deep.width, 750);
     }},
    {"ControlArrayMembersKeepTheirIndex",
     FormText("   Begin VB.OptionButton optKind \n      Index = 2\n   End\n"
              "   Begin VB.OptionButton OPTKIND \n      Index = 0\n   End\n"),
     [](const FormDescription& form) {
         ASSERT_EQ(form.controls.size(), 2U);
         // optKind and OPTKIND are one array, as names ignore case. Its members keep the order of
         // the file, 2 before 0, and are not sorted by index.
         EXPECT_EQ(form.controls[0].index, 2);
         EXPECT_EQ(form.controls[1].index, 0);
     }},
    {"MdiChildWithItsDesignSize",
     FormText("   ClientHeight = 2400\n   ClientWidth = 3600\n   MDIChild = -1  'True\n"),
     [](const FormDescription& form) {
         EXPECT_TRUE(form.mdiChild);
         EXPECT_EQ(form.clientWidth, 3600);
         EXPECT_EQ(form.clientHeight, 2400);
     }},
    {"MdiFormFile",
     "VERSION 5.00\r\nBegin VB.MDIForm mdiMain \r\n   AutoShowChildren = 0\r\nEnd\r\n",
     [](const FormDescription& form) {
         // This text ends its lines in carriage return and line feed, and the return must not end
         // up in the name checked below.
         EXPECT_TRUE(form.mdiForm);
         EXPECT_EQ(form.name, "mdiMain");
     }},
    {"CodeAfterTheAttributes",
     FormText("",
              "Attribute VB_Name = \"frmT\"\nOption Explicit\n\nPrivate Sub Form_Load()\n"
              "End Sub\n"),
     [](const FormDescription& form) { EXPECT_TRUE(form.hasCode); }},
    {"OptionLinesAndCommentsAreNoCode",
     FormText("",
              "Attribute VB_Name = \"frmT\"\nAttribute VB_Exposed = False\nOption Explicit\n"
              "' to do\nRem later\n\n"),
     [](const FormDescription& form) { EXPECT_FALSE(form.hasCode); }},
    {"CustomControlsAndTheirGroups",
     "VERSION 5.00\nObject = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\n"
     "Begin VB.Form frmT \n   Begin MSComctlLib.StatusBar sbrMain \n      Height = 300\n"
     "      Width = 4000\n      _ExtentX = 7056\n"
     "      BeginProperty Panels {8E3867A5-8586-11D1-B16A-00C0F0283628} \n"
     "         NumPanels = 1\n         BeginProperty Panel1 {8E3867AB-8586-11D1-B16A-00C0F0283628} "
     "\n"
     "         EndProperty\n      EndProperty\n   End\n"
     "   Begin TabDlg.SSTab tabMain \n      TabCaption(0) = \"One\"\n"
     "      Tab(0).Control(0) = \"txtIn\"\n      Begin VB.TextBox txtIn \n"
     "         Left = -74880\n         Text = \"in\"\n      End\n   End\nEnd\n",
     [](const FormDescription& form) {
         ASSERT_EQ(form.objects.size(), 1U);
         // Kept as it stands in the file, quotes and semicolon included, unlike a Caption, which
         // loses its quotes.
         EXPECT_EQ(form.objects[0],
                   "\"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"");
         ASSERT_EQ(form.controls.size(), 2U);
         EXPECT_EQ(form.controls[0].kindName, "MSComctlLib.StatusBar");
         EXPECT_EQ(TypeNameOfKind(form.controls[0].kindName), "StatusBar");
         EXPECT_EQ(form.controls[0].width, 4000);
         const ControlDescription& inside = Only(form.controls[1].controls);
         // A Left may be negative and is kept as given, whereas a negative Width is refused (see
         // NegativeWidth).
         EXPECT_EQ(inside.left, -74880);
         EXPECT_EQ(inside.text, "in");
     }},
    {"FontsWithEveryProperty",
     FormText("   BeginProperty Font \n      Name = \"Arial\"\n      Size = 9.75\n"
              "      Charset = 0\n      Weight = 700\n      Underline = 0   'False\n"
              "      Italic = -1  'True\n      Strikethrough = 0   'False\n   EndProperty\n"
              "   Begin VB.Label lblA \n"
              "      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} \n"
              "         Size = 12\n      EndProperty\n   End\n   Begin VB.Label lblB \n   End\n"),
     [](const FormDescription& form) {
         ASSERT_TRUE(form.font.has_value());
         EXPECT_EQ(form.font->name, "Arial");
         EXPECT_EQ(form.font->size, 9.75);
         EXPECT_EQ(form.font->weight, 700);
         EXPECT_EQ(form.font->charset, 0);
         EXPECT_EQ(form.font->italic, true);
         EXPECT_EQ(form.font->underline, false);
         ASSERT_EQ(form.controls.size(), 2U);
         ASSERT_TRUE(form.controls[0].font.has_value());
         EXPECT_EQ(form.controls[0].font->size, 12);
         // Only Size was given, so the name stays empty and can be told from one that was set.
         // lblB has no font at all: the reader does not hand the form's font down.
         EXPECT_FALSE(form.controls[0].font->name.has_value());
         EXPECT_FALSE(form.controls[1].font.has_value());
     }},
    {"TextsDecodeQuotesAndTheWindowsCodePage",
     FormText("   Caption = \"Gr\xF6\xDF\x65 \x80 \"\"x\"\"\"  ' a comment\n"
              "   Icon = \"frmT.frx\":0000\n   Begin VB.Line linA \n      X1 = 10\n"
              "      Y2 = -20\n   End\n"),
     [](const FormDescription& form) {
         // The bytes 0xF6, 0xDF and 0x80 are not well-formed UTF-8 here, so they are read as
         // Windows-1252 and come out as UTF-8; Utf8TextIsKept covers text that is UTF-8 already. A
         // doubled quote yields one quote, and the comment after the closing quote is dropped. The
         // input spells its e as \x65 because a hex escape takes in every hex digit that follows,
         // so \xDFe would be a single escape.
         EXPECT_EQ(form.caption, "Gr\u00f6\u00dfe \u20ac \"x\"");
         const ControlDescription& line = Only(form.controls);
         EXPECT_EQ(line.x1, 10);
         EXPECT_EQ(line.y2, -20);
         // A line is placed by its end points; with no Left in the text the field stays empty
         // instead of becoming 0.
         EXPECT_FALSE(line.left.has_value());
     }},
    {"Utf8TextIsKept", FormText("   Caption = \"\u00c4rger \u20ac\"\n"),
     [](const FormDescription& form) { EXPECT_EQ(form.caption, "\u00c4rger \u20ac"); }},
};

// The lambda ends each test name with the row's name in place of its number, as in
// FormFileReader/GoodFormTest.DescribesWhatTheFileHolds/PlainForm. Row names must therefore be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(FormFileReader, GoodFormTest, ::testing::ValuesIn(kGoodForms),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused text. The message is compared in full, so rewording it in the reader means changing
// the rows here as well.
struct BadForm {
    const char* name;
    std::string text;
    std::string error;  // the whole message
};

void PrintTo(const BadForm& form, std::ostream* out) { *out << form.name; }

class BadFormTest : public ::testing::TestWithParam<BadForm> {};

TEST_P(BadFormTest, IsRefusedWithFileLineAndFault) {
    std::string error;
    EXPECT_FALSE(ParseFormFile(GetParam().text, "t.frm", error).has_value());
    EXPECT_EQ(error, GetParam().error);
}

std::string Nested(std::size_t depth) {
    std::string body;
    for (std::size_t i = 0; i < depth; ++i) body += "Begin VB.Frame fra" + std::to_string(i) + "\n";
    for (std::size_t i = 0; i < depth; ++i) body += "End\n";
    return FormText(body);
}

const BadForm kBadForms[] = {
    {"EmptyFile", "", "t.frm:1: the file is empty, not a form file"},
    {"NotAForm", "Option Explicit\nPrivate x As Long\n",
     "t.frm:1: not a form file: it begins with 'Option Explicit', not VERSION 5.00"},
    {"ClassModule", "VERSION 1.0 CLASS\nBEGIN\nEND\n",
     "t.frm:1: not a form file: VERSION 1.0 CLASS begins another kind of module"},
    {"UserControl", "VERSION 5.00\nBegin VB.UserControl ucA\nEnd\n",
     "t.frm:2: not a form file: it describes a VB.UserControl"},
    {"Truncated",
     "VERSION 5.00\nBegin VB.Form frmT\n   Begin VB.Frame fraA \n      Caption = \"A\"\n",
     "t.frm:4: the file ends inside Begin VB.Frame fraA (line 3): it is truncated or an End is "
     "missing"},
    {"TruncatedInsideAFont",
     "VERSION 5.00\nBegin VB.Form frmT\n   BeginProperty Font \n      Size = 8",
     "t.frm:4: the file ends inside BeginProperty Font (line 3): it is truncated or an "
     "EndProperty is missing"},
    {"EndsBeforeTheForm", "VERSION 5.00\n", "t.frm:1: the file ends before its Begin VB.Form"},
    {"Binary", std::string("VERSION 5.00\n\0\x01\x02", 16),
     "t.frm:2: byte 0x00 is no text: the file is binary, not a form file"},
    {"LoneCarriageReturn", "VERSION 5.00\rBegin VB.Form frmT\r\nEnd\r\n",
     "t.frm:1: a carriage return without a line feed; a form file's lines end in both"},
    {"Utf16", "\xFF\xFEV\0E\0",
     "t.frm: the file is UTF-16 text; a form file is saved in the "
     "Windows code page (ANSI)"},
    {"NeitherUtf8NorWindows1252", FormText("   Caption = \"\x81\"\n"),
     "t.frm:3: byte 0x81 is neither UTF-8 nor a Windows-1252 character"},
    {"MarkedUtf8ButIsNot", "\xEF\xBB\xBF" + FormText("   Caption = \"\xF6\"\n"),
     "t.frm: the file is marked as UTF-8 but is not well-formed UTF-8"},
    {"Enormous", FormText(std::string(kMaxFormFileBytes, ' ')),
     "t.frm: the file is " + std::to_string(FormText(std::string(kMaxFormFileBytes, ' ')).size()) +
         " bytes; a form file is at most " + std::to_string(kMaxFormFileBytes) + " bytes"},
    {"EndClosesAFont", FormText("   BeginProperty Font \n   End\n"),
     "t.frm:4: End closes BeginProperty Font (line 3)"},
    {"EndPropertyClosesAControl", FormText("   Begin VB.Label lblA \n   EndProperty\n"),
     "t.frm:4: EndProperty closes Begin VB.Label lblA (line 3)"},
    {"BeginInsideAGroup", FormText("   BeginProperty Font \n   Begin VB.Label lblA \n"),
     "t.frm:4: Begin inside BeginProperty Font (line 3)"},
    {"MalformedAttribute", FormText("", "Attribute VB_Name\n"),
     "t.frm:4: an Attribute line is Attribute VB_Name = \"...\", not 'Attribute VB_Name'"},
    {"NestedTooDeep", Nested(kMaxFormNesting + 1),
     "t.frm:67: controls nested deeper than 64 levels"},
    {"StrayLine", FormText("   Caption\n"),
     "t.frm:3: expected a property (Name = value), Begin or End, not 'Caption'"},
    {"DuplicateProperty", FormText("   Caption = \"A\"\n   caption = \"B\"\n"),
     "t.frm:4: property caption is given twice (first on line 3)"},
    {"DuplicateFont", FormText("   BeginProperty Font \n   EndProperty\n   BeginProperty Font \n"),
     "t.frm:5: property Font is given twice (first on line 3)"},
    {"UnknownFontProperty", FormText("   BeginProperty Font \n      Colour = 3\n   EndProperty\n"),
     "t.frm:4: a font has no property 'colour' (Name, Size, Charset, Weight, Italic, Underline, "
     "Strikethrough)"},
    {"NameIsNoIdentifier", FormText("   Begin VB.TextBox 1txt \n   End\n"),
     "t.frm:3: '1txt' is not a name: a letter, then letters, digits or _, at most 40"},
    {"KindIsNoIdentifier", FormText("   Begin TextBox txtA \n   End\n"),
     "t.frm:3: Begin needs a control kind such as VB.CommandButton, not 'TextBox'"},
    {"PropertyNameIsNoIdentifier", FormText("   Left Edge = 3\n"),
     "t.frm:3: 'Left Edge' is not a property name"},
    {"NameTakenTwice",
     FormText("   Begin VB.Label lblA \n   End\n   Begin VB.Label LBLA \n   End\n"),
     "t.frm:5: the name 'LBLA' is taken (line 3)"},
    {"ControlNamedAsTheForm", FormText("   Begin VB.Label frmT \n   End\n"),
     "t.frm:3: the name 'frmT' is taken (line 2)"},
    {"ArrayAndSingleControlShareAName",
     FormText(
         "   Begin VB.Label lblA \n      Index = 0\n   End\n   Begin VB.Label lblA \n   End\n"),
     "t.frm:6: the name 'lblA' is taken (line 3): a control array and a single control cannot "
     "share it"},
    {"ArrayMemberTwice",
     FormText("   Begin VB.Label lblA \n      Index = 1\n   End\n   Begin VB.Label lblA \n"
              "      Index = 1\n   End\n"),
     "t.frm:6: 'lblA(1)' is given twice (first on line 3)"},
    {"ArrayOfTwoKinds",
     FormText("   Begin VB.Label lblA \n      Index = 0\n   End\n   Begin VB.TextBox lblA \n"
              "      Index = 1\n   End\n"),
     "t.frm:6: member 1 of the array 'lblA' is a VB.TextBox, its first member (line 3) a "
     "VB.Label"},
    {"IndexOutOfRange", FormText("   Begin VB.Label lblA \n      Index = 32768\n   End\n"),
     "t.frm:4: Index 32768 is out of range (0 to 32767)"},
    {"IndexNotWhole", FormText("   Begin VB.Label lblA \n      Index = 1.5\n   End\n"),
     "t.frm:4: Index must be a whole number, not '1.5'"},
    {"NegativeWidth", FormText("   Begin VB.Label lblA \n      Width = -5\n   End\n"),
     "t.frm:4: Width -5 is out of range (0 to 2147483647 twips)"},
    {"PlaceBeyondLong",
     FormText("   ScaleMode = 5\n   Begin VB.Label lblA \n      Left = 2e6\n"
              "   End\n"),
     "t.frm:5: Left 2e6 is out of range (-2147483648 to 2147483647 twips)"},
    {"FontSizeZero", FormText("   BeginProperty Font \n      Size = 0\n   EndProperty\n"),
     "t.frm:4: Size 0 is out of range (0.01 to 2160)"},
    {"MdiChildNotBoolean", FormText("   MDIChild = 2\n"),
     "t.frm:3: MDIChild must be -1 (True) or 0 (False), not '2'"},
    {"ScaleModeOutOfRange", FormText("   ScaleMode = 8\n"),
     "t.frm:3: ScaleMode 8 is out of range (0 to 7)"},
    {"UserScaleZeroWide", FormText("   ScaleMode = 0\n   ScaleWidth = 0\n"),
     "t.frm:4: a scale of the developer's own cannot be 0 units wide or high"},
    {"NumberExpected", FormText("   ClientWidth = \"wide\"\n"),
     "t.frm:3: ClientWidth must be a number, not 'wide'"},
    {"TextExpected", FormText("   Caption = 12\n"),
     "t.frm:3: Caption must be a text in quotes, not '12'"},
    {"UnclosedText", FormText("   Caption = \"Orders\n"),
     "t.frm:3: the text of Caption has no closing quote"},
    {"TextFollowedByMore", FormText("   Caption = \"A\" B\n"),
     "t.frm:3: unexpected 'B' after the text of Caption"},
    {"NoValue", FormText("   Caption =   ' nothing\n"), "t.frm:3: property Caption has no value"},
    {"OtherNameAttribute", FormText("", "Attribute VB_Name = \"frmOther\"\n"),
     "t.frm:4: Attribute VB_Name 'frmOther' is not the form's name 'frmT'"},
};

INSTANTIATE_TEST_SUITE_P(FormFileReader, BadFormTest, ::testing::ValuesIn(kBadForms),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is read as a whole, without its size limit being spent on a small one, and only when
// it is a regular file.
TEST(ReadFormFile, ReadsARegularFileAndRefusesAnythingElse) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("frm_read_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed before ReadFormFile opens it.
    std::ofstream(folder / "a.frm") << FormText("   ClientWidth = 100\n");
    std::string error;
    // The label is passed apart from the path, and messages begin with the label: the folder below
    // is reported as `dir`, not by its full path.
    const std::optional<FormDescription> form = ReadFormFile(folder / "a.frm", "a.frm", error);
    ASSERT_TRUE(form.has_value()) << error;
    EXPECT_EQ(form->clientWidth, 100);
    EXPECT_FALSE(ReadFormFile(folder, "dir", error).has_value());
    EXPECT_EQ(error, "dir: cannot be read: it is a directory");
    EXPECT_FALSE(ReadFormFile(folder / "none.frm", "none.frm", error).has_value());
    EXPECT_EQ(error, "none.frm: cannot be read: No such file or directory");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace belvo
