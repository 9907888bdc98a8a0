#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/Member.h"
#include "resizer/BelvoState.h"
#include "resizer/ControlIndex.h"
#include "resizer/modBVLimit.h"

namespace belvo {

class Host;
class Object;

// Makes one absolutely positioned form dynamic: bound to the form with Form (after MDIForm for an
// MDI child), it captures the form's size and every control's place, size, container and font;
// on each Resize it moves and resizes every control in proportion to its container, honouring
// the restrictions recorded with RestrictCtr, RestrictAll and Enlarge and the form's minimum size.
//
// The instance references the form, its controls and the host; it owns none of them, and they
// must outlive it (the form releases its instance in its Unload event). Nothing is thrown: a host
// property that cannot be read or set is skipped and the member goes on with its next step, and a
// misuse (a member used before Form is set, an object that is not a control of the form) raises
// the diagnostics prompt of modBVLimit, after which the member returns without acting.
//
// All calls must come on the host's user-interface thread. Members may let pending events run;
// a Resize that arrives while a pass runs becomes exactly one further pass. The instance must not
// be destroyed from an event that one of its own members let run: release it once that member
// has returned.
class CBelvo : private BelvoState {
public:
    explicit CBelvo(Host& host);
    CBelvo(const CBelvo&) = delete;
    CBelvo& operator=(const CBelvo&) = delete;
    ~CBelvo();

    // Binds the instance to `form` and captures it. For an MDI child, set MDIForm first.
    void Form(Object* form);
    // Records the MDI parent of an MDI child; set it before Form.
    void MDIForm(Object* mdiForm);

    // Lays the form out again. Without an argument: along the axes whose size changed since the
    // last full pass (this is what the form's Resize event calls). With the form: the whole form
    // along both axes. With a control: that control and, for a container, its contents.
    void Resize();
    void Resize(Object* vntControl);

    // Minimum outer form size: a value up to 10 is a factor of the original size, above 10 twips;
    // 0 or below is ignored. Binding sets both to 1, the original size.
    float MinHeight();
    float MinWidth();
    void MinHeight(float value);
    void MinWidth(float value);

    // Whether restricted controls shrink in proportion while the form is smaller than its
    // original inner size (default True).
    bool ShrinkFixedControls() const { return mbShrinkFixed; }
    void ShrinkFixedControls(bool value) { mbShrinkFixed = value; }

    // Restricts one control (the form: every control directly on it) with a restriction word of
    // modBelvo's flags; with gnKEEP_OLD the word is merged into the control's earlier one.
    void RestrictCtr(Object* oControl, std::int16_t nRestriction);
    // Restricts every control directly on `oContainer` (the form or a container control).
    void RestrictAll(Object* oContainer, std::int16_t nRestriction);
    // Makes one control take all the room its container gains; its neighbours give way.
    void Enlarge(Object* oControl);
    // Forgets every restriction (the special check boxes keep their corners) and lays out anew.
    void ResetRestrictedControls();

    // The form-wide maximum font size (with the form: 0 fonts stay at most at their original
    // size, 1 they follow the layout, n they never exceed n points) or one control's own cap.
    std::int16_t MaxFontSize(Object* ctrControl);
    void MaxFontSize(Object* ctrControl, std::int16_t value);

    // Whether the form remembers its place and size in the settings store (written when the
    // instance is released); a memory check box attached to the instance shows and sets it.
    bool RememberForm();
    void RememberForm(bool value);
    void ChkRememberForm(Object* checkBox);

    // Places the form in proportion to the screen (an MDI child: its parent's inner area),
    // unless stored placement entries were found and `Always` is not True. RLeft, RTop: -1 keep
    // (RTop: left out), below 1 a fraction, 1 centred, 2 against the far edge. RWidth, RHeight:
    // left out the size at the latest pass, 0 the original size, else a fraction.
    void RatioMove(float RLeft, std::optional<double> RTop = std::nullopt,
                   std::optional<double> RWidth = std::nullopt,
                   std::optional<double> RHeight = std::nullopt,
                   std::optional<bool> Always = std::nullopt);
    void CenterForm(std::optional<bool> Always = std::nullopt);

    // Captures the form again (after controls were added or removed); restrictions survive.
    void ResetDimensions();
    // Appends a control created after the capture and places it.
    void Added(Object* oControl);
    // Takes a control's present place and size as its layout and places it.
    void Moved(Object* oControl);

    // The instance's whole state, for diagnostics and tests.
    const BelvoState& State() const { return *this; }

private:
    // Binding and capture.
    void CaptureFormDims();
    // Captures control i into the scratch record mtCtr, which is not cleared first: a field whose
    // read fails (or an inner size, for a control that is no container) keeps the value of the
    // control captured before it.
    void CaptureCtr(std::int32_t nIndex);
    void RecaptureCtr(std::int32_t nIndex, bool bFont = false);
    // The index of a control among those captured, -1 for the form itself; nothing when the
    // object is not one of them (the misuse is reported here).
    std::optional<std::int32_t> FindCtr(Object* oControl);
    bool OffersInnerArea(Object* oObject) const;
    std::int32_t InnerWidth(Object* oObject);
    std::int32_t InnerHeight(Object* oObject);
    // InnerWidth (across) or InnerHeight of a container whose OffersInnerArea is known.
    static std::int32_t InnerExtent(Object* oObject, bool offersInnerArea, bool across);
    std::int32_t ParentWidth();
    std::int32_t ParentHeight();
    // Per-control arrays sized for controls 0 to mnLastCtr.
    void SizeControlArrays(bool keepContents);
    // Makes `control` control i of moCtr.
    void SetCtr(std::size_t at, Object* control);
    // Stores the scratch record as control i's original record.
    void StoreOrigCtr(std::int32_t nIndex);
    // Reads control i's Name and Index into the lookup index.
    void IndexName(std::int32_t nIndex);
    void ReportMisuse(modBVLimit::Misuse nCode, bool withForm,
                      const std::optional<std::string>& text = std::nullopt);
    // Whether Form is set; when it is not, reports the misuse of `member` (as "RatioMove method").
    bool Bound(const char* member);

    // Resize pass.
    void RunResize(std::optional<Object*> vntControl);
    void FullPass(int nAxes);
    void ResizeCtr(std::int32_t nIndex, int nAxes);
    // Places one control by its restriction, or in proportion when it has none.
    void PlaceCtr(std::int32_t nIndex, int nAxes);
    bool PlaceIfRestricted(std::int32_t nIndex, int nAxes);
    // The axes (1 width, 2 height) along which the form's inner size is below the original.
    int ShrunkAxes();
    void PlaceByRestriction(std::size_t nRow, int nAxes);
    void PlaceProportional(std::int32_t nIndex, int nAxes);
    void PlaceContainerFirst(std::int32_t nIndex, int nAxes);
    void ApplyCtr(std::int32_t nIndex);
    // Whether control i, now at `left` (its Left, a line's X1), is hidden.
    bool IsHidden(std::int32_t nIndex, double left) const;
    // The target Left (or X1) of control i, lowered by 75000 twips while the control is hidden,
    // as the pass writes it; the present place is read from `leftProperty`.
    tPlacedLeft LeftToPlace(std::int32_t nIndex, Member leftProperty);
    // Writes a Left (or X1) from LeftToPlace and remembers it once the host took it.
    void WriteLeft(std::int32_t nIndex, Member leftProperty);
    std::optional<std::int32_t> MinimumOf(float value, std::int32_t original) const;
    void ApplyByProperty(std::int32_t nIndex);
    void FixSpecialCtr(std::int32_t nIndex);
    void DoEvents();

    // Restrictions.
    void RestrictNeighbour(std::int32_t nEnlarged, std::int32_t nOther);

    // Fonts.
    std::int16_t FontCap(std::int32_t nIndex, std::int16_t nValue) const;
    std::int16_t NewFontSize(std::int32_t nIndex) const;
    void SetChkAutoFontSize(std::int16_t nValue);
    void AttachChkAutoFontSize();
    // The form's check box of that name, or nullptr when it has none (or the control of that
    // name is not a check box).
    Object* FindCheckBox(const char* name) const;
    // Parks a special check box as a square in a top corner and restricts it there.
    void ParkCheckBox(Object* box, bool rightCorner, std::int16_t nRestriction);

    // Form memory.
    void LoadSettings();
    void SaveSettings();
    void AttachChkMemory();
    std::string Section() const { return "Belvo" + msFormName; }

    Host& host_;
    ControlIndex index_;
};

}  // namespace belvo
