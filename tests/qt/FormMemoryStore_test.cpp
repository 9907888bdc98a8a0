// The form's memory across runs of a program, on the real settings store: the INI file that
// QtDesktop keeps under $XDG_CONFIG_HOME. The rules themselves are covered on the scripted desktop;
// these tests are about what a file on disk adds: parsing, damage, failing writes, interruption.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/Host.h"
#include "host/qt/QtDesktop.h"
#include "host/qt/SettingsStore.h"
#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"
#include "tests/qt/CapturedStderr.h"
#include "tests/qt/QtEnvironment.h"

namespace belvo {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

constexpr const char* kApp = "Form Memory";

struct Place {
    double left, top, width, height;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.left << ", " << p.top << ", " << p.width << ", " << p.height;
}

// Where the form is designed; it never opens smaller than this.
constexpr Place kDesigned{300, 200, 5120, 3405};
// Where the first run of a test leaves the form, and where a later run moves it to.
constexpr Place kClosed{1000, 800, 6000, 4000};
constexpr Place kMovedLater{2000, 1500, 7000, 5000};

using Entries = std::map<std::string, std::string>;

Entries PlacementEntries(const Place& p, const std::string& maxFontSize) {
    const auto text = [](double value) { return std::to_string(static_cast<int>(value)); };
    return {{"Left", text(p.left)},     {"Top", text(p.top)}, {"Width", text(p.width)},
            {"Height", text(p.height)}, {"Remember", "1"},    {"MaxFontSize", maxFontSize}};
}

// One run of a program: its own desktop, host and form Form1, which binds its CBelvo in
// Form_Load and releases it in Form_Unload, as a developer's form does. Shown on construction.
class ProgramRun {
public:
    explicit ProgramRun(bool memoryBox = false) {
        form->Call("Move", {kDesigned.left, kDesigned.top, kDesigned.width, kDesigned.height});
        form->AddControl({ControlKind::Label, "lblA", std::nullopt, nullptr, {}})
            ->Call("Move", {600.0, 600.0, 1200.0, 300.0});
        if (memoryBox)
            box =
                form->AddControl({ControlKind::CheckBox, "chkBVMemory", std::nullopt, nullptr, {}});
        form->On("Load", [this](EventArgs&) { cbv->Form(form); });
        form->On("Resize", [this](EventArgs&) {
            if (cbv) cbv->Resize();
        });
        form->On("Unload", [this](EventArgs&) { cbv.reset(); });
        host.Show(*form);
    }

    Place At() const {
        return {form->Number("Left"), form->Number("Top"), form->Number("Width"),
                form->Number("Height")};
    }
    void MoveTo(const Place& p) { form->Call("Move", {p.left, p.top, p.width, p.height}); }
    void Close() { host.Unload(*form); }

    QtDesktop desktop{kApp};
    Host host{desktop};
    Form* form = host.AddForm("Form1");
    Control* box = nullptr;
    std::unique_ptr<CBelvo> cbv = std::make_unique<CBelvo>(host);
};

class FormMemoryStoreTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        ASSERT_TRUE(scratch_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }

    QString StoreFile() const { return config_.filePath(QStringLiteral("Belvo/Form Memory.ini")); }

    void WriteStore(const std::string& bytes) {
        ASSERT_TRUE(QDir(config_.path()).mkpath(QStringLiteral("Belvo")));
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    QByteArray StoreBytes() const {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    struct OnDisk {
        QSettings::Status status;
        Entries entries;
    };
    // One section as the file holds it now. Read from a copy under a name never opened before:
    // QSettings answers a file it has already read from a cache of its own.
    OnDisk Stored(const std::string& section) {
        const QString copy = scratch_.filePath(QString::number(++copies_) + QStringLiteral(".ini"));
        if (!QFile::copy(StoreFile(), copy)) return {QSettings::AccessError, {}};
        QSettings settings(copy, QSettings::IniFormat);
        settings.beginGroup(QString::fromStdString(section));
        OnDisk disk{settings.status(), {}};
        for (const QString& key : settings.childKeys())
            disk.entries[key.toStdString()] = settings.value(key).toString().toStdString();
        return disk;
    }

    // Every key of the file, as "section/key".
    std::vector<std::string> AllKeys() {
        const QString copy = scratch_.filePath(QString::number(++copies_) + QStringLiteral(".ini"));
        std::vector<std::string> keys;
        if (!QFile::copy(StoreFile(), copy)) return keys;
        for (const QString& key : QSettings(copy, QSettings::IniFormat).allKeys())
            keys.push_back(key.toStdString());
        return keys;
    }

protected:
    QTemporaryDir config_;
    QTemporaryDir scratch_;
    int copies_ = 0;
};

TEST_F(FormMemoryStoreTest, TheSecondRunOpensWhereTheFirstClosed) {
    {
        ProgramRun first;
        EXPECT_FALSE(first.cbv->State().mbSettingsFound);
        // No file yet: the default placement applies.
        first.cbv->RatioMove(modBelvo::gnMIDDLE, modBelvo::gnBOTTOM, modBelvo::gnORIG,
                             modBelvo::gnORIG);
        const double pw = std::nearbyint(first.desktop.Screen().width);
        const double ph = std::nearbyint(first.desktop.Screen().height);
        EXPECT_EQ(first.At(), (Place{std::trunc((pw - kDesigned.width) / 2), ph - kDesigned.height,
                                     kDesigned.width, kDesigned.height}));
        first.MoveTo(kClosed);
        first.Close();
    }
    ProgramRun second;
    EXPECT_TRUE(second.cbv->State().mbSettingsFound);
    EXPECT_EQ(second.At(), kClosed);
    second.cbv->RatioMove(modBelvo::gnMIDDLE, modBelvo::gnBOTTOM, modBelvo::gnORIG,
                          modBelvo::gnORIG);
    EXPECT_EQ(second.At(), kClosed);
}

TEST_F(FormMemoryStoreTest, AFormClosedMaximizedKeepsItsLastNormalPlacement) {
    {
        ProgramRun first;
        first.MoveTo(kClosed);
        first.Close();
    }
    {
        ProgramRun second;
        second.cbv->MaxFontSize(second.form, 9);
        second.MoveTo(kMovedLater);
        second.form->Set("WindowState", 2.0);
        second.Close();
    }
    const OnDisk disk = Stored("BelvoForm1");
    EXPECT_EQ(disk.status, QSettings::NoError);
    EXPECT_EQ(disk.entries, PlacementEntries(kClosed, "9"));
}

TEST_F(FormMemoryStoreTest, AGrayedMemoryBoxStoresOnlyRememberAndComesBackChecked) {
    {
        ProgramRun first(true);
        first.MoveTo(kClosed);
        first.box->Set("Value", 2.0);
        first.Close();
    }
    EXPECT_EQ(Stored("BelvoForm1").entries, (Entries{{"Remember", "2"}}));
    ProgramRun second(true);
    EXPECT_TRUE(second.cbv->RememberForm());
    EXPECT_EQ(second.box->Number("Value"), 1);
}

// ---- Damaged store files -----------------------------------------------------------------------

// Bytes of every value, NUL among them, as a disk error or a stray write leaves them.
std::string Garbage(std::size_t size) {
    std::mt19937 bytes(20240607);
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(i % 61 == 0 ? '\0' : static_cast<char>(bytes() & 0xFF));
    return text;
}

struct DamagedStore {
    const char* name;
    std::string bytes;
    Place opens;
    std::int16_t maxFontSize;
};

void PrintTo(const DamagedStore& row, std::ostream* out) { *out << row.name; }

class DamagedStoreTest : public FormMemoryStoreTest,
                         public ::testing::WithParamInterface<DamagedStore> {};

// The next close must also leave a store the run after it can read: a file that QSettings
// reports as malformed is still one that can be written. The form's entries end in its own
// section, and in no other.
void ExpectOpensByTheRulesAndRepairs(FormMemoryStoreTest& test, const DamagedStore& row) {
    test.WriteStore(row.bytes);
    {
        ProgramRun run;
        EXPECT_EQ(run.At(), row.opens);
        EXPECT_NE(run.form->Number("Visible"), 0);
        EXPECT_EQ(run.cbv->State().mnMaxFontSize, row.maxFontSize);
        EXPECT_TRUE(run.cbv->RememberForm());
        run.MoveTo(kMovedLater);
        run.Close();
    }
    const FormMemoryStoreTest::OnDisk disk = test.Stored("BelvoForm1");
    EXPECT_EQ(disk.status, QSettings::NoError);
    EXPECT_THAT(disk.entries,
                IsSupersetOf(PlacementEntries(kMovedLater, std::to_string(row.maxFontSize))));
    const Entries placement = PlacementEntries(kMovedLater, "");
    for (const std::string& key : test.AllKeys())
        if (placement.contains(key.substr(key.rfind('/') + 1))) {
            EXPECT_TRUE(key.starts_with("BelvoForm1/")) << "an entry outside its section: " << key;
        }
}

TEST_P(DamagedStoreTest, TheFormOpensByTheRulesAndItsCloseRepairsTheStore) {
    ExpectOpensByTheRulesAndRepairs(*this, GetParam());
}

const std::string kWhole =
    "[BelvoForm1]\nLeft=1000\nTop=800\nWidth=6000\nHeight=4000\nRemember=1\nMaxFontSize=7\n";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        // Too small a height is raised to the original one by the first pass.
        DamagedStore{"CutInsideANumber",
                     kWhole.substr(0, kWhole.find("Height=40") + 9),
                     {1000, 800, 6000, 3405},
                     1},
        DamagedStore{
            "CutInsideAKey", kWhole.substr(0, kWhole.find("Top") + 2), {1000, 200, 5120, 3405}, 1},
        DamagedStore{"CutInsideTheSectionName", kWhole.substr(0, 8), kDesigned, 1},
        DamagedStore{"Empty", "", kDesigned, 1},
        DamagedStore{"BinaryGarbage", Garbage(4096), kDesigned, 1},
        DamagedStore{"GarbageAfterTheEntries",
                     "[BelvoForm1]\nLeft=1000\nMaxFontSize=7\n" + Garbage(4096),
                     {1000, 200, 5120, 3405},
                     7},
        // Read only when the close writes the file, long after the form's own entries.
        DamagedStore{"AMalformedLineElsewhere",
                     "[BelvoOther]\nno equals sign\n[BelvoForm1]\nLeft=1000\nMaxFontSize=7\n",
                     {1000, 200, 5120, 3405},
                     7},
        DamagedStore{"NulInsideAValue",
                     "[BelvoForm1]\nLeft=1000\0\xff\xfe\nTop=800\nMaxFontSize=7\n"s,
                     {1000, 800, 5120, 3405},
                     7},
        // Places and sizes are 32-bit, font sizes 16-bit.
        DamagedStore{"BeyondSixteenBits",
                     "[BelvoForm1]\nLeft=99999\nTop=-40000\nWidth=40000\n"
                     "Height=123456789012345678901234567890\nMaxFontSize=70000\n",
                     {99999, -40000, 40000, 3405},
                     0},
        DamagedStore{"BeyondThirtyTwoBits",
                     "[BelvoForm1]\nLeft=9999999999\nTop=-4e9\nWidth=1e10\nMaxFontSize=70000\n",
                     {0, 0, 5120, 3405},
                     0},
        DamagedStore{"NegativeSizes", "[BelvoForm1]\nWidth=-500\nHeight=-1\nMaxFontSize=1\n",
                     kDesigned, 1},
        DamagedStore{"EmptyValues",
                     "[BelvoForm1]\nLeft=\nTop= \nWidth=\nHeight=\nRemember=\nMaxFontSize=\n",
                     kDesigned, 1},
        DamagedStore{"LeadingNulBytes", std::string(64, '\0') + kWhole, kClosed, 7},
        DamagedStore{"NulBytesBeforeEachLine",
                     "\0[BelvoForm1]\n\0Left=1000\n\0\0MaxFontSize=7\n"s,
                     {1000, 200, 5120, 3405},
                     7},
        DamagedStore{"OtherLineEndsAndQuotes",
                     "[BelvoForm1]\r\nLeft=\"1000\"\r\nTop=800\r\nMaxFontSize=7\r\n",
                     {1000, 800, 5120, 3405},
                     7}),
    [](const ::testing::TestParamInfo<DamagedStore>& info) { return info.param.name; });

TEST_F(FormMemoryStoreTest, AHundredMegabyteLineStillOpensTheFormWithItsEntries) {
    const std::string line(std::size_t{100} << 20, 'x');
    ExpectOpensByTheRulesAndRepairs(
        *this, {"",
                "[BelvoForm1]\nLeft=1000\n" + line + "\nTop=800\nMaxFontSize=7\n",
                {1000, 800, 5120, 3405},
                7});
}

// ---- A store that cannot be written ------------------------------------------------------------

struct Unwritable {
    const char* name;
    // Makes the store in `config` unwritable; what it returns undoes that.
    std::function<std::function<void()>(const QString& config)> spoil;
};

void PrintTo(const Unwritable& row, std::ostream* out) { *out << row.name; }

class UnwritableStoreTest : public FormMemoryStoreTest,
                            public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableStoreTest, TheProgramClosesNormallyAndTheEarlierStoreStays) {
    {
        ProgramRun first;
        first.MoveTo(kClosed);
        first.Close();
    }
    const QByteArray before = StoreBytes();
    ASSERT_FALSE(before.isEmpty());

    {
        struct Undo {
            std::function<void()> action;
            ~Undo() { action(); }
        } undo{GetParam().spoil(config_.path())};
        if (testing::CapturedStderr quiet;
            QtDesktop(kApp).SaveSetting(kApp, "Probe", "Probe", "written").ok())
            GTEST_SKIP() << "this user can still write the store";
        ProgramRun spoiled;
        spoiled.MoveTo(kMovedLater);
        testing::CapturedStderr err;
        spoiled.Close();
        const std::vector<std::string> lines = err.Lines();
        EXPECT_TRUE(spoiled.host.Forms().empty());
        // Once for the whole close, naming the file.
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_THAT(lines[0], HasSubstr(kApp + ": the settings could not be saved to "s +
                                        SettingsStore::FileOf(kApp) + ": "));
    }

    EXPECT_EQ(StoreBytes(), before);
    ProgramRun after;
    EXPECT_EQ(after.At(), kClosed);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnwritableStoreTest,
    ::testing::Values(
        // A folder inside a plain file cannot be made, whoever runs the test.
        Unwritable{"FolderBelowAPlainFile",
                   [](const QString& config) -> std::function<void()> {
                       QFile blocker(QDir(config).filePath(QStringLiteral("file")));
                       blocker.open(QIODevice::WriteOnly);
                       qputenv("XDG_CONFIG_HOME",
                               QFile::encodeName(blocker.fileName() + QStringLiteral("/config")));
                       return [config] { qputenv("XDG_CONFIG_HOME", QFile::encodeName(config)); };
                   }},
        Unwritable{"ReadOnlyFolder",
                   [](const QString& config) -> std::function<void()> {
                       const QString folder = QDir(config).filePath(QStringLiteral("Belvo"));
                       const QFileDevice::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
                       QFile::setPermissions(folder, readOnly);
                       return [folder, readOnly] {
                           QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
                       };
                   }},
        Unwritable{"ReadOnlyFile",
                   [](const QString& config) -> std::function<void()> {
                       const QString file = QDir(config).filePath(QStringLiteral("Belvo/") + kApp +
                                                                  QStringLiteral(".ini"));
                       const QFileDevice::Permissions readOnly = QFile::ReadOwner;
                       QFile::setPermissions(file, readOnly);
                       return [file, readOnly] {
                           QFile::setPermissions(file, readOnly | QFile::WriteOwner);
                       };
                   }},
        // A full disk, which even root cannot write past: every write beyond a few bytes fails.
        Unwritable{"FullDisk",
                   [](const QString&) -> std::function<void()> {
                       rlimit limit{};
                       getrlimit(RLIMIT_FSIZE, &limit);
                       const rlimit before = limit;
                       limit.rlim_cur = 16;
                       auto* const handler = std::signal(SIGXFSZ, SIG_IGN);
                       setrlimit(RLIMIT_FSIZE, &limit);
                       return [before, handler] {
                           setrlimit(RLIMIT_FSIZE, &before);
                           std::signal(SIGXFSZ, handler);
                       };
                   }}),
    [](const ::testing::TestParamInfo<Unwritable>& info) { return info.param.name; });

// ---- Interrupted writes ------------------------------------------------------------------------

constexpr std::size_t kLargeValue = std::size_t{1} << 20;

// Stores ever new large values until killed; after the first has reached the file it says so
// through `ready`. Runs in a forked child, which must never return into the test.
[[noreturn]] void WriteUntilKilled(int ready) {
    QtDesktop desktop(kApp);
    for (char letter = 'a';; letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1)) {
        if (!desktop.SaveSetting(kApp, "BelvoPadding", "Text", std::string(kLargeValue, letter))
                 .ok())
            _exit(1);
        if (ready >= 0) {
            if (write(ready, "!", 1) != 1) _exit(1);
            close(ready);
            ready = -1;
        }
    }
}

// Every save writes the whole file into a temporary file in the same folder that is renamed over
// the old one: a writer killed at any moment leaves the old file or the new one, never a mixture.
TEST_F(FormMemoryStoreTest, AWriterKilledMidWriteLeavesAWholeStore) {
    {
        ProgramRun first;
        first.MoveTo(kClosed);
        first.Close();
    }
    for (int trial = 0; trial < 5; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            close(ready[0]);
            WriteUntilKilled(ready[1]);
        }
        close(ready[1]);
        char byte = 0;
        const ssize_t got = read(ready[0], &byte, 1);
        close(ready[0]);
        // The kill lands at a different point of a write on each trial; when exactly is luck.
        if (got == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1 + 9 * trial));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_EQ(got, 1) << "the writer could not store its first value";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << status;

        OnDisk disk = Stored("BelvoPadding");
        ASSERT_EQ(disk.status, QSettings::NoError) << "trial " << trial;
        const std::string& value = disk.entries["Text"];
        ASSERT_EQ(value.size(), kLargeValue) << "trial " << trial;
        EXPECT_EQ(value.find_first_not_of(value.front()), std::string::npos) << "trial " << trial;
        EXPECT_EQ(Stored("BelvoForm1").entries, PlacementEntries(kClosed, "1"))
            << "trial " << trial;
    }
    // The killed writer's lock on the file must not keep the next run from storing.
    {
        ProgramRun second;
        EXPECT_EQ(second.At(), kClosed);
        second.MoveTo(kMovedLater);
        second.Close();
    }
    EXPECT_EQ(Stored("BelvoForm1").entries, PlacementEntries(kMovedLater, "1"));
}

// A program that opens Form1 and closes it at `places`, by turns, `closes` times or until it is
// killed; after its first close it says so through `ready`. Runs in a forked child.
[[noreturn]] void CloseByTurns(std::vector<Place> places, int closes, int ready) {
    for (int close = 0; closes < 0 || close < closes; ++close) {
        ProgramRun run;
        run.MoveTo(places[static_cast<std::size_t>(close) % places.size()]);
        run.Close();
        if (ready >= 0) {
            if (write(ready, "!", 1) != 1) _exit(1);
            ::close(ready);
            ready = -1;
        }
    }
    _exit(0);
}

// Forks a child that runs `program` and tells when it is ready.
pid_t Start(const std::function<void(int ready)>& program, int& ready) {
    int pipe_[2];
    if (pipe(pipe_) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_[0]);
        program(pipe_[1]);
        _exit(1);
    }
    close(pipe_[1]);
    ready = pipe_[0];
    return child;
}

TEST_F(FormMemoryStoreTest, AProgramKilledWhileClosingLeavesOneWholePlacement) {
    std::mt19937 moments(20261218);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    for (int trial = 0; trial < 40; ++trial) {
        int ready = -1;
        const pid_t program = Start(
            [](int signal) {
                CloseByTurns({kClosed, kMovedLater}, -1, signal);
            },
            ready);
        ASSERT_NE(program, -1);
        char byte = 0;
        const ssize_t got = read(ready, &byte, 1);
        close(ready);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(moments)));
        kill(program, SIGKILL);
        ASSERT_EQ(waitpid(program, nullptr, 0), program);
        ASSERT_EQ(got, 1) << "the program could not close once";
        EXPECT_THAT(
            Stored("BelvoForm1").entries,
            ::testing::AnyOf(PlacementEntries(kClosed, "1"), PlacementEntries(kMovedLater, "1")))
            << "trial " << trial;
    }
}

TEST_F(FormMemoryStoreTest, TwoProgramsClosingAtOnceLeaveOneWholePlacement) {
    constexpr Place kFirst{500, 400, 5500, 3500};
    {
        ProgramRun first;
        first.MoveTo(kFirst);
        first.Close();
    }
    const std::vector<Place> places = {kClosed, kMovedLater};
    std::vector<pid_t> programs;
    for (const Place& place : places) {
        int ready = -1;
        programs.push_back(Start([place](int) { CloseByTurns({place}, 30, -1); }, ready));
        ASSERT_NE(programs.back(), -1);
        close(ready);
    }
    const auto whole =
        ::testing::AnyOf(PlacementEntries(kFirst, "1"), PlacementEntries(kClosed, "1"),
                         PlacementEntries(kMovedLater, "1"));
    // What any third program would read while the two close, and after.
    int running = static_cast<int>(programs.size());
    while (running > 0) {
        EXPECT_THAT(Stored("BelvoForm1").entries, whole);
        int status = 0;
        for (pid_t& program : programs)
            if (program > 0 && waitpid(program, &status, WNOHANG) == program) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
                program = 0;
                --running;
            }
    }
    EXPECT_THAT(Stored("BelvoForm1").entries, ::testing::AnyOf(PlacementEntries(kClosed, "1"),
                                                               PlacementEntries(kMovedLater, "1")));
}

}  // namespace
}  // namespace belvo
