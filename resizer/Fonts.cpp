// Font sizes that follow the controls' sizes, within the form-wide maximum and per-control caps.

#include <algorithm>

#include "resizer/CBelvo.h"
#include "resizer/Numbers.h"

namespace belvo {

std::int16_t CBelvo::FontCap(std::int16_t nIndex, std::int16_t nValue) const {
    return nValue == 0 ? mtCtrFont[static_cast<std::size_t>(nIndex)].FontSize : nValue;
}

std::int16_t CBelvo::NewFontSize(std::int16_t nIndex) const {
    const auto at = static_cast<std::size_t>(nIndex);
    const tCtrFont& font = mtCtrFont[at];
    const tCtrDims& target = mtNewCtr[at];
    // 1.-3. The font follows whichever of width and height grew less (or shrank more).
    std::int16_t w = 0;
    std::int16_t h = 0;
    numbers::Assign(w, numbers::ToInteger(font.FontToWidth * static_cast<float>(target.Width)));
    numbers::Assign(h, numbers::ToInteger(font.FontToHeight * static_cast<float>(target.Height)));
    std::int16_t size = std::min(w, h);
    // 4.
    if (font.MaxFontSize != 1 && size > font.MaxFontSize) size = font.MaxFontSize;
    return size;
}

void CBelvo::AttachChkAutoFontSize(std::int16_t) {}

}  // namespace belvo
