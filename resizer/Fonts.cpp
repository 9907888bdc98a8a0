// Font sizes that follow the controls' sizes, within the form-wide maximum and per-control caps.

#include <algorithm>

#include "host/Form.h"
#include "resizer/CBelvo.h"
#include "resizer/HostAccess.h"
#include "resizer/Numbers.h"
#include "resizer/SwitchBoxes.h"
#include "resizer/modBelvo.h"

namespace belvo {

using namespace hostaccess;

std::int16_t CBelvo::FontCap(std::int32_t nIndex, std::int16_t nValue) const {
    return nValue == 0 ? mtCtrFont[static_cast<std::size_t>(nIndex)].FontSize : nValue;
}

std::int16_t CBelvo::NewFontSize(std::int32_t nIndex) const {
    const auto at = static_cast<std::size_t>(nIndex);
    const tCtrFont& font = mtCtrFont[at];
    const tCtrDims& target = mtNewCtr[at];
    // The font follows whichever of width and height grew less (or shrank more).
    std::int16_t w = 0;
    std::int16_t h = 0;
    numbers::Assign(w, numbers::ToInteger(font.FontToWidth * static_cast<float>(target.Width)));
    numbers::Assign(h, numbers::ToInteger(font.FontToHeight * static_cast<float>(target.Height)));
    std::int16_t size = std::min(w, h);
    // A cap (anything but 1) bounds it.
    if (font.MaxFontSize != 1 && size > font.MaxFontSize) size = font.MaxFontSize;
    return size;
}

std::int16_t CBelvo::MaxFontSize(Object* ctrControl) {
    if (!Bound("MaxFontSize property")) return 0;
    // Which control; the form itself gives the form-wide value.
    auto found = FindCtr(ctrControl);
    if (!found) return 0;
    return *found == -1 ? mnMaxFontSize : mtCtrFont[static_cast<std::size_t>(*found)].MaxFontSize;
}

void CBelvo::MaxFontSize(Object* ctrControl, std::int16_t value) {
    if (!Bound("MaxFontSize property")) return;
    // Which control; the form itself sets the form-wide value.
    auto found = FindCtr(ctrControl);
    if (!found) return;
    auto capAndApply = [this, value](std::size_t at) {
        auto i = static_cast<std::int32_t>(at);
        mtCtrFont[at].MaxFontSize = FontCap(i, value);
        Write(moCtr[at], Member::FontSize, static_cast<double>(NewFontSize(i)));
    };
    if (*found == -1) {
        // Controls with a cap of their own keep it.
        for (std::size_t at = 0; at < mtCtrFont.size(); ++at)
            if (mtCtrFont[at].UseFormMax) capAndApply(at);
        mnMaxFontSize = value;
        if (mchkAutoFontSize != nullptr) SetChkAutoFontSize(value);
        return;
    }
    // One control's own cap: it no longer follows the form-wide value.
    const auto at = static_cast<std::size_t>(*found);
    capAndApply(at);
    mtCtrFont[at].UseFormMax = false;
}

void CBelvo::SetChkAutoFontSize(std::int16_t nValue) {
    // Any cap in points shows as grayed; a value the box refuses (below 0) is skipped.
    Write(mchkAutoFontSize, Member::Value, static_cast<double>(std::min<std::int16_t>(nValue, 2)));
}

Object* CBelvo::FindCheckBox(const char* name) const {
    auto* form = dynamic_cast<belvo::Form*>(moForm);
    Object* box = form != nullptr ? form->ControlNamed(name) : nullptr;
    return Is(box, "CheckBox") ? box : nullptr;
}

void CBelvo::ParkCheckBox(Object* box, bool rightCorner, std::int16_t nRestriction) {
    // The least height the host gives a check box, as a square, in front of everything.
    Write(box, Member::Top, 0.0);
    Write(box, Member::Height, 0.0);
    if (auto height = ReadNumber(box, Member::Height)) Write(box, Member::Width, *height);
    double left = 0;
    if (rightCorner) {
        auto inner = ReadNumber(moForm, Member::ScaleWidth);
        auto width = ReadNumber(box, Member::Width);
        if (inner && width) left = *inner - *width;
    }
    Write(box, Member::Left, left);
    Write(box, Member::Caption, std::string());
    Invoke(box, Member::ZOrder);
    RestrictCtr(box, nRestriction);
}

void CBelvo::AttachChkAutoFontSize() {
    Object* box = FindCheckBox(kAutoFontSizeBoxName);
    if (box == nullptr) return;
    mchkAutoFontSize = box;
    ParkCheckBox(box, false,
                 modBelvo::gnFIX_LEFT + modBelvo::gnFIX_TOP + modBelvo::gnFIX_WIDTH +
                     modBelvo::gnFIX_HEIGHT);
    SetChkAutoFontSize(mnMaxFontSize);
}

}  // namespace belvo
