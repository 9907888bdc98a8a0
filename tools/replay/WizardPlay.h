#pragma once

#include <iosfwd>
#include <string>

#include "tools/replay/JsonDocument.h"

namespace belvo::replay {

// Whether a scenario is one for the Belvo Wizard: an object with the key "wizard".
bool IsWizardScenario(const JsonDocument& document);

// Plays a wizard scenario: the program starts through Main on the scripted desktop, and each
// step is what a person does to the window (click, type, check, choose, move the mouse over a
// control, drag one onto another, resize the window, a timer's tick, Enter or Esc). After the
// start (step 0) and after every step it prints one line: the panel shown, the named controls'
// states, the status line and the clipboard. The format is in docs/replay.md. Returns the exit
// code (kPlayed, or kBadScenario after a line on `err` naming the file, the line and the step).
int PlayWizard(const JsonDocument& document, const std::string& fileName, std::ostream& out,
               std::ostream& err);

}  // namespace belvo::replay
