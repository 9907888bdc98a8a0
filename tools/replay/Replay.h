#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace belvo::replay {

class World;

// Exit codes of the player.
inline constexpr int kPlayed = 0;       // every step ran, or an answer ended the program
inline constexpr int kBadScenario = 2;  // the scenario cannot be read, built or played on

// What runs in the world as the last step left it, its instances still live; its result is the
// replay's exit code.
using AfterReplay = std::function<int(World&)>;

// Plays a scenario: prints the state after building (step 0) and after every step to `out`,
// one line each; a fault goes to `err` as one line naming `fileName`, the line and the step,
// and stops the replay. Then, unless a fault or an answer ended it, runs `after` (when given)
// with `out` flushed. Returns the exit code.
int ReplayText(std::string_view text, const std::string& fileName, std::ostream& out,
               std::ostream& err, const AfterReplay& after = {});
// Reads the file at `path`, then as ReplayText with `path` for the file's name.
int ReplayFile(const std::string& path, std::ostream& out, std::ostream& err,
               const AfterReplay& after = {});

}  // namespace belvo::replay
