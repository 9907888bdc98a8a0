/*
 * Plays scenarios whose forms are read from form files on disk. The fixture lays out a folder with
 * one complete and one truncated form file, Play writes the scenario beside them and runs it
 * through ReplayFile, and the tests then read what arrived in the two string streams. Those
 * streams gather text over all plays of one test, so a test that plays more than once has to empty
 * them in between.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/replay/Replay.h"

namespace belvo::replay {
namespace {

// A scenario file and the form files beside it, in a folder of their own.
class ReplayFormFileTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    ReplayFormFileTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("replay_frm_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_ / "forms");
        Write("forms/a.frm",
              "VERSION 5.00\r\nBegin VB.Form frmA\r\n   ClientWidth = 3000\r\n"
              "   ClientHeight = 2000\r\n   Begin VB.TextBox txtA\r\n      Left = 300\r\n"
              "      Width = 1500\r\n   End\r\nEnd\r\n");
        Write("forms/bad.frm", "VERSION 5.00\nBegin VB.Form frmB\n   Begin VB.Label lblA\nEnd\n");
    }
    ~ReplayFormFileTest() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // closed and complete before ReplayFile opens it.
        std::ofstream(folder_ / name, std::ios::binary) << text;
    }
    // Plays `scenario` as the file s.json of the folder.
    int Play(const std::string& scenario) {
        Write("s.json", scenario);
        return ReplayFile((folder_ / "s.json").string(), out, err);
    }
    std::string Where() const { return (folder_ / "s.json").string(); }

    std::filesystem::path folder_;
    std::ostringstream out, err;
};

TEST_F(ReplayFormFileTest, FormFromAFileRelativeToTheScenarioPlaysLikeADeclaredOne) {
    ASSERT_EQ(Play(R"({"instances": ["CBVfrmA"], "forms": [
  {"frm": "forms/a.frm", "resizeHandler": "CBVfrmA", "Caption": "set after the file"}],
 "steps": [{"get": "frmA.Caption"},
           {"set": "CBVfrmA.Form", "value": "frmA"},
           {"show": "frmA"},
           {"call": "frmA.Move", "args": [0, 0, 6120, 2405]}]})"),
              kPlayed)
        << err.str();
    // The first line shows the state before any step, and each step then adds a line of its own.
    std::istringstream lines(out.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_NE(line.find(R"("ScaleWidth":3000,"ScaleHeight":2000)"), std::string::npos) << line;
    std::getline(lines, line);
    EXPECT_NE(line.find(R"("result":"set after the file")"), std::string::npos) << line;
    std::string last;
    while (std::getline(lines, line)) last = line;
    // Twice as wide: the text box follows as the class moves it.
    EXPECT_NE(last.find(R"("Width":3000,"Height":0,)"), std::string::npos) << last;
    // Only the change away from 300 is checked here, not the new Left.
    EXPECT_EQ(last.find(R"("txtA":{"Left":300,)"), std::string::npos) << last;
}

TEST_F(ReplayFormFileTest, FaultsNameTheScenarioLineAndTheFormFilesOwn) {
    struct Case {
        std::string scenario;
        std::string error;
    };
    const Case cases[] = {
        {"{\"forms\": [\n {\"frm\": \"forms/bad.frm\"}]}",
         Where() + ":2: forms/bad.frm:4: the file ends inside Begin VB.Form frmB (line 2): it is "
                   "truncated or an End is missing"},
        {"{\"forms\": [\n {\"frm\": \"forms/none.frm\"}]}",
         Where() + ":2: forms/none.frm: cannot be read: No such file or directory"},
        {"{\"forms\": [\n {\"frm\": \"forms\"}]}",
         Where() + ":2: forms: cannot be read: it is a directory"},
        {"{\"forms\": [\n {\"frm\": \"\"}]}",
         Where() + ":2: frm names a form file: a path, not \"\""},
        {"{\"forms\": [{\"frm\": \"forms/a.frm\"},\n {\"frm\": \"forms/a.frm\"}]}",
         Where() + ":2: form 'frmA': a second form of that name"},
        {"{\"forms\": [\n {\"frm\": \"forms/a.frm\", \"controls\": []}]}",
         Where() + ":2: unknown key 'controls' (expected note, frm, resizeHandler, or a host "
                   "property written with a capital)"},
    };
    for (const Case& c : cases) {
        err.str("");
        out.str("");
        EXPECT_EQ(Play(c.scenario), kBadScenario) << c.scenario;
        EXPECT_EQ(err.str(), c.error + "\n");
        // These faults are found while the forms are set up, so not even the line for the starting
        // state is printed.
        EXPECT_EQ(out.str(), "");
    }
}

}  // namespace
}  // namespace belvo::replay
