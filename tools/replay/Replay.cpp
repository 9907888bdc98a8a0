/*
 * Plays a scenario from its text or from a file, and turns whatever happens into lines on two
 * streams and an exit code. A file is read whole and handed to the text path, which either passes
 * a wizard scenario on or parses, builds a world and runs the steps one by one. The first fault
 * stops the replay, and the steps and the final callback all share the one world.
 */
#include "tools/replay/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>

#include "tools/replay/MessageText.h"
#include "tools/replay/Printer.h"
#include "tools/replay/Runner.h"
#include "tools/replay/WizardPlay.h"
#include "tools/replay/World.h"

namespace belvo::replay {

int ReplayText(std::string_view text, const std::string& fileName, std::ostream& out,
               std::ostream& err, const AfterReplay& after) {
    // The name as every message prints it: a fault stays one line whatever the name holds.
    const std::string name = Escaped(fileName);
    if (const JsonDocument document(text); IsWizardScenario(document)) {
        if (after)
            err << name << ": a wizard scenario is only played; belvo-wizard shows the wizard\n";
        return PlayWizard(document, name, out, err);
    }
    std::string error;
    // The folder comes from the unescaped file name, since the escaped one may name no real path.
    std::optional<Scenario> scenario =
        ParseScenario(text, name, error, std::filesystem::path(fileName).parent_path());
    if (!scenario) {
        err << error << '\n';
        return kBadScenario;
    }
    World world;
    if (!world.Build(*scenario, name)) {
        err << world.Error() << '\n';
        return kBadScenario;
    }
    out << StateLine(world, 0, std::nullopt, {}) << '\n';
    for (const Step& step : scenario->steps) {
        StepOutcome outcome;
        if (!RunStep(world, name, step, outcome)) {
            // Flushed so that the lines of the steps already played come out ahead of the fault.
            out.flush();
            err << world.Error() << '\n';
            return kBadScenario;
        }
        out << StateLine(world, step.number, step.note, outcome) << '\n';
        // An ended program runs neither the remaining steps nor `after`.
        if (outcome.ended) return kPlayed;
    }
    if (!after) return kPlayed;
    out.flush();
    return after(world);
}

namespace {

// The whole text of a regular file, or why not. Nothing else is opened: opening a named pipe
// waits for a writer, and reading a device may never end.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& why) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "it is a directory" : "it is not a regular file";
        return std::nullopt;
    }
    // The path may name something else by now, so the open file is checked again; O_NONBLOCK keeps
    // the open from waiting on a pipe.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = fd < 0 ? std::strerror(errno) : "it is not a regular file";
        if (fd >= 0) close(fd);
        return std::nullopt;
    }
    std::string text;
    char chunk[1 << 16];
    ssize_t got = 0;
    // A read interrupted by a signal is tried again, so `got` is negative after the loop only for
    // a real error.
    while ((got = read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0) text.append(chunk, static_cast<std::size_t>(got));
    if (got < 0) why = std::strerror(errno);
    close(fd);
    if (got < 0) return std::nullopt;
    return text;
}

}  // namespace

int ReplayFile(const std::string& path, std::ostream& out, std::ostream& err,
               const AfterReplay& after) {
    std::string why;
    const std::optional<std::string> text = ReadRegularFile(path, why);
    if (!text) {
        err << Escaped(path) << ": cannot be read: " << why << '\n';
        return kBadScenario;
    }
    return ReplayText(*text, path, out, err, after);
}

}  // namespace belvo::replay
