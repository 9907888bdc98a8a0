// The settings store as a file in the user's configuration folder, under attack: links, pipes,
// folders and locks in its way, and the files QSettings wrote in earlier runs.

#include "host/qt/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/qt/CapturedStderr.h"
#include "tests/qt/QtEnvironment.h"

namespace belvo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::HasSubstr;

constexpr const char* kApp = "Belvo Wizard";

// The stream is a temporary and is closed at the end of its statement, so a read-only mode set
// afterwards does not get in the way of the writing. Setting the mode explicitly also makes it
// independent of the umask.
void WriteFile(const std::string& path, const std::string& text, fs::perms mode) {
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, mode);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        // The store's folder is made in advance, so that a test can put something at the store's
        // path before any store has run. The second folder holds the targets of links.
        fs::create_directories(Root() + "/Belvo");
        fs::create_directories(Root() + "/elsewhere");
    }

    std::string Root() const { return config_.path().toStdString(); }
    // Asked anew on each call, so that it follows the configuration folder SetUp has just set.
    std::string StoreFile() const { return SettingsStore::FileOf(kApp); }

    // Every file below the configuration folder: its kind, permissions, link target, content.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root())) {
            // The status of the entry itself, not of what it points to, so a link that was
            // replaced by a file shows up as a change. A link's target under "elsewhere" is listed
            // as an entry of its own.
            const fs::file_status status = entry.symlink_status();
            std::string& what = tree[entry.path().string()];
            what = std::to_string(static_cast<int>(status.type())) + " " +
                   std::to_string(static_cast<int>(status.permissions()));
            if (fs::is_symlink(status)) what += " -> " + fs::read_symlink(entry.path()).string();
            // Only regular files are opened: reading a pipe that nobody writes to would block.
            if (fs::is_regular_file(status)) what += " " + ReadFile(entry.path().string());
        }
        return tree;
    }

    QTemporaryDir config_;
};

// ---- What is not the user's own regular file is never replaced -------------------------------

struct Obstacle {
    const char* name;
    // Puts something in the way of the store at `store`; `elsewhere` is a folder beside it.
    std::function<void(const std::string& store, const std::string& elsewhere)> place;
    // "old" where the file can be read although it may not be replaced, "fallback" where there is
    // nothing to read. It is checked before and after the save, so a refused value must not stay
    // in memory either.
    const char* reads;  // what the store reads there
    const char* why;    // part of the message
};

void PrintTo(const Obstacle& row, std::ostream* out) { *out << row.name; }

constexpr auto kOwnerRead = fs::perms::owner_read | fs::perms::group_read;
constexpr auto kOwnerWrite = kOwnerRead | fs::perms::owner_write;
// What the obstacles that are real files contain, hence the "old" expected where reading gets
// through.
const std::string kOld = "[S]\nK=old\n";

class ObstacleTest : public SettingsStoreTest, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(ObstacleTest, TheSaveFailsSaysWhyOnceAndChangesNothing) {
    const Obstacle& row = GetParam();
    row.place(StoreFile(), Root() + "/elsewhere");
    // GTEST_SKIP inside `place` returns only from that function, so the test has to ask and leave
    // by itself.
    if (IsSkipped()) return;
    // Taken before the store is made, so a temporary file or a lock left behind by a failed save
    // counts as a change, just as altered content or permissions do.
    const auto before = Tree();
    SettingsStore store(kApp);
    EXPECT_EQ(store.Get(kApp, "S", "K", "fallback"), row.reads);

    // Capturing starts after the first lookup, so the one line expected below is the save's own.
    testing::CapturedStderr err;
    const Status saved = store.Save(kApp, "S", "K", "new");
    const std::vector<std::string> lines = err.Lines();

    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(Tree(), before);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // The message has to name the store's own path, even where that is a link and the trouble lies
    // with its target.
    EXPECT_THAT(lines[0], HasSubstr(StoreFile()));
    EXPECT_THAT(lines[0], HasSubstr(row.why));
    EXPECT_EQ(store.Get(kApp, "S", "K", "fallback"), row.reads);
}

INSTANTIATE_TEST_SUITE_P(
    InItsPlace, ObstacleTest,
    ::testing::Values(
        Obstacle{"LinkToAReadOnlyFile",
                 [](const std::string& store, const std::string& elsewhere) {
                     // The folders stay writable, so the system itself would let the file be
                     // replaced by renaming another over it. The refusal has to come from looking
                     // at the permissions of the link's target.
                     WriteFile(elsewhere + "/read-only.ini", kOld, kOwnerRead);
                     fs::create_symlink(elsewhere + "/read-only.ini", store);
                 },
                 "old", "read-only"},
        Obstacle{"LinkToAPipe",
                 [](const std::string& store, const std::string& elsewhere) {
                     // An ordinary open of a pipe waits until someone opens the other end, so a
                     // store that tried it would hang here instead of failing.
                     mkfifo((elsewhere + "/pipe").c_str(), 0600);
                     fs::create_symlink(elsewhere + "/pipe", store);
                 },
                 "fallback", "not a regular file"},
        Obstacle{"LinkToADevice",
                 [](const std::string& store, const std::string&) {
                     // Reading this device succeeds and gives nothing, just like an empty file, so
                     // only the kind of file tells the two apart.
                     fs::create_symlink("/dev/null", store);
                 },
                 "fallback", "not a regular file"},
        Obstacle{"LinkToAFolder",
                 [](const std::string& store, const std::string& elsewhere) {
                     fs::create_symlink(elsewhere, store);
                 },
                 "fallback", "not a regular file"},
        Obstacle{"LinkToNothing",
                 [](const std::string& store, const std::string& elsewhere) {
                     // The save must not create the missing target either; it would appear in the
                     // tree as a new entry.
                     fs::create_symlink(elsewhere + "/missing.ini", store);
                 },
                 "fallback", "link to nothing"},
        Obstacle{"APipe",
                 [](const std::string& store, const std::string&) { mkfifo(store.c_str(), 0600); },
                 "fallback", "not a regular file"},
        Obstacle{"AFolder",
                 [](const std::string& store, const std::string&) { fs::create_directory(store); },
                 "fallback", "not a regular file"},
        Obstacle{"AReadOnlyFile",
                 [](const std::string& store, const std::string&) {
                     // As with the link above, the folder would allow a replacement and only the
                     // mode of the file speaks against it.
                     WriteFile(store, kOld, kOwnerRead);
                 },
                 "old", "read-only"},
        // Left by the program run as another user, say with sudo: not this user's to replace.
        Obstacle{"AFileOfAnotherUser",
                 [](const std::string& store, const std::string&) {
                     // Others may write to the file, which leaves its owner as the only reason to
                     // refuse.
                     WriteFile(store, kOld, kOwnerWrite | fs::perms::others_write);
                     // A group of -1 leaves the group unchanged. Without root's rights chown
                     // fails, and the case is skipped.
                     if (chown(store.c_str(), geteuid() + 1, static_cast<gid_t>(-1)) != 0)
                         GTEST_SKIP() << "only root can give a file to another user";
                 },
                 "old", "belongs to another user"},
        Obstacle{"AFolderNamedLikeItsLock",
                 [](const std::string& store, const std::string&) {
                     // The settings file itself is in order here. Reading does without the lock
                     // and still gives "old", while saving needs it and must fail.
                     WriteFile(store, kOld, kOwnerWrite);
                     fs::create_directory(store + ".lock");
                 },
                 "old", "lock"},
        Obstacle{"APipeNamedLikeItsLock",
                 [](const std::string& store, const std::string&) {
                     WriteFile(store, kOld, kOwnerWrite);
                     // Opening a pipe only for writing waits for a reader, so this case also shows
                     // that the save fails rather than hangs on its lock.
                     mkfifo((store + ".lock").c_str(), 0600);
                 },
                 "old", "lock"}),
    [](const ::testing::TestParamInfo<Obstacle>& info) { return info.param.name; });

TEST_F(SettingsStoreTest, TheUsersOwnFileIsReplacedKeepingItsPermissionsAndItsLink) {
    const std::string target = Root() + "/elsewhere/own.ini";
    // Mode 0740 is one a newly created file would not get by default, so a replacement that did
    // not copy the permissions would be noticed. The [T] section shows that a save keeps entries
    // it was not asked to change.
    WriteFile(target, kOld + "[T]\nKept=yes\n", fs::perms::owner_all | fs::perms::group_read);
    fs::create_symlink(target, StoreFile());
    WriteFile(SettingsStore::FileOf("Other"), kOld, kOwnerRead | fs::perms::owner_write);

    SettingsStore store(kApp);
    ASSERT_TRUE(store.Save(kApp, "S", "K", "new").ok());
    // One store serves several applications, each with a file of its own.
    ASSERT_TRUE(store.Save("Other", "S", "K", "new").ok());

    EXPECT_TRUE(fs::is_symlink(StoreFile()));
    EXPECT_EQ(fs::read_symlink(StoreFile()), target);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_all | fs::perms::group_read);
    EXPECT_EQ(fs::status(SettingsStore::FileOf("Other")).permissions(),
              kOwnerRead | fs::perms::owner_write);
    // A new store has nothing in memory, so these values come from the files.
    SettingsStore later(kApp);
    EXPECT_EQ(later.Get(kApp, "S", "K", "fallback"), "new");
    EXPECT_EQ(later.Get(kApp, "T", "Kept", "fallback"), "yes");
    EXPECT_EQ(later.Get("Other", "S", "K", "fallback"), "new");
}

// ---- The lock ----------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, ALockAnotherProgramHoldsFailsTheSaveInsteadOfWaiting) {
    WriteFile(StoreFile(), kOld, kOwnerWrite);
    // The child writes a byte once it holds the lock, and the parent waits for it. Without this
    // the save could run before the lock is taken.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // A separate process stands in for the other program. The child either sleeps until it is
    // killed or leaves by _exit, so it never returns into gtest or runs the parent's cleanup.
    const pid_t holder = fork();
    ASSERT_NE(holder, -1);
    if (holder == 0) {
        const int lock = open((StoreFile() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
        if (lock < 0 || flock(lock, LOCK_EX) != 0 || write(ready[1], "!", 1) != 1) _exit(1);
        for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);

    SettingsStore store(kApp);
    testing::CapturedStderr err;
    const Status saved = store.Save(kApp, "S", "K", "new");
    const std::vector<std::string> lines = err.Lines();
    // The child is ended before anything is checked, so a failed ASSERT cannot leave it behind.
    // Once waitpid returns, its descriptors are closed and the lock is released.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    EXPECT_FALSE(saved.ok());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("another program holds its lock"));
    EXPECT_EQ(ReadFile(StoreFile()), kOld);
    // Gone with its holder: the next save takes it.
    EXPECT_TRUE(store.Save(kApp, "S", "K", "new").ok());
    EXPECT_EQ(store.Get(kApp, "S", "K", "fallback"), "new");
}

// ---- Batches -----------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, ABatchIsReadAtOnceAndWrittenAtItsOutermostEnd) {
    SettingsStore store(kApp);
    store.BeginBatch();
    ASSERT_TRUE(store.Save(kApp, "S", "A", "1").ok());
    // Batches nest: the depth goes 1, 2, back to 1 at the first EndBatch and to 0 at the second,
    // and only the last step writes the file.
    store.BeginBatch();
    ASSERT_TRUE(store.Save(kApp, "S", "B", "2").ok());
    // A refused save does not spoil the batch: both ends still succeed, and the file holds just A
    // and B.
    EXPECT_FALSE(store.Save(kApp, "S", "", "no key").ok());
    EXPECT_TRUE(store.EndBatch().ok());
    // Values not yet written are already visible to lookups in the same store.
    EXPECT_EQ(store.Get(kApp, "S", "B", "fallback"), "2");
    EXPECT_FALSE(fs::exists(StoreFile()));
    EXPECT_TRUE(store.EndBatch().ok());
    EXPECT_EQ(ReadFile(StoreFile()), "[S]\nA=1\nB=2\n");
}

// ---- Where the store lives ---------------------------------------------------------------------

TEST_F(SettingsStoreTest, ARelativeOrEmptyConfigHomeIsIgnored) {
    // The fallback lies below HOME, so HOME is moved into the temporary folder as well; otherwise
    // the test would write to the user's own settings.
    const QString home = config_.filePath(QStringLiteral("home"));
    const QByteArray homeBefore = qgetenv("HOME");
    const QString cwdBefore = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home));
    // A relative path that was not ignored would now resolve below Root(), where the check after
    // the loop looks for it.
    ASSERT_TRUE(QDir::setCurrent(config_.path()));
    for (const char* configHome : {"relative/config", ""}) {
        SCOPED_TRACE(configHome);
        qputenv("XDG_CONFIG_HOME", configHome);
        EXPECT_EQ(SettingsStore::FileOf(kApp),
                  home.toStdString() + "/.config/Belvo/Belvo Wizard.ini");
        // Each pass saves a different value, so the second cannot succeed on what the first one
        // left. A new store for each call makes the value travel through the file.
        EXPECT_TRUE(SettingsStore(kApp).Save(kApp, "S", "K", configHome).ok());
        EXPECT_EQ(SettingsStore(kApp).Get(kApp, "S", "K", "fallback"), configHome);
    }
    EXPECT_FALSE(fs::exists(Root() + "/relative"));
    // The current folder and HOME belong to the whole process, and later tests would otherwise
    // inherit them. Nothing after the change of folder can leave the test early.
    QDir::setCurrent(cwdBefore);
    qputenv("HOME", homeBefore);
}

// ---- Files of earlier runs ---------------------------------------------------------------------

struct Entry {
    // Strings with a length rather than C strings, because one value contains a NUL. Its literal,
    // and the one with \x01, are split in two so that the digits that follow are not read as part
    // of the escape.
    std::string section, key, value;
};

// Names and values QSettings escapes or quotes, each of its kinds at least once.
const Entry kEntries[] = {
    {"Belvo wizBelvo", "Left", "1234"},
    {"a/b", "c%2Fd\\e", "slashes, backslashes and escapes in the names"},
    {"General", "Top", "the group QSettings uses for keys outside any group"},
    {"", "Top", "no section"},
    {"Gr\u00fc\u00dfe \u20ac [x]=", "K\u00e9y", "names beyond ASCII and brackets"},
    {"Values", "Empty", ""},
    {"Values", "Separators", "1, 2; 3=4"},
    {"Values", "Padded", "  both ends  "},
    {"Values", "At", "@Variant(0)"},
    {"Values", "Nul",
     "a\0"
     "12b"s},
    {"Values", "Controls",
     "a\x01"
     "1b\x7f"
     "c\tq\"b\\s\r\nx\a\b\f\v"},
    {"Values", "Unicode", "Gr\u00fc\u00dfe \u20ac"},
};

// The name QSettings was given for an entry, as the store names it.
QString QSettingsName(const Entry& entry) {
    // The percent sign has to go first, or it would escape the escapes made for the other two.
    // "a/b" becomes "a%2Fb", and the name "c%2Fd\e" becomes "c%252Fd%5Ce", so the two kinds of %2F
    // stay distinct.
    auto escaped = [](const std::string& name) {
        return QString::fromStdString(name)
            .replace(QChar('%'), QStringLiteral("%25"))
            .replace(QChar('/'), QStringLiteral("%2F"))
            .replace(QChar('\\'), QStringLiteral("%5C"));
    };
    // The slash added here is the only unescaped one, so QSettings takes it as the border between
    // group and key.
    return escaped(entry.section) + QChar('/') + escaped(entry.key);
}

TEST_F(SettingsStoreTest, FilesOfQSettingsAndOfTheStoreReadEachOther) {
    const QString file = QString::fromStdString(StoreFile());
    {
        QSettings earlier(file, QSettings::IniFormat);
        for (const Entry& entry : kEntries)
            earlier.setValue(QSettingsName(entry), QString::fromStdString(entry.value));
        // Puts the entries on disk, and a status without error shows that the file the store is
        // about to read was really written by QSettings.
        earlier.sync();
        ASSERT_EQ(earlier.status(), QSettings::NoError);
    }
    SettingsStore store(kApp);
    for (const Entry& entry : kEntries)
        EXPECT_EQ(store.Get(kApp, entry.section, entry.key, "absent"), entry.value)
            << entry.section << " / " << entry.key;
    // A save rewrites the file; QSettings still reads every entry, old and new. Read from a copy
    // under a name never opened before, since QSettings caches the files it has read.
    ASSERT_TRUE(store.Save(kApp, "New", "Key", "new, value").ok());
    const QString copy = config_.filePath(QStringLiteral("copy.ini"));
    ASSERT_TRUE(QFile::copy(file, copy));
    QSettings later(copy, QSettings::IniFormat);
    for (const Entry& entry : kEntries)
        EXPECT_EQ(later.value(QSettingsName(entry)).toString().toStdString(), entry.value)
            << entry.section << " / " << entry.key;
    // QSettings reads an unquoted comma as a list, whose toString() would be empty, so the store
    // must have quoted this value.
    EXPECT_EQ(later.value(QStringLiteral("New/Key")).toString(), QStringLiteral("new, value"));
    // QSettings reports text it cannot parse through its status, so this covers the file as a
    // whole and not just the entries looked up.
    EXPECT_EQ(later.status(), QSettings::NoError);
}

}  // namespace
}  // namespace belvo
