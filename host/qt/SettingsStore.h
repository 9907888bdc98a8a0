#pragma once

#include <sys/types.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "host/HostError.h"
#include "host/qt/IniFile.h"

namespace belvo {

// The per-user settings store on disk, shared by every program of this project.
//
// Where: one INI file per application name, <config>/Belvo/<app>.ini, where <config> is
// $XDG_CONFIG_HOME when it is set to an absolute path and ~/.config otherwise; looked up at every
// call, so that one run reads what the run before wrote. A section is an INI group, a key an INI
// key, both case-sensitive, in the dialect QSettings writes, so files of earlier runs stay
// readable. A '/', '\' or '%' in the application name, section or key is kept as %2F, %5C, %25,
// so that every name round-trips and "a/b" never meets section "a", key "b". An empty key is
// never stored: Get gives the fallback and Save fails.
//
// What a save promises: the file is replaced as a whole (a temporary file in the same folder,
// flushed to the disk, renamed over the old one), so a program killed at any moment leaves the
// old entries or the new ones, never a mixture; saves are serialised between programs by an
// advisory lock on <file>.lock, waited for at most a second and a half. Only the user's own
// writable regular file is replaced, keeping its permissions; a link to one is written through,
// and the link stays. A save that cannot be made (no folder, a read-only or foreign file, a
// directory, pipe, device or dangling link in its place, a lock another program holds, a full
// disk) changes nothing, gives HostError::InvalidCall and writes one line on standard error
// naming the file and the reason. Nothing that is not a regular file is ever opened for reading;
// such a store reads as empty.
//
// Not thread-safe: every member runs on the one user-interface thread.
class SettingsStore {
public:
    // `program` starts the messages on standard error.
    explicit SettingsStore(std::string program);

    std::string Get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback);
    Status Save(const std::string& app, const std::string& section, const std::string& key,
                const std::string& value);

    // Saves between BeginBatch and EndBatch reach each file in one replace, in the order made;
    // Get sees them at once. Batches nest: the outermost EndBatch writes, and says whether every
    // file could be written. Inside a batch Save checks only its key.
    void BeginBatch();
    Status EndBatch();

    // The file that holds the entries of `app`, as the store would use it now.
    static std::string FileOf(const std::string& app);

private:
    struct Change {
        std::string file, section, key, value;  // section and key as named in the file
    };
    // The file's parsed text, kept while the file is the same one, unchanged.
    struct Cached {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        IniFile contents;
    };

    const IniFile& Contents(const std::string& file);
    // One replace of `file` with `changes` applied; says why on standard error when it fails.
    Status Write(const std::string& file, const std::vector<const Change*>& changes);

    std::string program_;
    int batchDepth_ = 0;
    std::vector<Change> pending_;
    std::map<std::string, Cached> cache_;
};

}  // namespace belvo
