#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "tools/replay/JsonDocument.h"

namespace belvo::replay {

class World;
struct StepOutcome;

// The line printed after a step, compact JSON with its keys always in this order: "step", then
// "note", "result", "error", when the step has them, "prompts", "ended" when an answer ended
// the program, "forms" (every form and its controls as the host reports them now) and
// "settings" (the settings store's entries). Whole numbers print as integers, others in the
// fewest digits that read back as the same double.
// A number as the lines print it: whole numbers as integers, no infinity or NaN (null).
Json NumberJson(double number);
// Compact JSON as the lines are written, numbers that are not whole in their fewest digits.
std::string Compact(const Json& value);

std::string StateLine(World& world, std::size_t step, const std::optional<std::string>& note,
                      const StepOutcome& outcome);

}  // namespace belvo::replay
