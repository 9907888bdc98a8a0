#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/HostError.h"
#include "host/ScriptedDesktop.h"
#include "host/Value.h"
#include "tools/replay/Scenario.h"

namespace belvo::replay {

class World;

// What one step did, beside the state it leaves behind.
struct StepOutcome {
    std::optional<Value> result;                   // what a get read, or a method gave back
    HostError error = HostError::None;             // the host refused the step's own access
    std::vector<ScriptedDesktop::Prompt> prompts;  // shown during the step, in order
    bool ended = false;                            // an answer ended the program
};

// Runs one step in `world`. False on a fault of the scenario, which world.Error() describes
// with the file, the step's line and number.
bool RunStep(World& world, const std::string& fileName, const Step& step, StepOutcome& outcome);

}  // namespace belvo::replay
