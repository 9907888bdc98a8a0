// belvo-replay playing the wizard: what a scenario cannot ask of a person, and what a person
// cannot do to the window.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

namespace belvo::replay {
namespace {

// One bad scenario and the complete line it must produce. The name becomes the suffix of the
// generated test's name, so it must be unique and made of letters, digits or underscores only.
struct Fault {
    const char* name;
    const char* scenario;
    const char* message;  // what stderr says
};

class WizardReplayFault : public ::testing::TestWithParam<Fault> {};

// ReplayText gets the scenario as text, and "w.json" is only the name it puts in front of its
// messages. The error text is compared whole, with its final newline, so a second message or a
// changed word fails the case.
TEST_P(WizardReplayFault, StopsWithTheFileLineAndStep) {
    std::ostringstream out, err;
    EXPECT_EQ(ReplayText(GetParam().scenario, "w.json", out, err), kBadScenario);
    EXPECT_EQ(err.str(), std::string(GetParam().message) + "\n");
}

// Line and step numbers both count from 1. The first scenario has two line breaks before its step,
// hence w.json:3, while the others sit on one line. Selecting a row first takes the choice and the
// Next that bring up the list's panel, so its fault is in step 3. The malformed settings lie
// outside the steps, and their message names no step.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, WizardReplayFault,
    ::testing::Values(
        Fault{"NoSuchControl", "{\"wizard\": {},\n \"steps\": [\n  {\"click\": \"cmdNone\"}]}",
              "w.json:3: step 1: there is no control \"cmdNone\""},
        Fault{"UnknownStep", "{\"wizard\": {}, \"steps\": [{\"jump\": 1}]}",
              "w.json:1: step 1: a step is one of click, type, check, uncheck, choose, select, "
              "mouseOver, drag, resize, tick, key"},
        Fault{"SelectingARowTheListLacks",
              "{\"wizard\": {}, \"steps\": [{\"choose\": \"optResizeOption(3)\"}, {\"click\": "
              "\"cmdNext\"}, {\"select\": \"lstRestricted(0)\", \"row\": 0}]}",
              "w.json:1: step 3: \"select\" needs a \"row\" that the list has: it has 0 rows"},
        Fault{"SelectingInAButton",
              "{\"wizard\": {}, \"steps\": [{\"select\": \"cmdNext\", \"row\": 0}]}",
              "w.json:1: step 1: only a list box's row is selected"},
        Fault{"TypingIntoAButton",
              "{\"wizard\": {}, \"steps\": [{\"type\": \"cmdNext\", \"text\": \"x\"}]}",
              "w.json:1: step 1: only a text box is typed into"},
        Fault{"ResizeWithoutASize", "{\"wizard\": {}, \"steps\": [{\"resize\": 9000}]}",
              "w.json:1: step 1: \"resize\" takes [width, height], the window's outer size in "
              "twips"},
        Fault{"OtherKeys", "{\"wizard\": {}, \"steps\": [{\"key\": \"Tab\"}]}",
              "w.json:1: step 1: \"key\" is \"Enter\" or \"Esc\""},
        Fault{"MalformedSettings", "{\"wizard\": {}, \"settings\": [[\"a\", 1]]}",
              "w.json:1: \"screen\" holds numbers, \"settings\" [app, section, key, value] "
              "texts, \"watch\" control names"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });

// A refused step is part of the played result and not a fault in the scenario: the run still
// returns kPlayed and goes on to the next step.
TEST(WizardReplay, APersonCannotClickADisabledButtonNorOneOnAHiddenPanel) {
    std::ostringstream out, err;
    const char* scenario =
        "{\"wizard\": {\"watch\": [\"txtMDIParent\"]}, \"steps\": [{\"click\": \"cmdBack\"}, "
        "{\"type\": \"txtMDIParent\", \"text\": \"x\"}, {\"click\": \"cmdNext\"}]}";
    ASSERT_EQ(ReplayText(scenario, "w.json", out, err), kPlayed) << err.str();
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // Three steps give four lines, because one line comes before the first step; lines[n]
    // therefore belongs to step n.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("\"refused\":\"cmdBack is disabled\",\"panel\":0"), std::string::npos);
    EXPECT_NE(lines[2].find("\"refused\":\"fraWizard(1) is hidden\""), std::string::npos);
    // The watched box still holds an empty Text, which shows that the refused typing changed
    // nothing.
    EXPECT_NE(lines[2].find("\"txtMDIParent\":{\"Text\":\"\""), std::string::npos);
    // With the default answers Next leads from panel 0 straight to panel 3.
    EXPECT_NE(lines[3].find("\"panel\":3"), std::string::npos);
    EXPECT_EQ(lines[3].find("refused"), std::string::npos);
}

}  // namespace
}  // namespace belvo::replay
