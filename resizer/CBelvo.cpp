// Binding the instance to its form and capturing the form: the records every later step reads.

#include "resizer/CBelvo.h"

#include <algorithm>
#include <unordered_map>

#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "resizer/HiddenControls.h"
#include "resizer/HostAccess.h"
#include "resizer/Numbers.h"
#include "resizer/SwitchBoxes.h"
#include "resizer/modBVLimit.h"

namespace belvo {

using namespace hostaccess;
using modBVLimit::Misuse;
using numbers::Assign;

namespace {

bool IsContainerType(const std::string& typeName) {
    return typeName == "PictureBox" || typeName == "Frame" || typeName == "SSTab";
}

// Read as the host coerces an unreadable flag: a form whose MDIChild cannot be read is taken
// for an ordinary form.
bool IsMDIChild(Object* form) { return ReadBool(form, Member::MDIChild).value_or(false); }

}  // namespace

CBelvo::CBelvo(Host& host) : host_(host) {}

void CBelvo::ReportMisuse(Misuse nCode, bool withForm, const std::optional<std::string>& text) {
    modBVLimit::ReportMisuse(host_.GetDesktop(), static_cast<std::int16_t>(nCode),
                             withForm ? moForm : nullptr, text);
}

bool CBelvo::Bound(const char* member) {
    if (moForm != nullptr) return true;
    ReportMisuse(Misuse::BeforeForm, false, member);
    return false;
}

void CBelvo::DoEvents() { host_.GetDesktop().DoEvents(); }

void CBelvo::Form(Object* form) {
    // Only a form can be bound: a control given here would become a form among its own controls.
    if (!Is(form, "Form")) return;
    // Restrictions recorded while binding (the special check boxes') only record.
    mbBatch = true;
    // Bind the form.
    moForm = form;
    if (auto name = ReadText(form, Member::Name)) msFormName = *name;
    if (!IsMDIChild(form)) {
        // An ordinary form is bounded by the screen, unless an MDI parent was given for it.
        if (Is(moParent, "MDIForm")) {
            ReportMisuse(Misuse::NotAnMDIChild, true);
            mbBatch = false;
            return;
        }
        moParent = &host_.GetScreen();
        ResetDimensions();
        LoadSettings();
    } else {
        // An MDI child must not be shown by its parent before its placement is restored.
        if (moParent == nullptr) {
            ReportMisuse(Misuse::FormBeforeMDIForm, true);
            mbBatch = false;
            return;
        }
        bool autoShow = ReadBool(moParent, Member::AutoShowChildren).value_or(false);
        Write(moParent, Member::AutoShowChildren, false);
        ResetDimensions();
        LoadSettings();
        Write(moParent, Member::AutoShowChildren, autoShow);
    }
    // By default the form cannot become smaller than its original outer size.
    MinWidth(1);
    MinHeight(1);
    // The binding is done: restrictions lay their controls out again.
    mbBatch = false;
}

void CBelvo::MDIForm(Object* mdiForm) {
    if (moForm == nullptr || IsMDIChild(moForm)) {
        moParent = mdiForm;
        return;
    }
    ReportMisuse(Misuse::NotAnMDIChild, true);
}

void CBelvo::ResetDimensions() {
    if (!Bound("ResetDimensions method")) return;
    // Show the hourglass for the whole capture.
    Write(moForm, Member::MousePointer, static_cast<double>(metrics::kHourglassPointer));
    // A minimized form reports no usable size; a maximized one stays as it is.
    if (ReadNumber(moForm, Member::WindowState) == 1) Write(moForm, Member::WindowState, 0.0);
    // Measure the form.
    CaptureFormDims();
    // A form captured with at most one control counts as captured for the first time.
    const bool firstCapture = mnLastCtr <= 0;
    std::vector<tRestriction> savedRows;
    if (firstCapture) {
        mtOrigDims = mtCurDims;
    } else if (mnRestrictCount > 0) {
        savedRows.assign(mnRestrictions.begin(), mnRestrictions.begin() + mnRestrictCount);
        ResetRestrictedControls();
    }
    // Rebuild the control list from the form's collection.
    auto* form = dynamic_cast<belvo::Form*>(moForm);
    std::size_t count = form != nullptr ? form->Controls().size() : 0;
    Assign(mnLastCtr, numbers::ToLong(static_cast<double>(count) - 1));
    // Where the class last placed each control outlives the records, so that a control it put
    // far left is not captured as hidden.
    std::unordered_map<Object*, tPlacedLeft> placedBefore;
    for (std::size_t at = 0; at < moCtr.size(); ++at)
        if (mtPlacedLeft[at].Known) placedBefore.emplace(moCtr[at], mtPlacedLeft[at]);
    SizeControlArrays(false);
    // The targets of the last pass are gone with the old records: the next pass recomputes both
    // axes, whichever of them changed. The form's size at that pass stays, for CenterForm.
    mbRecomputeBoth = true;
    // Every control is taken from the collection before any is captured, so that a container
    // that comes after its contents in the collection is found as their container.
    for (std::size_t at = 0; at < moCtr.size() && at < count; ++at) {
        SetCtr(at, form->Controls()[at]);
        if (auto placed = placedBefore.find(moCtr[at]); placed != placedBefore.end())
            mtPlacedLeft[at] = placed->second;
    }
    index_.ClearNames();
    index_.ClearChildren();
    for (std::size_t at = 0; at < moCtr.size(); ++at) IndexName(static_cast<std::int32_t>(at));
    // A Resize that the pump delivers while the records are half rebuilt is held off, as one
    // arriving during a pass is, and runs once the capture is complete.
    const bool passRunning = bInResize;
    bInResize = true;
    for (std::size_t at = 0; at < moCtr.size(); ++at) {
        auto i = static_cast<std::int32_t>(at);
        // The special check boxes are parked and restricted before they are captured.
        if (firstCapture) {
            auto name = ReadText(moCtr[at], Member::Name);
            if (name == kMemoryBoxName)
                AttachChkMemory();
            else if (name == kAutoFontSizeBoxName)
                AttachChkAutoFontSize();
        }
        // Capture the control's place, size and container.
        CaptureCtr(i);
        StoreOrigCtr(i);
        // Record its font at the captured size.
        tCtrFont& font = mtCtrFont[at];
        if (auto size = ReadNumber(moCtr[at], Member::FontSize))
            Assign(font.FontSize, numbers::ToInteger(*size));
        if (auto width = ReadNumber(moCtr[at], Member::Width))
            Assign(font.FontToWidth, numbers::SingleQuotient(font.FontSize, *width));
        if (auto height = ReadNumber(moCtr[at], Member::Height))
            Assign(font.FontToHeight, numbers::SingleQuotient(font.FontSize, *height));
        font.MaxFontSize = FontCap(i, mnMaxFontSize);
        font.UseFormMax = true;
        // A recapture scales the record back to the original form size.
        if (!firstCapture) RecaptureCtr(i, true);
        // Let pending events run, so that the window stays responsive during a long capture.
        DoEvents();
    }
    bInResize = passRunning;
    // The developer's restrictions come back and are applied.
    if (!savedRows.empty()) {
        mnRestrictCount = static_cast<std::int32_t>(savedRows.size());
        mnRestrictions = std::move(savedRows);
        // Rows that events recorded during the capture went with the table they stood in.
        index_.ClearRows();
        for (std::size_t row = 0; row < mnRestrictions.size(); ++row)
            index_.AddRow(mnRestrictions[row].Index, static_cast<std::int32_t>(row) + 1);
        Resize(moForm);
    }
    // The capture is done.
    Write(moForm, Member::MousePointer, 0.0);
    if (!passRunning && bResizeAgain) {
        bResizeAgain = false;
        Resize();
    }
}

void CBelvo::SizeControlArrays(bool keepContents) {
    auto size = static_cast<std::size_t>(std::max<int>(mnLastCtr + 1, 0));
    if (!keepContents) {
        moCtr.clear();
        meSpecialFix.clear();
        mbPlaced.clear();
        mtOrigCtr.clear();
        mtNewCtr.clear();
        mtCtrFont.clear();
        mtPlacedLeft.clear();
    }
    moCtr.resize(size, nullptr);
    meSpecialFix.resize(size, SpecialFix::None);
    mtOrigCtr.resize(size);
    mtNewCtr.resize(size);
    mtCtrFont.resize(size);
    mtPlacedLeft.resize(size);
    mbPlaced.resize(size, false);
}

void CBelvo::SetCtr(std::size_t at, Object* control) {
    moCtr[at] = control;
    auto typeName = TypeNameOf(control);
    meSpecialFix[at] = typeName ? SpecialFixOf(*typeName) : SpecialFix::None;
}

void CBelvo::StoreOrigCtr(std::int32_t nIndex) {
    mtOrigCtr[static_cast<std::size_t>(nIndex)] = mtCtr;
    index_.SetContainer(nIndex, mtCtr.ContainerIndex);
}

void CBelvo::IndexName(std::int32_t nIndex) {
    Object* control = moCtr[static_cast<std::size_t>(nIndex)];
    if (control == nullptr) return;
    std::optional<std::int16_t> index;
    if (auto number = ReadNumber(control, Member::Index)) index = numbers::ToInteger(*number);
    index_.AddName(nIndex, ReadText(control, Member::Name), index);
}

void CBelvo::CaptureFormDims() {
    static constexpr std::pair<Member, std::int32_t tFormDims::*> kFields[] = {
        {Member::Width, &tFormDims::Width},
        {Member::Height, &tFormDims::Height},
        {Member::ScaleWidth, &tFormDims::ScaleWidth},
        {Member::ScaleHeight, &tFormDims::ScaleHeight},
    };
    for (const auto& [property, field] : kFields)
        if (auto value = ReadNumber(moForm, property))
            Assign(mtCurDims.*field, numbers::ToLong(*value));
}

void CBelvo::CaptureCtr(std::int32_t nIndex) {
    Object* control = moCtr[static_cast<std::size_t>(nIndex)];
    // A container that cannot be read, or is not among the captured controls, leaves the
    // control on the form; so does a lookup that matched the control itself (a control that
    // cannot tell its name matches any name, but it is no container of its own).
    mtCtr.ContainerIndex = -2;
    if (auto container = Read(control, Member::Container))
        if (auto found = FindCtr(AsObject(container.value())); found && *found != nIndex)
            mtCtr.ContainerIndex = *found;
    // The container's inner size, as the control is measured in it.
    mtCtr.Container =
        mtCtr.ContainerIndex < 0 ? moForm : moCtr[static_cast<std::size_t>(mtCtr.ContainerIndex)];
    mtCtr.ContainerOffersInnerArea = OffersInnerArea(mtCtr.Container);
    mtCtr.ContainerWidth = InnerExtent(mtCtr.Container, mtCtr.ContainerOffersInnerArea, true);
    mtCtr.ContainerHeight = InnerExtent(mtCtr.Container, mtCtr.ContainerOffersInnerArea, false);
    auto typeName = TypeNameOf(control);
    if (Is(control, "Line")) {
        // A line by its end points.
        auto x1 = ReadNumber(control, Member::X1);
        if (x1)
            Assign(mtCtr.Left, numbers::ToLong(IsHidden(nIndex, *x1) ? *x1 + kHiddenShift : *x1));
        if (auto y1 = ReadNumber(control, Member::Y1)) Assign(mtCtr.Top, numbers::ToLong(*y1));
        if (auto x2 = ReadNumber(control, Member::X2); x2 && x1)
            Assign(mtCtr.Width, numbers::ToLong(*x2 - *x1));
        if (auto y2 = ReadNumber(control, Member::Y2))
            Assign(mtCtr.Height, numbers::ToLong(*y2 - mtCtr.Top));
        mtCtr.IsContainer = false;
    } else {
        // A control hidden by moving it 75000 twips to the left keeps its real place.
        if (auto left = ReadNumber(control, Member::Left))
            Assign(mtCtr.Left,
                   numbers::ToLong(IsHidden(nIndex, *left) ? *left + kHiddenShift : *left));
        if (auto top = ReadNumber(control, Member::Top)) Assign(mtCtr.Top, numbers::ToLong(*top));
        if (auto width = ReadNumber(control, Member::Width))
            Assign(mtCtr.Width, numbers::ToLong(*width));
        if (auto height = ReadNumber(control, Member::Height))
            Assign(mtCtr.Height, numbers::ToLong(*height));
        if (typeName) {
            mtCtr.IsContainer = IsContainerType(*typeName);
            if (mtCtr.IsContainer) {
                mtCtr.InnerWidth = InnerWidth(control);
                mtCtr.InnerHeight = InnerHeight(control);
            }
        }
    }
    // The ratios to the container; the +1 keeps a control at its very edge from a zero ratio.
    Assign(mtCtr.LeftRatio,
           numbers::SingleQuotient(static_cast<double>(mtCtr.Left) + 1, mtCtr.ContainerWidth));
    Assign(mtCtr.TopRatio,
           numbers::SingleQuotient(static_cast<double>(mtCtr.Top) + 1, mtCtr.ContainerHeight));
    Assign(mtCtr.WidthRatio, numbers::SingleQuotient(mtCtr.Width, mtCtr.ContainerWidth));
    Assign(mtCtr.HeightRatio, numbers::SingleQuotient(mtCtr.Height, mtCtr.ContainerHeight));
}

void CBelvo::RecaptureCtr(std::int32_t nIndex, bool bFont) {
    auto at = static_cast<std::size_t>(nIndex);
    // The factors back to the original size; a zero size leaves a factor at 0.
    float fW = numbers::SingleQuotient(mtOrigDims.Width, mtCurDims.Width).value_or(0);
    float fH = numbers::SingleQuotient(mtOrigDims.Height, mtCurDims.Height).value_or(0);
    // Capture the control as it is now.
    CaptureCtr(nIndex);
    StoreOrigCtr(nIndex);
    // Scale back: Left in double precision, the others in single precision.
    tCtrDims& orig = mtOrigCtr[at];
    Assign(orig.Left, numbers::ToLong(static_cast<double>(orig.Left) * static_cast<double>(fW)));
    Assign(orig.Top, numbers::ToLong(static_cast<float>(orig.Top) * fH));
    Assign(orig.Width, numbers::ToLong(static_cast<float>(orig.Width) * fW));
    Assign(orig.Height, numbers::ToLong(static_cast<float>(orig.Height) * fH));
    // Fixed fonts (form-wide value 0) keep the size they have.
    if (!bFont) return;
    tCtrFont& font = mtCtrFont[at];
    if (auto size = ReadNumber(moCtr[at], Member::FontSize)) {
        if (mnMaxFontSize != 0) {
            float fF = std::max(fW, fH);
            if (auto scaled =
                    numbers::ToSingle(static_cast<double>(fF) * static_cast<float>(*size)))
                Assign(font.FontSize, numbers::ToInteger(*scaled));
        } else {
            Assign(font.FontSize, numbers::ToInteger(*size));
        }
    }
    Assign(font.FontToWidth, numbers::SingleQuotient(font.FontSize, orig.Width));
    Assign(font.FontToHeight, numbers::SingleQuotient(font.FontSize, orig.Height));
}

std::optional<std::int32_t> CBelvo::FindCtr(Object* oControl) {
    // Whatever the lookup cannot name is reported, and the caller acts on no control at all:
    // going on with control 0 would touch a control the developer never named.
    auto name = Read(oControl, Member::Name);
    if (!name) {
        if (name.error() == HostError::ObjectNotSet) ReportMisuse(Misuse::ObjectNotSet, true);
        if (name.error() == HostError::NoSuchProperty) ReportMisuse(Misuse::NoName, true, "Resize");
        return std::nullopt;
    }
    auto text = AsText(name.value());
    if (!text) return std::nullopt;
    // The form itself.
    if (*text == msFormName) return -1;
    // The first control of the same name and the same Index; a control that cannot tell its
    // name or Index matches.
    std::optional<std::int16_t> index;
    if (auto number = ReadNumber(oControl, Member::Index)) index = numbers::ToInteger(*number);
    auto found = index_.Find(*text, index, [this](std::int32_t i) -> std::optional<std::int16_t> {
        auto number = ReadNumber(moCtr[static_cast<std::size_t>(i)], Member::Index);
        return number ? numbers::ToInteger(*number) : std::nullopt;
    });
    if (found) return found;
    // No such control among those captured.
    ReportMisuse(Misuse::UnknownControl, true, *text);
    return std::nullopt;
}

namespace {

// A size read as a Long; 0 when it cannot be read or does not fit.
std::int32_t LongSize(Object* object, Member property) {
    auto value = ReadNumber(object, property);
    return value ? numbers::ToLong(*value).value_or(0) : 0;
}

}  // namespace

// Forms, picture boxes and MDI forms offer their inner area; a Frame or an SSTab its outer size.
bool CBelvo::OffersInnerArea(Object* oObject) const {
    return HasTypeName(oObject, msFormName) || HasTypeName(oObject, "PictureBox") ||
           HasTypeName(oObject, "MDIForm");
}

std::int32_t CBelvo::InnerWidth(Object* oObject) {
    return InnerExtent(oObject, OffersInnerArea(oObject), true);
}

std::int32_t CBelvo::InnerHeight(Object* oObject) {
    return InnerExtent(oObject, OffersInnerArea(oObject), false);
}

std::int32_t CBelvo::InnerExtent(Object* oObject, bool offersInnerArea, bool across) {
    if (across) return LongSize(oObject, offersInnerArea ? Member::ScaleWidth : Member::Width);
    return LongSize(oObject, offersInnerArea ? Member::ScaleHeight : Member::Height);
}

std::int32_t CBelvo::ParentWidth() {
    return LongSize(moParent, Is(moParent, "MDIForm") ? Member::ScaleWidth : Member::Width);
}

std::int32_t CBelvo::ParentHeight() {
    return LongSize(moParent, Is(moParent, "MDIForm") ? Member::ScaleHeight : Member::Height);
}

void CBelvo::Added(Object* oControl) {
    if (!Bound("Added method")) return;
    // The form (or its parent) among its own controls would be moved by every pass, and every
    // move would raise the next pass.
    if (oControl == moForm || oControl == moParent) return;
    // A form already holding the most controls an index can count takes no more.
    auto last = numbers::ToLong(static_cast<double>(mnLastCtr) + 1);
    if (!last) return;
    mnLastCtr = *last;
    SizeControlArrays(true);
    // Measure the form the control was added to, and capture the control at the original size.
    CaptureFormDims();
    auto at = static_cast<std::size_t>(mnLastCtr);
    SetCtr(at, oControl);
    IndexName(mnLastCtr);
    // Its font follows the form-wide maximum, as every other control's.
    RecaptureCtr(mnLastCtr, true);
    mtCtrFont[at].MaxFontSize = FontCap(mnLastCtr, mnMaxFontSize);
    mtCtrFont[at].UseFormMax = true;
    // Place it.
    Resize(oControl);
}

void CBelvo::Moved(Object* oControl) {
    if (!Bound("Moved method")) return;
    // The form itself has no record to store; its pass below lays everything out.
    auto found = FindCtr(oControl);
    if (!found) return;
    CaptureFormDims();
    if (*found >= 0) RecaptureCtr(*found);
    // Place it at its new layout.
    Resize(oControl);
}

}  // namespace belvo
