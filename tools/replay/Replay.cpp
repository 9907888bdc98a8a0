#include "tools/replay/Replay.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "tools/replay/Printer.h"
#include "tools/replay/Runner.h"
#include "tools/replay/WizardPlay.h"
#include "tools/replay/World.h"

namespace belvo::replay {

int ReplayText(std::string_view text, const std::string& fileName, std::ostream& out,
               std::ostream& err, const AfterReplay& after) {
    if (const JsonDocument document(text); IsWizardScenario(document)) {
        if (after)
            err << fileName
                << ": a wizard scenario is only played; belvo-wizard shows the wizard\n";
        return PlayWizard(document, fileName, out, err);
    }
    std::string error;
    std::optional<Scenario> scenario = ParseScenario(text, fileName, error);
    if (!scenario) {
        err << error << '\n';
        return kBadScenario;
    }
    World world;
    if (!world.Build(*scenario, fileName)) {
        err << world.Error() << '\n';
        return kBadScenario;
    }
    out << StateLine(world, 0, std::nullopt, {}) << '\n';
    for (const Step& step : scenario->steps) {
        StepOutcome outcome;
        if (!RunStep(world, fileName, step, outcome)) {
            out.flush();
            err << world.Error() << '\n';
            return kBadScenario;
        }
        out << StateLine(world, step.number, step.note, outcome) << '\n';
        if (outcome.ended) return kPlayed;
    }
    if (!after) return kPlayed;
    out.flush();
    return after(world);
}

int ReplayFile(const std::string& path, std::ostream& out, std::ostream& err,
               const AfterReplay& after) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) {
        err << path << ": cannot be read: " << (file ? "it is a directory" : std::strerror(errno))
            << '\n';
        return kBadScenario;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ReplayText(text.str(), path, out, err, after);
}

}  // namespace belvo::replay
