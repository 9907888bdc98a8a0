#include "host/qt/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace belvo {
namespace {

using namespace std::chrono_literals;

// Long enough for any save of another program to end, short enough that a close never hangs.
constexpr auto kLockWait = 1500ms;
constexpr auto kLockRetry = 10ms;

// A '/' in a file name is a folder, and QSettings read '/' and '\' in a key as group separators.
// Escaping them, and '%' itself so that a name holding "%2F" stays apart from one holding '/',
// keeps every name whole.
std::string Escaped(const std::string& name) {
    std::string out;
    for (const char c : name) {
        if (c == '%')
            out += "%25";
        else if (c == '/')
            out += "%2F";
        else if (c == '\\')
            out += "%5C";
        else
            out += c;
    }
    return out;
}

std::string Because(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The XDG rules: a relative XDG_CONFIG_HOME is invalid and ignored, as is an empty one.
std::string ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* user = getpwuid(geteuid());
        home = user != nullptr ? user->pw_dir : "";
    }
    return std::string(home) + "/.config";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Closes on every way out.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

enum class Read { Absent, Whole, Refused };

// The bytes of a regular file. Anything else is never opened: opening a pipe waits for a writer,
// and opening a device may act on it.
Read ReadRegular(const std::string& path, std::string& bytes, struct stat& info, std::string& why) {
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return Read::Absent;
        why = Because("cannot be examined");
        return Read::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
        return Read::Refused;
    }
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (file.fd < 0 || fstat(file.fd, &opened) != 0) {
        why = Because("cannot be read");
        return Read::Refused;
    }
    if (!S_ISREG(opened.st_mode)) {
        why = "it is not a regular file";
        return Read::Refused;
    }
    info = opened;
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = read(file.fd, chunk, sizeof chunk);
        if (got == 0) return Read::Whole;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = Because("cannot be read");
            return Read::Refused;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

// Makes every missing folder of `path`'s own folder, private to the user as the XDG rules ask.
std::string MakeFolders(const std::string& path) {
    const std::string folder = FolderOf(path);
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            return Because(("its folder " + prefix + " cannot be made").c_str());
        if (slash == std::string::npos) return {};
    }
}

// The file a save replaces: the store itself, or the regular file a link in its place points to.
// Empty, with `why` set, when the store must not be written.
std::string Target(const std::string& file, std::string& why) {
    struct stat info {};
    std::string target = file;
    if (lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> real(realpath(file.c_str(), nullptr),
                                                               &std::free);
        if (real == nullptr) {
            why = errno == ENOENT ? "it is a link to nothing" : Because("its link cannot be read");
            return {};
        }
        target = real.get();
    }
    if (stat(target.c_str(), &info) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            why = Because("cannot be examined");
            return {};
        }
        why = MakeFolders(target);
        return why.empty() ? target : std::string();
    }
    const std::string what = target == file ? "it" : "its link points to " + target + ", which";
    if (!S_ISREG(info.st_mode))
        why = what + " is not a regular file";
    else if (info.st_uid != geteuid())
        why = what + " belongs to another user";
    else if ((info.st_mode & S_IWUSR) == 0)
        why = what + " is read-only";
    return why.empty() ? target : std::string();
}

// An advisory lock on <target>.lock, held while the object lives. The lock file is removed on
// release; a program that took the lock on a file removed meanwhile tries again on the new one.
class StoreLock {
public:
    explicit StoreLock(std::string path) : path_(std::move(path)) {}
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock() {
        if (fd_ < 0) return;
        unlink(path_.c_str());
        close(fd_);
    }

    // Waits at most kLockWait; a lock file that is not a regular file can never be taken.
    std::string Take() {
        const auto deadline = std::chrono::steady_clock::now() + kLockWait;
        for (;;) {
            const int fd =
                open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
            if (fd < 0 && errno == EINTR) continue;
            if (fd < 0) return Because(("its lock file " + path_ + " cannot be opened").c_str());
            Descriptor lock(fd);
            struct stat held {};
            if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode))
                return "its lock file " + path_ + " is not a regular file";
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat now {};
                if (lstat(path_.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
                    now.st_ino == held.st_ino) {
                    std::swap(fd_, lock.fd);
                    return {};
                }
                continue;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return Because(("its lock file " + path_ + " cannot be locked").c_str());
            if (std::chrono::steady_clock::now() >= deadline)
                return "another program holds its lock file " + path_;
            std::this_thread::sleep_for(kLockRetry);
        }
    }

private:
    std::string path_;
    int fd_ = -1;
};

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Replaces `target` with `bytes`: written beside it, flushed, renamed over it. `before` is the
// old file's status, or null for a new file.
std::string Replace(const std::string& target, const std::string& bytes,
                    const struct stat* before) {
    std::string temporary = target + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Because(("no temporary file can be made in " + FolderOf(target)).c_str());
    std::string why;
    {
        const Descriptor file(fd);
        if (!WriteAll(fd, bytes))
            why = Because("it cannot be written");
        else if (fchmod(fd, before != nullptr ? before->st_mode & 07777 : NewFileMode()) != 0)
            why = Because("its permissions cannot be kept");
        else if (fsync(fd) != 0)
            why = Because("it cannot be flushed to the disk");
        // The group is kept where the user may; a file of another group is still the user's.
        if (why.empty() && before != nullptr && fchown(fd, static_cast<uid_t>(-1), before->st_gid))
            errno = 0;
    }
    if (why.empty() && rename(temporary.c_str(), target.c_str()) != 0)
        why = Because("it cannot be replaced");
    if (!why.empty()) {
        unlink(temporary.c_str());
        return why;
    }
    // The rename itself reaches the disk with its folder.
    const Descriptor folder(open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0) fsync(folder.fd);
    return {};
}

}  // namespace

SettingsStore::SettingsStore(std::string program) : program_(std::move(program)) {}

std::string SettingsStore::FileOf(const std::string& app) {
    return ConfigHome() + "/Belvo/" + Escaped(app) + ".ini";
}

const IniFile& SettingsStore::Contents(const std::string& file) {
    struct stat info {};
    Cached& cached = cache_[file];
    if (stat(file.c_str(), &info) == 0 && info.st_dev == cached.device &&
        info.st_ino == cached.inode && info.st_size == cached.size &&
        info.st_mtim.tv_sec == cached.modified.tv_sec &&
        info.st_mtim.tv_nsec == cached.modified.tv_nsec)
        return cached.contents;
    std::string bytes;
    std::string why;
    const Read read = ReadRegular(file, bytes, info, why);
    cached = {};
    if (read != Read::Whole) return cached.contents;
    cached = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, IniFile::Parse(bytes)};
    return cached.contents;
}

std::string SettingsStore::Get(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& fallback) {
    if (key.empty()) return fallback;
    const std::string file = FileOf(app);
    const std::string group = Escaped(section);
    const std::string name = Escaped(key);
    for (auto change = pending_.rbegin(); change != pending_.rend(); ++change)
        if (change->file == file && change->section == group && change->key == name)
            return change->value;
    return Contents(file).Value(group, name).value_or(fallback);
}

Status SettingsStore::Save(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) {
    if (key.empty()) return HostError::InvalidCall;
    pending_.push_back({FileOf(app), Escaped(section), Escaped(key), value});
    if (batchDepth_ > 0) return {};
    return EndBatch();
}

void SettingsStore::BeginBatch() { ++batchDepth_; }

Status SettingsStore::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ > 0) return {};
    std::vector<Change> changes = std::move(pending_);
    pending_.clear();
    Status result;
    // One replace per file, each with its own changes in the order they were made.
    std::vector<bool> written(changes.size(), false);
    for (std::size_t first = 0; first < changes.size(); ++first) {
        if (written[first]) continue;
        std::vector<const Change*> ofFile;
        for (std::size_t i = first; i < changes.size(); ++i)
            if (!written[i] && changes[i].file == changes[first].file) {
                ofFile.push_back(&changes[i]);
                written[i] = true;
            }
        if (Status status = Write(changes[first].file, ofFile); !status.ok()) result = status;
    }
    return result;
}

Status SettingsStore::Write(const std::string& file, const std::vector<const Change*>& changes) {
    std::string why;
    const std::string target = Target(file, why);
    StoreLock lock(target + ".lock");
    if (why.empty()) why = lock.Take();
    // Read again under the lock: another program may have saved since this one last read.
    std::string bytes;
    struct stat before {};
    Read read = Read::Absent;
    if (why.empty()) read = ReadRegular(target, bytes, before, why);
    if (why.empty()) {
        IniFile contents = IniFile::Parse(bytes);
        for (const Change* change : changes)
            contents.SetValue(change->section, change->key, change->value);
        std::string text = contents.Text();
        if (text != bytes) why = Replace(target, text, read == Read::Whole ? &before : nullptr);
    }
    if (why.empty()) return {};
    std::fprintf(stderr, "%s: the settings could not be saved to %s: %s\n", program_.c_str(),
                 file.c_str(), why.c_str());
    std::fflush(stderr);
    return HostError::InvalidCall;
}

}  // namespace belvo
