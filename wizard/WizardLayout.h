#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/ControlKind.h"
#include "host/Value.h"

namespace belvo {

class Form;

// The wizard window as data: one row per control, in the order of the window's layout, each
// container before the controls it holds, so that the Controls collection can be built from it.

// One property of a control as it is at load, beyond its place, caption and tag.
struct LoadProperty {
    const char* name;
    Value value;
};

struct ControlRow {
    ControlKind kind;
    const char* name;
    std::int16_t index;     // -1: not a member of a control array
    const char* container;  // "": the window; else a full name such as "fraWizard(2)"
    // Twips within the container; a line's X1, Y1, X2, Y2. Timers and common dialogs have none.
    double left, top, width, height;
    const char* caption;  // nullptr: the kind's own empty caption
    const char* tag;      // the status-line text; "" none
    std::vector<LoadProperty> state;
};

namespace wizardwindow {

inline constexpr const char* kName = "wizBelvo";
inline constexpr const char* kCaption = "Belvo Wizard";
inline constexpr const char* kIcon = "belvo/pictures/icon.svg";
inline constexpr const char* kHelpFile = "Belvo.hlp";
// The inner size at design; the outer size adds the frame of a sizable window.
inline constexpr double kInnerWidth = 6810;
inline constexpr double kInnerHeight = 3510;
inline constexpr std::int16_t kPanelCount = 11;

// Colours as the host keeps them, &H00BBGGRR&.
inline constexpr double kWhite = 0xFFFFFF;
inline constexpr double kBlue = 0xC00000;

}  // namespace wizardwindow

// Every control of the wizard window.
const std::vector<ControlRow>& WizardRows();

// Adds the rows' controls to `form` with their state at load; false when the host refused one
// (a name taken, a container missing), which only a faulty table can cause.
bool BuildControls(Form& form, const std::vector<ControlRow>& rows);

}  // namespace belvo
