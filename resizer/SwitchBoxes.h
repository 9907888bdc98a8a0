#pragma once

namespace belvo {

// The check boxes a developer's form may hold, by these names, to let its user switch the form's
// memory of its placement, and the automatic sizing of its fonts. The class keeps both out of
// the layout and parks them in a corner.
inline constexpr const char* kMemoryBoxName = "chkBVMemory";
inline constexpr const char* kAutoFontSizeBoxName = "chkBVAutoFontSize";

}  // namespace belvo
