#pragma once

namespace belvo {

// A control is hidden from its user by moving it far to the left of its container: its Left is
// lowered by kHiddenShift twips, and a Left below kHiddenBelow marks a control so moved. The
// class keeps such a control's real place and keeps it hidden when it lays the form out.
inline constexpr double kHiddenShift = 75000;
inline constexpr double kHiddenBelow = -1000;

}  // namespace belvo
