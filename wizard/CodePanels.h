#pragma once

namespace belvo {

class CBelvo;
class Desktop;
class Form;
struct GeneratedCode;

// The wizard's last three panels: the code boxes of panels 8 and 9, their copy buttons, and the
// finish panel's pulsing congratulation text. The window's controls are found by name; one the
// window lacks is skipped.

// Replaces the five code boxes' texts and the declarations box's tag with `code`.
void ShowGeneratedCode(Form& window, const GeneratedCode& code);

// Wires cmdCopyAll and cmdCopy(0) to (3): each puts its box's whole text, as it is at the click,
// on the desktop's clipboard, line ends included; an empty box puts an empty text. `desktop`
// must outlive the window's handlers.
void InstallCopyButtons(Form& window, Desktop& desktop);

// One tick of the finish timer: lblFinish's maximum font size switches between following the
// window (1) and the size captured at load (0), so that on a window larger than its design the
// text pulses.
void PulseFinish(CBelvo& cbv, Form& window);

}  // namespace belvo
