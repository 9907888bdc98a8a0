/*
 * Runs scenario texts through the replay and compares exit results, messages and printed lines.
 * The largest part is a table of faulty scenarios, which one parameterized test plays one by one,
 * expecting a single error line and a known number of output lines before it. The other tests look
 * for fragments in the output of scenarios that play to their end, or hand ReplayFile paths that
 * it must refuse. Most step faults are built with WithSteps, whose fixed line layout is what the
 * line numbers in the expected messages rely on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

namespace belvo::replay {
namespace {

// One form with one text box, bound to nothing yet, on line 1; the steps follow from line 3,
// one a line, so that step n stands on line n + 2.
std::string WithSteps(const std::vector<std::string>& steps) {
    // The form and its control must stay on one line and "steps" on the next. A further line break
    // here would shift the line number in every message expected for a scenario built this way.
    std::string text =
        R"({"instances": ["CBVForm1"], "forms": [{"name": "Form1", "resizeHandler": "CBVForm1", )"
        R"("Width": 6120, "Height": 4405, "controls": [{"type": "TextBox", "name": "txtA", )"
        R"("Width": 900}]}],)"
        "\n\"steps\": [\n";
    // JSON allows no comma after the last element, so the last step gets a bare line break.
    // Without this, each scenario would fail as malformed before its intended fault was reached.
    for (std::size_t i = 0; i < steps.size(); ++i)
        text += steps[i] + (i + 1 < steps.size() ? ",\n" : "\n");
    return text + "]}\n";
}

struct BadScenario {
    // Also becomes the name of the generated test, so it has to be unique in the table and may
    // hold only letters, digits and underscores.
    const char* name;
    std::string text;
    // Written without its closing line break, which the test adds before comparing.
    std::string error;        // the one line on stderr
    // Left at 0, it says that the scenario is refused before the replay prints its starting state.
    std::size_t printed = 0;  // lines on stdout before the fault: step 0 and the steps that ran
};

// GoogleTest finds this function through the namespace of BadScenario and uses it to show the
// parameter. It has to stay in that namespace, or failures would show the parameter in
// GoogleTest's default form instead of by its name.
void PrintTo(const BadScenario& bad, std::ostream* out) { *out << bad.name; }

class BadScenarioTest : public ::testing::TestWithParam<BadScenario> {};

TEST_P(BadScenarioTest, StopsWithOneLineNamingFileLineAndFault) {
    const BadScenario& bad = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    // The text is passed in directly, so "bad.json" is no file on disk but only the name that the
    // messages begin with.
    EXPECT_EQ(ReplayText(bad.text, "bad.json", out, err), kBadScenario);
    // Comparing the whole stream, not searching in it, also catches a second message after the
    // expected one.
    EXPECT_EQ(err.str(), bad.error + "\n");
    const std::string printed = out.str();
    // Each output line ends with a line break, so counting the breaks counts the lines. std::count
    // returns a signed type, hence the cast.
    EXPECT_EQ(static_cast<std::size_t>(std::count(printed.begin(), printed.end(), '\n')),
              bad.printed);
}

// The rows run from malformed JSON through wrong declarations and steps to faults met while
// playing. Where `printed` is set, it counts the starting state too: in ReleasedDuringItsOwnPass,
// step 3 queues the release, step 4 resizes the form and the release runs within that pass, and
// step 5 fails, so the lines of steps 0 to 4 make 5. CreatedUnderAFormsName fails at step 2 yet
// prints nothing, because that clash is found before any step runs. Columns point at the last
// character of the offending token: in the repeated "Width", three spaces and seven characters
// give column 10.
const BadScenario kBadScenarios[] = {
    {"MalformedJsonNamesLineAndColumn", "{\"forms\": [\n  {\"name\": \"Form1\"\n   \"Width\": 1}]}",
     "bad.json: malformed JSON at line 3, column 10: syntax error while parsing object - "
     "unexpected string literal; expected '}'"},
    {"UnterminatedTextEndsAtItsLine", "{\"title\": \"Belvo\n}",
     "bad.json: malformed JSON at line 1, column 17: syntax error while parsing value - invalid "
     "string: control character U+000A (LF) must be escaped to \\u000A or \\n; last read: "
     "'\"Belvo<U+000A>'"},
    {"EmptyFile", "",
     "bad.json: malformed JSON at line 1, column 1: syntax error while parsing value - unexpected "
     "end of input; expected '[', '{', or a literal"},
    {"NumberBeyondADouble", "{\"title\": 1e400}",
     "bad.json: malformed JSON at line 1, column 15: number overflow parsing '1e400'"},
    {"NestedTooDeeply", std::string(65, '[') + std::string(65, ']'),
     "bad.json: malformed JSON at line 1, column 65: nested deeper than 64 levels"},
    {"NotAnObject", "[1]", "bad.json:1: a scenario is a JSON object, not an array"},
    {"UnknownTopLevelKey", "{\n\"form\": []}",
     "bad.json:2: unknown key 'form' (expected note, title, screen, settings, answers, forms, "
     "instances, steps)"},
    {"AnswerNotAButton", "{\"answers\": [6,\n \"Yes\"]}",
     "bad.json:2: an answer is a message-box button number (6 Yes, 7 No, 2 Cancel)"},
    {"ControlWithoutType",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"name\": \"txtA\"}]}]}",
     "bad.json:2: form 'Form1', control 1: a control needs a \"type\""},
    {"ControlTypeNotAName",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"type\": \"Text Box\", \"name\": "
     "\"txtA\"}]}]}",
     "bad.json:2: form 'Form1', control 1: the control's type 'Text Box' is not a name"},
    {"IndexOutOfRange",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"type\": \"Label\", \"name\": \"lbl\", "
     "\"index\": 40000}]}]}",
     "bad.json:2: form 'Form1', control 1: an index is a whole number from 0 to 32767"},
    {"PropertyTheKindLacks",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"type\": \"Timer\", \"name\": \"tmr\", "
     "\"Width\": 100}]}]}",
     "bad.json:2: form 'Form1', control 'tmr': cannot set Width: error 438"},
    {"ContainerThatHoldsNothing",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"type\": \"Label\", \"name\": "
     "\"lbl\"},\n"
     "{\"type\": \"Label\", \"name\": \"lblIn\", \"container\": \"lbl\"}]}]}",
     "bad.json:3: form 'Form1', control 'lblIn': 'lbl' is no picture box, frame or SSTab on Form1"},
    {"NameTaken",
     "{\"forms\": [{\"name\": \"Form1\", \"controls\": [\n{\"type\": \"Label\", \"name\": "
     "\"lbl\"},\n"
     "{\"type\": \"TextBox\", \"name\": \"lbl\"}]}]}",
     "bad.json:3: form 'Form1', control 'lbl': the name is taken on Form1 (or its container was "
     "removed)"},
    {"HandlerIsNoInstance",
     "{\"forms\": [{\"name\": \"Form1\",\n \"resizeHandler\": \"CBVForm1\"}]}",
     "bad.json:2: form 'Form1': resizeHandler 'CBVForm1' is no instance of this scenario (list it "
     "under \"instances\")"},
    {"InstanceNamedLikeAForm", "{\"forms\": [{\"name\": \"Form1\"}],\n\"instances\": [\"Form1\"]}",
     "bad.json:2: instance 'Form1' has the name of a form"},
    {"UnknownAction", WithSteps({R"({"sett": "Form1.Width", "value": 1})"}),
     "bad.json:3: step 1: no action: a step holds one of set, get, call, add, remove, create, "
     "release, raise, fail, doEvents, queue, load, show, unload"},
    {"TwoActions", WithSteps({R"({"show": "Form1", "load": "Form1"})"}),
     "bad.json:3: step 1: one action per step, not both 'load' and 'show'"},
    {"KeyTheActionDoesNotTake", WithSteps({R"({"show": "Form1", "value": 1})"}),
     "bad.json:3: step 1: unknown key 'value' (expected show, note)"},
    {"UnknownMember", WithSteps({R"({"call": "CBVForm1.Resise"})"}),
     "bad.json:3: step 1: CBelvo has no member 'Resise'"},
    {"MemberUsedTheWrongWay", WithSteps({R"({"call": "CBVForm1.MinWidth"})"}),
     "bad.json:3: step 1: CBelvo.MinWidth is not used with call (use get, set)"},
    {"TooFewArguments", WithSteps({R"({"call": "CBVForm1.RestrictCtr", "args": ["txtA"]})"}),
     "bad.json:3: step 1: call CBVForm1.RestrictCtr takes 2 arguments (oControl, nRestriction), "
     "not 1"},
    {"TooManyArguments", WithSteps({R"({"call": "CBVForm1.Resize", "args": ["txtA", "txtA"]})"}),
     "bad.json:3: step 1: call CBVForm1.Resize takes 0 to 1 argument (vntControl), not 2"},
    {"ValueOfAPropertySet", WithSteps({R"({"set": "CBVForm1.MinWidth"})"}),
     "bad.json:3: step 1: set needs a \"value\""},
    {"ArgumentOfTheWrongKind",
     WithSteps({R"({"call": "CBVForm1.RestrictCtr", "args": ["txtA", "36"]})"}),
     "bad.json:3: step 1: argument 'nRestriction' must be an Integer, not a string"},
    {"ObjectArgumentOfTheWrongKind", WithSteps({R"({"call": "CBVForm1.Enlarge", "args": [1]})"}),
     "bad.json:3: step 1: argument 'oControl' must be an object (a name or null), not a number"},
    {"NullForARequiredNumber", WithSteps({R"({"call": "CBVForm1.RatioMove", "args": [null]})"}),
     "bad.json:3: step 1: argument 'RLeft' must be a Single (a number), not a null"},
    {"IntegerOverflow", WithSteps({R"({"call": "CBVForm1.RestrictCtr", "args": ["txtA", 70000]})"}),
     "bad.json:3: step 1: argument 'nRestriction': 70000 does not fit an Integer"},
    {"ReferenceSyntax", WithSteps({R"~({"call": "CBVForm1.Moved", "args": ["txtA(x)"]})~"}),
     "bad.json:3: step 1: 'txtA(x)' names no object (write Name, Name(Index) or Form.Name)"},
    {"HostValueOfNoKind", WithSteps({R"({"set": "Form1.Width", "value": [9000]})"}),
     "bad.json:3: step 1: a host value is a number, true or false, a text, null (Empty) or "
     "{\"ref\": name} (an object; {\"ref\": null} is Nothing), not an array"},
    {"UnknownForm", WithSteps({R"({"show": "Form2"})"}),
     "bad.json:3: step 1: there is no form 'Form2'"},
    // Faults found while the steps run stop the replay after the lines of the steps before.
    {"UnknownControlAtRunTime",
     WithSteps({R"({"set": "CBVForm1.Form", "value": "Form1"})",
                R"({"call": "CBVForm1.Moved", "args": ["txtNope"]})"}),
     "bad.json:4: step 2: there is no object 'txtNope'", 2},
    {"UnknownObjectOfAHostProperty", WithSteps({R"({"set": "txtB.Width", "value": 1})"}),
     "bad.json:3: step 1: there is no object 'txtB'", 1},
    {"RemovingAWholeArray",
     WithSteps({R"({"add": "Form1", "control": {"type": "Label", "name": "lbl", "index": 0}})",
                R"({"remove": "lbl"})"}),
     "bad.json:4: step 2: 'lbl' is no control (name one member of an array)", 2},
    {"ReleasedTwice", WithSteps({R"({"release": "CBVForm1"})", R"({"release": "CBVForm1"})"}),
     "bad.json:4: step 2: there is no instance CBVForm1 to release", 2},
    {"CreatedUnderAFormsName",
     WithSteps({R"({"set": "Form1.Width", "value": 7000})", R"({"create": "Form1"})"}),
     "bad.json:4: step 2: instance 'Form1' has the name of a form"},
    {"CreatedTwice", WithSteps({R"({"create": "CBVForm1"})"}),
     "bad.json:3: step 1: instance CBVForm1 exists already", 1},
    // Released by a queued event while its own pass runs: the pass ends safely, and the next
    // Resize event finds no instance to call.
    {"ReleasedDuringItsOwnPass",
     WithSteps({R"({"set": "CBVForm1.Form", "value": "Form1"})", R"({"show": "Form1"})",
                R"({"queue": [{"release": "CBVForm1"}]})",
                R"({"set": "Form1.Width", "value": 9120})",
                R"({"set": "Form1.Width", "value": 9240})"}),
     "bad.json:7: step 5: Form1's Resize handler calls CBVForm1, which is not created or was "
     "released",
     5},
    // Names from the file print escaped, so that the message stays one line.
    {"ANameWithALineBreakStaysOnOneLine", R"({"forms": [{"name": "Form\n1\u001b\\"}]})",
     R"(bad.json:1: the form's name 'Form\n1\x1b\\' is not a name)"},
    {"APropertyWithALineBreakStaysOnOneLine", R"({"forms": [{"name": "Form1", "Wid\r\nth": 1}]})",
     R"(bad.json:1: form 'Form1': cannot set Wid\r\nth: error 438)"},
    {"AnInstanceWithALineBreakStaysOnOneLine",
     WithSteps({R"({"call": "CBV\nX.RestrictCtr"})", R"({"create": "CBV\nX"})"}),
     R"(bad.json:3: step 1: call CBV\nX.RestrictCtr takes 2 arguments (oControl, nRestriction), not 0)"},
    {"AKeyGivenTwiceIsRefused",
     "{\"forms\": [\n  {\"name\": \"Form1\",\n   \"Width\": 6120,\n   \"Width\": 9120}]}",
     "bad.json: malformed JSON at line 4, column 10: key 'Width' is given twice in one object"},
    {"AKeyGivenTwiceInAStepIsRefused", WithSteps({R"({"show": "Form1", "show": "Form1"})"}),
     "bad.json: malformed JSON at line 3, column 24: key 'show' is given twice in one object"},
};

// ValuesIn copies the table, which therefore has to be defined above this line. The lambda
// replaces GoogleTest's running numbers with the row's name, so one case can be picked by a
// filter.
INSTANTIATE_TEST_SUITE_P(Replay, BadScenarioTest, ::testing::ValuesIn(kBadScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

struct PrintedNumber {
    const char* written;  // in the scenario
    // The exact characters expected between "Left": and the comma that follows.
    const char* printed;
};

// Whole numbers as integers, others in the fewest digits that read back as the same double
// (the last two need more digits, or fewer, than a plain 17-digit format gives).
TEST(ReplayOutputTest, NumbersPrintInTheirShortestExactForm) {
    // A negative zero prints without its sign, and 1e21 shows that a very large whole number still
    // takes the exponent form. 0.1 must not come out as 0.10000000000000001, while
    // 0.30000000000000004 needs all 17 digits, since with fewer it would read back as another
    // double.
    const PrintedNumber kNumbers[] = {
        {"2400.0", "2400"},
        {"-0.0", "0"},
        {"8.25", "8.25"},
        {"0.1", "0.1"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"1e21", "1e+21"},
        {"4.1752050594835e+78", "4.1752050594835e+78"},
    };
    for (const PrintedNumber& number : kNumbers) {
        std::ostringstream out;
        std::ostringstream err;
        // The number is pasted in without quotes, so the JSON reader parses it as a number. The
        // scenario has no steps, and its output is the starting state alone.
        const std::string text = std::string(R"({"forms": [{"name": "Form1", "controls": [)") +
                                 R"({"type": "Label", "name": "lbl", "Left": )" + number.written +
                                 "}]}]}";
        ASSERT_EQ(ReplayText(text, "numbers.json", out, err), kPlayed) << err.str();
        // The comma closes the number in the search text. Without it, "0.1" would also be found at
        // the start of "0.10000000000000001" and the check would pass on too many digits.
        EXPECT_NE(out.str().find(std::string(R"("lbl":{"Left":)") + number.printed + ","),
                  std::string::npos)
            << number.written << " printed in " << out.str();
    }
}

struct LeftOut {
    const char* args;
    const char* form;  // the form's outer size after the move
};

// null leaves an optional argument out, which is not the same as 0: a left-out RHeight keeps
// the height of the latest pass (none yet: 0), a 0 gives the original height.
TEST(ReplayOutputTest, NullLeavesAnOptionalArgumentOut) {
    // The rows differ only in the fourth argument, and both expect a width of 7680. With null the
    // height comes out as 0, as no pass has run yet; with 0 it is 4405, the Height that WithSteps
    // declares for the form.
    const LeftOut kCases[] = {
        {"[0.5, null, 0.5, null]", R"("Width":7680,"Height":0,)"},
        {"[0.5, null, 0.5, 0]", R"("Width":7680,"Height":4405,)"},
    };
    for (const LeftOut& left : kCases) {
        std::ostringstream out;
        std::ostringstream err;
        // Step 1 has to bind the form first, as the instance starts out with none and RatioMove in
        // step 2 would have no form to move.
        const std::string text = WithSteps(
            {R"({"set": "CBVForm1.Form", "value": "Form1"})",
             std::string(R"({"call": "CBVForm1.RatioMove", "args": )") + left.args + "}"});
        ASSERT_EQ(ReplayText(text, "left_out.json", out, err), kPlayed) << err.str();
        const std::string printed = out.str();
        // Cuts the output down to the line of step 2, because the earlier lines print the form as
        // well. If that line were absent, rfind would give npos and substr would throw, which
        // fails the test.
        const std::string last = printed.substr(printed.rfind("{\"step\":2"));
        EXPECT_NE(last.find(left.form), std::string::npos) << left.args << ": " << last;
    }
}

// Both members only point at text held elsewhere, so the strings behind them must outlive the
// table.
struct UnreadableFile {
    const char* path;
    // Holds the whole of stderr including the final line break, unlike the error text of a
    // BadScenario.
    const char* error;
};

TEST(ReplayFileTest, FileThatCannotBeReadIsAFault) {
    // Opening a named pipe would wait for a writer for ever.
    char folder[] = "/tmp/replay-XXXXXX";
    // mkdtemp writes the generated name over the X characters, so the path needs a writable array
    // and can be used only after this call.
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string pipe = std::string(folder) + "/pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string pipeError = pipe + ": cannot be read: it is not a regular file\n";
    // The pipe and /dev/null can be opened but are not regular files, so the kind of file must be
    // settled before any attempt to read. A directory gets a message of its own. In the last row
    // the line break in the path comes back as a backslash and an n, which keeps the message on
    // one line.
    const UnreadableFile kFiles[] = {
        {"/nonexistent/scenario.json",
         "/nonexistent/scenario.json: cannot be read: No such file or directory\n"},
        {"/", "/: cannot be read: it is a directory\n"},
        {pipe.c_str(), pipeError.c_str()},
        {"/dev/null", "/dev/null: cannot be read: it is not a regular file\n"},
        {"/nonexistent/two\nlines.json",
         "/nonexistent/two\\nlines.json: cannot be read: No such file or directory\n"},
    };
    for (const UnreadableFile& file : kFiles) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ReplayFile(file.path, out, err), kBadScenario) << file.path;
        EXPECT_EQ(err.str(), file.error);
        // A file that cannot be read leaves nothing to play, so the starting state is not printed
        // either.
        EXPECT_EQ(out.str(), "") << file.path;
    }
    // The pipe has to go first, since rmdir removes only an empty folder.
    unlink(pipe.c_str());
    rmdir(folder);
}

}  // namespace
}  // namespace belvo::replay
