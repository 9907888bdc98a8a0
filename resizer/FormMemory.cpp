// The form's memory of its place and size in the settings store, and its default placement.

#include <cmath>
#include <cstdlib>

#include "host/Host.h"
#include "host/NumberText.h"
#include "resizer/CBelvo.h"
#include "resizer/HostAccess.h"
#include "resizer/Numbers.h"
#include "resizer/StoredNumber.h"
#include "resizer/SwitchBoxes.h"
#include "resizer/modBelvo.h"

namespace belvo {

using namespace hostaccess;
using numbers::Assign;

namespace {

// The form's placement and the settings keys that keep it.
constexpr std::pair<Member, const char*> kPlacementKeys[] = {{Member::Left, "Left"},
                                                             {Member::Top, "Top"},
                                                             {Member::Width, "Width"},
                                                             {Member::Height, "Height"}};

std::string DecimalText(double value) {
    auto whole = numbers::ToLong(value);
    return whole ? std::to_string(*whole) : FormatNumber(value);
}

}  // namespace

CBelvo::~CBelvo() {
    // Termination never throws: a store that cannot be written leaves the earlier entries.
    try {
        // The memory check box, if any, has the last word on the memory value.
        if (mchkRemember != nullptr)
            if (auto value = ReadNumber(mchkRemember, Member::Value))
                Assign(mnRemember, numbers::ToInteger(*value));
        // Without a bound form there is no placement: only a memory switched off or grayed
        // is worth writing.
        Desktop& desktop = host_.GetDesktop();
        const SettingsBatch batch(desktop);  // the entries of one close reach the store together
        if (mnRemember == 1) {
            if (moForm != nullptr) SaveSettings();
        } else {
            (void)desktop.SaveSetting(desktop.AppTitle(), Section(), "Remember",
                                      std::to_string(mnRemember));
        }
    } catch (...) {
    }
    // The references go with the instance; it owns none of them.
}

void CBelvo::LoadSettings() {
    // The form's section of the running program's store.
    Desktop& desktop = host_.GetDesktop();
    const std::string app = desktop.AppTitle();
    const std::string section = Section();
    mbSettingsFound = true;
    // A form opens where it is now, at its original size, unless entries say otherwise.
    std::int32_t presentLeft = 0;
    std::int32_t presentTop = 0;
    if (auto left = ReadNumber(moForm, Member::Left)) Assign(presentLeft, numbers::ToLong(*left));
    if (auto top = ReadNumber(moForm, Member::Top)) Assign(presentTop, numbers::ToLong(*top));
    const std::int32_t left = StoredNumber(desktop, app, section, "Left", presentLeft);
    const std::int32_t top = StoredNumber(desktop, app, section, "Top", presentTop);
    std::int32_t width = StoredNumber(desktop, app, section, "Width", mtOrigDims.Width);
    std::int32_t height = StoredNumber(desktop, app, section, "Height", mtOrigDims.Height);
    // A stored size of nothing or less would lose the window: the original size stands instead.
    if (width <= 0) width = mtOrigDims.Width;
    if (height <= 0) height = mtOrigDims.Height;
    // A grayed memory (2) comes back switched on.
    RememberForm(StoredNumber(desktop, app, section, "Remember", mnRemember) != 0);
    // The font entry is always written with the placement: without it there is none.
    const std::int16_t maxFont =
        StoredNumber(desktop, app, section, "MaxFontSize", std::int16_t{-1});
    if (maxFont == -1) {
        mbSettingsFound = false;
    } else {
        mnMaxFontSize = maxFont;
        for (std::size_t at = 0; at < mtCtrFont.size(); ++at) {
            mtCtrFont[at].MaxFontSize = FontCap(static_cast<std::int32_t>(at), maxFont);
            mtCtrFont[at].UseFormMax = true;
        }
        if (mchkAutoFontSize != nullptr) SetChkAutoFontSize(maxFont);
    }
    // Move the form there in one step, entries or not.
    MoveTo(moForm, left, top, width, height);
}

void CBelvo::SaveSettings() {
    // The form's section of the running program's store.
    Desktop& desktop = host_.GetDesktop();
    const std::string app = desktop.AppTitle();
    const std::string section = Section();
    // (void) below: the class has no way to report a failed save; the store says so itself.
    // A minimized or maximized form leaves the placement of its last normal window.
    if (ReadNumber(moForm, Member::WindowState) == 0)
        for (const auto& [property, key] : kPlacementKeys)
            if (auto value = ReadNumber(moForm, property))
                (void)desktop.SaveSetting(app, section, key, DecimalText(*value));
    // The switches are always written.
    (void)desktop.SaveSetting(app, section, "Remember", std::to_string(mnRemember));
    (void)desktop.SaveSetting(app, section, "MaxFontSize", std::to_string(mnMaxFontSize));
}

bool CBelvo::RememberForm() {
    if (mchkRemember != nullptr)
        if (auto value = ReadNumber(mchkRemember, Member::Value))
            Assign(mnRemember, numbers::ToInteger(*value));
    return mnRemember != 0;
}

void CBelvo::RememberForm(bool value) {
    mnRemember = value ? 1 : 0;
    Write(mchkRemember, Member::Value, static_cast<double>(mnRemember));
}

void CBelvo::ChkRememberForm(Object* checkBox) {
    // Only a check box can show the memory value.
    if (!Is(checkBox, "CheckBox")) return;
    mchkRemember = checkBox;
    Write(mchkRemember, Member::Value, static_cast<double>(mnRemember));
}

void CBelvo::AttachChkMemory() {
    Object* box = FindCheckBox(kMemoryBoxName);
    if (box == nullptr) return;
    ChkRememberForm(box);
    ParkCheckBox(box, true,
                 modBelvo::gnFIX_TOP + modBelvo::gnFIX_RIGHT + modBelvo::gnFIX_WIDTH +
                     modBelvo::gnFIX_HEIGHT);
}

void CBelvo::RatioMove(float RLeft, std::optional<double> RTop, std::optional<double> RWidth,
                       std::optional<double> RHeight, std::optional<bool> Always) {
    if (!Bound("RatioMove method")) return;
    // A minimized or maximized form, or a stored placement, stands.
    if (auto state = ReadNumber(moForm, Member::WindowState); state && *state > 0) return;
    if (mbSettingsFound && Always != true) return;
    // The room the form is placed in: the screen, or an MDI child's parent's inner area.
    const std::int32_t pw = ParentWidth();
    const std::int32_t ph = ParentHeight();
    // The size: left out the size at the latest pass, 0 the original size, else a fraction.
    auto size = [](std::optional<double> ratio, std::int32_t parent, std::int32_t latest,
                   std::int32_t original) -> std::int32_t {
        if (!ratio) return latest;
        if (*ratio == 0) return original;
        return numbers::Floored<std::int32_t>(static_cast<double>(parent) * *ratio).value_or(0);
    };
    const std::int32_t width = size(RWidth, pw, mtPrevDims.Width, mtOrigDims.Width);
    const std::int32_t height = size(RHeight, ph, mtPrevDims.Height, mtOrigDims.Height);
    // The edges: centred drops the halving's remainder; any other value above 1 is the edge 0.
    auto edge = [](double ratio, double fraction, std::int32_t parent, std::int32_t extent) {
        if (ratio < 1) return std::floor(fraction);
        if (ratio == 1) return std::trunc((static_cast<double>(parent) - extent) / 2);
        if (ratio == 2) return static_cast<double>(parent) - extent;
        return 0.0;
    };
    double left = 0;
    if (RLeft == modBelvo::gnORIG_LEFT) {
        left = ReadNumber(moForm, Member::Left).value_or(0);
    } else {
        // A Single times an Integer: a Single product.
        left = edge(RLeft, RLeft * static_cast<float>(pw), pw, width);
    }
    double top = 0;
    if (!RTop)
        top = ReadNumber(moForm, Member::Top).value_or(0);
    else
        top = edge(*RTop, *RTop * ph, ph, height);
    // Move the form in one step.
    MoveTo(moForm, left, top, width, height);
}

void CBelvo::CenterForm(std::optional<bool> Always) {
    RatioMove(modBelvo::gnMIDDLE, modBelvo::gnMIDDLE, std::nullopt, std::nullopt, Always);
}

}  // namespace belvo
