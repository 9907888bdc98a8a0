/*
 * Exercises QtDesktop against real Qt: settings files, message boxes, timers, the clipboard,
 * screen size, the help window, event pumping and the end of the process. Each test first points
 * XDG_CONFIG_HOME at a temporary folder of its own, before it makes a QtDesktop. A message box
 * blocks the test that opens it, so the answer is queued beforehand and runs inside the box's own
 * event loop. The timer tests put a Host and a Form on top of the desktop and count ticks while
 * they pump events. Everything here needs a live QApplication, which the included QtEnvironment
 * makes before the first test runs.
 */
#include "host/qt/QtDesktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "tests/qt/QtEnvironment.h"

namespace belvo {
namespace {

using ::testing::HasSubstr;

constexpr const char* kApp = "Belvo Wizard";

// Every test gets a configuration folder of its own, so none reads another's settings or the
// user's.
class QtDesktopTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a test without a folder never goes
    // on to write settings somewhere else.
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        UseConfigFolder(config_.path());
    }
    // The environment belongs to the whole process and is not restored; the next SetUp simply
    // overwrites it. A test that calls this again must do so before it constructs its QtDesktop.
    static void UseConfigFolder(const QString& path) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path));
    }

    // gtest builds a new fixture for each test, so this folder is new each time. It is deleted
    // with its contents when the fixture goes, which needs the folders inside to be writable again
    // by then.
    QTemporaryDir config_;
};

// ---- Settings ----------------------------------------------------------------------------------

struct Entry {
    const char* app;
    const char* section;
    const char* key;
    const char* value;
};

// Names that differ only in case or in characters QSettings gives a meaning of its own, and
// values INI text must quote or escape; each must come back as itself.
constexpr Entry kEntries[] = {
    {kApp, "Belvo wizBelvo", "Left", "1234"},
    {kApp, "Belvo wizBelvo", "left", "a lower-case key is another key"},
    {kApp, "belvo wizBelvo", "Left", "so is a lower-case section"},
    {"Other/App", "Belvo wizBelvo", "Left", "another application"},
    {kApp, "a/b", "c", "slash in the section"},
    {kApp, "a", "b/c", "slash in the key"},
    {kApp, "a\\b", "c", "backslash in the section"},
    {kApp, "a%2Fb", "c", "an escape in the section"},
    {kApp, "General", "Top", "the group QSettings uses for keys outside any group"},
    {kApp, "", "Top", "no section"},
    {kApp, "Values", "Empty", ""},
    {kApp, "Values", "Comma", "1, 2"},
    {kApp, "Values", "Padded", "  both ends  "},
    {kApp, "Values", "Variant", "@Variant(0)"},
    {kApp, "Values", "Lines", "one\r\ntwo"},
    {kApp, "Values", "Unicode", "Gr\u00fc\u00dfe"},
};

// The first desktop is gone before the second is made, so the values have to come from the file.
// All entries are saved before any is read: if "a/b" + "c" and "a" + "b/c" ended up under one
// name, the later value would replace the earlier one and the comparison would fail.
TEST_F(QtDesktopTest, SettingsSavedByOneRunAreReadByTheNext) {
    {
        QtDesktop first(kApp);
        for (const Entry& entry : kEntries)
            ASSERT_TRUE(first.SaveSetting(entry.app, entry.section, entry.key, entry.value).ok())
                << entry.section << " / " << entry.key;
    }
    QtDesktop second(kApp);
    // No entry has the value "absent", so a lookup that finds nothing cannot pass, not even for
    // the entry whose stored value is empty.
    for (const Entry& entry : kEntries)
        EXPECT_EQ(second.GetSetting(entry.app, entry.section, entry.key, "absent"), entry.value)
            << entry.section << " / " << entry.key;

    // Fixes the place and form on disk as well: the application name is the base name of the file,
    // and a plain value stands there unquoted.
    QFile file(config_.filePath(QStringLiteral("Belvo/Belvo Wizard.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(), HasSubstr("Left=1234"));
}

TEST_F(QtDesktopTest, SettingOverwritesTheStoredValue) {
    QtDesktop desktop(kApp);
    ASSERT_TRUE(desktop.SaveSetting(kApp, "S", "K", "old").ok());
    ASSERT_TRUE(desktop.SaveSetting(kApp, "S", "K", "new").ok());
    EXPECT_EQ(desktop.GetSetting(kApp, "S", "K", "absent"), "new");
}

// One setting is stored and each lookup misses it in a single respect. The last two leave one of
// the names empty, which must not match the stored section by itself.
TEST_F(QtDesktopTest, AbsentSettingGivesTheFallback) {
    QtDesktop desktop(kApp);
    ASSERT_TRUE(desktop.SaveSetting(kApp, "Section", "Key", "stored").ok());
    // Here the last field of an Entry is no setting: it describes the mismatch and is printed when
    // the row fails.
    const Entry lookups[] = {
        {kApp, "Section", "Other", "another key"},
        {kApp, "Other", "Key", "another section"},
        {"Other", "Section", "Key", "another application"},
        {kApp, "Section", "KEY", "the key in other case"},
        {kApp, "", "Section", "the section read as a key"},
        {kApp, "Section", "", "no key"},
    };
    for (const Entry& lookup : lookups)
        EXPECT_EQ(desktop.GetSetting(lookup.app, lookup.section, lookup.key, "fallback"),
                  "fallback")
            << lookup.value;
}

// The second check looks for "Section" as a key outside any section, where the value could have
// landed if the section and the empty key had been joined into one name.
TEST_F(QtDesktopTest, EmptyKeyIsNotStored) {
    QtDesktop desktop(kApp);
    EXPECT_FALSE(desktop.SaveSetting(kApp, "Section", "", "value").ok());
    EXPECT_EQ(desktop.GetSetting(kApp, "", "Section", "fallback"), "fallback");
}

// After the failed save the lookup must give the fallback: a value that did not reach the disk
// must not be kept in memory as if it had.
TEST_F(QtDesktopTest, SaveFailsWhenTheConfigFolderCannotBeMade) {
    QFile blocker(config_.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder inside a plain file cannot be made, whoever runs the test.
    UseConfigFolder(config_.filePath(QStringLiteral("file/config")));

    QtDesktop desktop(kApp);
    const Status saved = desktop.SaveSetting(kApp, "Section", "Key", "value");
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), HostError::InvalidCall);
    EXPECT_EQ(desktop.GetSetting(kApp, "Section", "Key", "fallback"), "fallback");
}

TEST_F(QtDesktopTest, SaveFailsInReadOnlyFolderAndKeepsTheStoredValue) {
    QtDesktop desktop(kApp);
    ASSERT_TRUE(desktop.SaveSetting(kApp, "Section", "Key", "old").ok());
    // Execute permission stays so that the folders can still be entered and the stored file read,
    // while nothing in them can be created, renamed or removed.
    const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const QString folders[] = {config_.path(), config_.filePath(QStringLiteral("Belvo"))};
    for (const QString& folder : folders) ASSERT_TRUE(QFile::setPermissions(folder, readOnly));
    // Permission bits do not hold back a user such as root. The save would then succeed, and there
    // is no failure to check.
    if (QFileInfo(folders[1]).isWritable()) {
        GTEST_SKIP() << "this user can write to read-only folders";
    }

    EXPECT_FALSE(desktop.SaveSetting(kApp, "Section", "Key", "new").ok());
    EXPECT_EQ(desktop.GetSetting(kApp, "Section", "Key", "fallback"), "old");
    // Without write permission QTemporaryDir could not remove the files when the fixture is
    // destroyed.
    for (const QString& folder : folders)
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
}

// ---- Message box -------------------------------------------------------------------------------

// Runs `answer` on the next modal message box from inside its own event loop; `answer` must
// close the box.
void WhenBoxShows(std::function<void(QMessageBox&)> answer) {
    // Must be called before the call that opens the box, since that call blocks. The zero timer
    // fires once the event loop runs; if no message box is the active modal widget yet, it arms
    // itself again for the next pass. The lambda holds its own copy of `answer`, but whatever
    // `answer` refers to must live until the box has closed.
    QTimer::singleShot(0, [answer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            answer(*box);
        else
            WhenBoxShows(answer);
    });
}

struct BoxCase {
    const char* name;
    // The sum of a button set, an icon and a default button. For example 2 + 48 + 512 asks for
    // Abort, Retry and Ignore with the warning icon and the third button, Ignore, as the default.
    std::int16_t buttons;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon;
    // The button that must be the default, which need not be the one the row presses.
    QMessageBox::StandardButton byDefault;
    QMessageBox::StandardButton pressed;  // NoButton: Esc
    // What MsgBox must return: 1 for OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    std::int16_t answer;
};

// gtest finds this by argument-dependent lookup and prints the row's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const BoxCase& row, std::ostream* out) { *out << row.name; }

class MsgBoxTest : public QtDesktopTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MsgBoxTest, ShowsTheButtonSetAndAnswersThePressedButton) {
    const BoxCase& row = GetParam();
    QtDesktop desktop(kApp);
    // The box can only be examined while it is open, so the callback copies its state out here and
    // the checks follow once MsgBox has returned. The two button pointers are compared as
    // addresses and never dereferenced after that.
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QAbstractButton* byDefault = nullptr;
    QAbstractButton* expectedDefault = nullptr;
    WhenBoxShows([&](QMessageBox& box) {
        shown = box.standardButtons();
        icon = box.icon();
        byDefault = box.defaultButton();
        expectedDefault = box.button(row.byDefault);
        // Esc has no button of its own, so the box decides which one it means. With Yes and No
        // alone it has to count as No, answer 7; where there is a Cancel it has to count as that,
        // answer 2.
        if (row.pressed == QMessageBox::NoButton)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.button(row.pressed)->click();
    });

    EXPECT_EQ(desktop.MsgBox("prompt", row.buttons, "title"), row.answer);
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(icon, row.icon);
    // box.button() gives null for a button the box does not have. Without this check a missing
    // expected button and a missing default would compare equal.
    ASSERT_NE(expectedDefault, nullptr);
    EXPECT_EQ(byDefault, expectedDefault);
}

using QB = QMessageBox;
constexpr auto kYesNoCancel = QB::Yes | QB::No | QB::Cancel;
constexpr auto kAbortRetryIgnore = QB::Abort | QB::Retry | QB::Ignore;

// 67 is 3 + 64: Yes, No and Cancel with the information icon and the first button as default. Two
// rows leave the regular range: 4 + 512 asks for a third default among two buttons and must fall
// back to the first, and 9 is no known button set and must show OK alone.
INSTANTIATE_TEST_SUITE_P(
    ButtonSets, MsgBoxTest,
    ::testing::Values(
        BoxCase{"MisuseYes", 67, kYesNoCancel, QB::Information, QB::Yes, QB::Yes, 6},
        BoxCase{"MisuseNo", 67, kYesNoCancel, QB::Information, QB::Yes, QB::No, 7},
        BoxCase{"MisuseCancel", 67, kYesNoCancel, QB::Information, QB::Yes, QB::Cancel, 2},
        BoxCase{"MisuseEscape", 67, kYesNoCancel, QB::Information, QB::Yes, QB::NoButton, 2},
        BoxCase{"OkOnly", 0, QB::Ok, QB::NoIcon, QB::Ok, QB::Ok, 1},
        BoxCase{"OkCancelQuestion", 1 + 32, QB::Ok | QB::Cancel, QB::Question, QB::Ok, QB::Ok, 1},
        BoxCase{"AbortCritical", 2 + 16, kAbortRetryIgnore, QB::Critical, QB::Abort, QB::Abort, 3},
        BoxCase{"RetryWarningThirdDefault", 2 + 48 + 512, kAbortRetryIgnore, QB::Warning,
                QB::Ignore, QB::Retry, 4},
        BoxCase{"IgnoreSecondDefault", 2 + 256, kAbortRetryIgnore, QB::NoIcon, QB::Retry,
                QB::Ignore, 5},
        BoxCase{"YesNoEscapeIsNo", 4, QB::Yes | QB::No, QB::NoIcon, QB::Yes, QB::NoButton, 7},
        BoxCase{"YesNoThirdDefaultIsFirst", 4 + 512, QB::Yes | QB::No, QB::NoIcon, QB::Yes, QB::Yes,
                6},
        BoxCase{"RetryCancelSecondDefault", 5 + 256, QB::Retry | QB::Cancel, QB::NoIcon, QB::Cancel,
                QB::Cancel, 2},
        BoxCase{"UnknownSetIsOk", 9, QB::Ok, QB::NoIcon, QB::Ok, QB::Ok, 1}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// The host writes its line breaks as \n\r, the reverse of the usual order, and each pair must
// become one break. "stop\n\r\n\rDo" holds two pairs and so gives two breaks; pairing the \r\n in
// its middle first would cut it into three pieces.
TEST_F(QtDesktopTest, MsgBoxShowsTheHostsLineBreaksAsLines) {
    QtDesktop desktop(kApp);
    QString text;
    QString title;
    // Reads before it clicks, because the click ends the box.
    const auto readAndClose = [&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        box.button(QMessageBox::Ok)->click();
    };

    WhenBoxShows(readAndClose);
    desktop.MsgBox("Sorry to stop\n\r\n\rDo you want to debug?\n\r(Yes)", 0, "CBelvo help");
    EXPECT_EQ(text, QStringLiteral("Sorry to stop\n\nDo you want to debug?\n(Yes)"));
    EXPECT_EQ(title, QStringLiteral("CBelvo help"));

    WhenBoxShows(readAndClose);
    // The usual \r\n order also counts as one break, and an empty title is replaced by the
    // application name the desktop was made with.
    desktop.MsgBox("one\r\ntwo", 0, "");
    EXPECT_EQ(text, QStringLiteral("one\ntwo"));
    EXPECT_EQ(title, QString::fromLatin1(kApp));
}

// ---- Timers ------------------------------------------------------------------------------------

class TimerTest : public QtDesktopTest {
protected:
    // `ticks` is captured by reference, so the caller's counter must live as long as events are
    // pumped for this timer. The handler and the interval are in place before Enabled starts it.
    Control* AddTimer(const std::string& name, double interval, int& ticks) {
        ControlSpec spec;
        spec.kind = ControlKind::Timer;
        spec.name = name;
        Control* timer = form_->AddControl(spec);
        timer->On("Timer", [&ticks](EventArgs&) { ++ticks; });
        timer->Set("Interval", interval);
        timer->Set("Enabled", true);
        return timer;
    }

    // The order of these members matters: the host is built on the desktop and the form comes from
    // the host. Destruction runs the other way, so the host is gone before the desktop it uses.
    QtDesktop desktop_{kApp};
    Host host_{desktop_};
    Form* form_ = host_.AddForm("frm");
};

TEST_F(TimerTest, EnabledTimerRaisesTimerFromTheEventLoop) {
    int ticks = 0;
    AddTimer("tmr", 10.0, ticks);
    EXPECT_EQ(ticks, 0);  // not before the loop runs
    // Waiting for three ticks shows that the timer repeats; a single shot would stop at one and
    // run into the ten-second limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 10000));
}

struct StopCase {
    const char* name;
    // Gets both objects because removal goes through the form, while the other ways set a property
    // of the control. The test does not touch the control after this has run, since it may have
    // been removed.
    std::function<void(Form&, Control&)> stop;
};

void PrintTo(const StopCase& row, std::ostream* out) { *out << row.name; }

// The stop comes from inside the timer's own Timer event, or from the program between events.
class TimerStopTest : public TimerTest,
                      public ::testing::WithParamInterface<std::tuple<StopCase, bool>> {};

TEST_P(TimerStopTest, StoppedTimerRaisesNoMore) {
    const auto& [how, fromItsOwnEvent] = GetParam();
    int ticks = 0;
    Control* timer = AddTimer("tmr", 10.0, ticks);
    if (fromItsOwnEvent) {
        timer->On("Timer", [&](EventArgs&) {
            ++ticks;
            how.stop(*form_, *timer);
        });
    }
    // The timer must be seen to run first; otherwise one that never started would pass as stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 10000));
    if (!fromItsOwnEvent) how.stop(*form_, *timer);
    // Taken with no event pumped since the stop, so every later tick shows up as a difference.
    const int stoppedAt = ticks;

    // A second, slower timer is the clock: once it has ticked three times the first would have
    // ticked many. Pumped as DoEvents pumps, not by qWaitFor, which also deletes what is due for
    // deletion and so would hide a timer that was dropped but never stopped.
    int clockTicks = 0;
    // Three clock ticks at an interval of 50 span 150, enough for about 15 ticks at the stopped
    // timer's interval of 10.
    AddTimer("tmrClock", 50.0, clockTicks);
    while (clockTicks < 3) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(ticks, stoppedAt);
}

// Three ways to stop, each from inside and from outside the event, make six tests.
INSTANTIATE_TEST_SUITE_P(
    Ways, TimerStopTest,
    ::testing::Combine(
        ::testing::Values(
            StopCase{"Disabled", [](Form&, Control& timer) { timer.Set("Enabled", false); }},
            StopCase{"IntervalZero", [](Form&, Control& timer) { timer.Set("Interval", 0.0); }},
            StopCase{"Removed", [](Form& form, Control& timer) { form.RemoveControl(timer); }}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<StopCase, bool>>& info) {
        // gtest needs a distinct name for each combination, made of letters, digits and
        // underscores, for instance "RemovedBetweenEvents".
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "FromItsOwnEvent" : "BetweenEvents");
    });

// No events run between the two settings, so the timer is switched off and on again before its
// first tick and must still start afresh.
TEST_F(TimerTest, ReenabledTimerRaisesAgain) {
    int ticks = 0;
    Control* timer = AddTimer("tmr", 10.0, ticks);
    timer->Set("Enabled", false);
    timer->Set("Enabled", true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 10000));
}

// ---- The rest ----------------------------------------------------------------------------------

TEST_F(QtDesktopTest, ClipboardGetsTheText) {
    QtDesktop desktop(kApp);
    // The \r\n at the end is part of the check: the text must come back neither trimmed nor with
    // its line ending changed.
    const std::string text = "Private CBVwizBelvo As New CBelvo\r\n";
    desktop.ClipboardSetText(text);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
}

// A screen 1920 pixels wide at 96 DPI gives 1920 * 15 * 96 / 96 = 28800 twips. The DPI is a
// floating-point number, so the division does not truncate, and each direction uses its own DPI.
TEST_F(QtDesktopTest, ScreenIsThePrimaryScreenInTwips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenSize size = QtDesktop(kApp).Screen();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
    // 15 twips per pixel at 96 DPI.
    EXPECT_DOUBLE_EQ(size.width, screen->size().width() * 15 * 96 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(size.height,
                     screen->size().height() * 15 * 96 / screen->logicalDotsPerInchY());
}

TEST_F(QtDesktopTest, DebugBreakWithoutDebuggerReportsAndReturns) {
    QtDesktop desktop(kApp);
    ::testing::internal::CaptureStderr();
    // The call has to come back for the test to go on. The capture redirects the stderr of the
    // process itself, so the message is caught whichever way it is written.
    desktop.DebugBreak("misuse 106 on form ???");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, HasSubstr("misuse 106 on form ???"));
}

TEST_F(QtDesktopTest, EndExitsWithSuccess) {
    // In this style the child process starts the test program anew and runs only this test,
    // instead of carrying on from a fork of a process in which Qt is already running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // End must not return: the check passes only if the process exits with code 0 while the
    // statement runs.
    EXPECT_EXIT(QtDesktop(kApp).End(), ::testing::ExitedWithCode(0), "");
}

// The help window shows what it was given; found by the caller's name in any case.
TEST_F(QtDesktopTest, HelpShowsTheFileOrSaysItIsMissing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The name on disk is in capitals while the caller below asks for "Belvo.hlp". On a file
    // system that tells case apart, opening the name as given would not find it.
    QFile help(folder.filePath(QStringLiteral("BELVO.HLP")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("Belvo Wizard help: contents");
    help.close();
    const QString before = QDir::currentPath();
    // The help file is looked up from the current folder, which belongs to the whole process and
    // has to be put back at the end. Only EXPECT checks follow, as a failed ASSERT would return
    // before that.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    QtDesktop desktop(kApp);
    // The window is not handed out by the desktop, so it is looked for among the top-level
    // widgets. The first visible text browser counts, so after the second ShowHelp the earlier
    // text must no longer be the one found.
    const auto shownText = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* browser = qobject_cast<QTextBrowser*>(widget);
                browser && browser->isVisible())
                return browser->toPlainText().toStdString();
        return std::string("no help window");
    };
    desktop.ShowHelp("Belvo.hlp", 3);
    EXPECT_EQ(shownText(), "Belvo Wizard help: contents");
    desktop.ShowHelp("Missing.hlp", 3);
    EXPECT_THAT(shownText(), HasSubstr("Missing.hlp was not found"));

    QDir::setCurrent(before);
}

TEST_F(QtDesktopTest, DoEventsRunsWhatIsPendingAndSaysSoMeanwhile) {
    QtDesktop desktop(kApp);
    bool ran = false;
    bool lettingEventsRun = false;
    // A queued call waits for the event loop even though it is made on the same thread, so it can
    // only run inside DoEvents. It records the flag from there, at the one moment when it has to
    // be true.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ran = true;
            lettingEventsRun = desktop.LettingEventsRun();
        },
        Qt::QueuedConnection);
    desktop.DoEvents();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(lettingEventsRun);
    // The flag must drop again once DoEvents has returned.
    EXPECT_FALSE(desktop.LettingEventsRun());
}

}  // namespace
}  // namespace belvo
