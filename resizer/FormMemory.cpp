// The form's memory of its place and size in the settings store, and its default placement.

#include "resizer/CBelvo.h"

namespace belvo {

void CBelvo::LoadSettings() {}

void CBelvo::AttachChkMemory(std::int16_t) {}

}  // namespace belvo
