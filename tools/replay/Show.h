#pragma once

#include <iosfwd>
#include <memory>
#include <string>

namespace belvo {
class FormView;
}

namespace belvo::replay {

class World;

// A view of the world's forms in windows, as the replay left them and with their instances
// still answering the forms' Resize; every window is shown already. From here on the world's
// screen is the real primary screen, and a maximized form is laid out again for it. Needs the
// QApplication; the world must outlive the view.
std::unique_ptr<FormView> ShowForms(World& world);

// Runs the event loop until no window of the world's forms is open. Returns the exit code.
int RunUntilClosed(const World& world, const FormView& view, std::ostream& err);

// belvo-replay --show: plays the scenario at `path` as ReplayFile does, then, in a QApplication
// of its own, shows its forms and runs until their windows are closed.
int ReplayAndShow(const std::string& path, char* program, std::ostream& out, std::ostream& err);

}  // namespace belvo::replay
