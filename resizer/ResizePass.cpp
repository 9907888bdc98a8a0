// The resize pass: every control to its new place, in proportion to its container or by its
// restriction, and the form kept at or above its minimum size.

#include <cmath>

#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "resizer/HiddenControls.h"
#include "resizer/HostAccess.h"
#include "resizer/Numbers.h"
#include "resizer/Placement.h"
#include "resizer/RestrictionWord.h"
#include "resizer/SpecialFix.h"

namespace belvo {

using namespace hostaccess;
using numbers::Assign;

namespace {

constexpr int kWidthAxis = 1;
constexpr int kHeightAxis = 2;
constexpr int kBothAxes = 3;

// Where one axis of a control lives in its record: Left, Width and their ratios, or Top, Height
// and theirs.
struct AxisFields {
    int axis;
    std::int32_t tCtrDims::*edge;
    std::int32_t tCtrDims::*size;
    float tCtrDims::*edgeRatio;
    float tCtrDims::*sizeRatio;
};

constexpr AxisFields kAcross{kWidthAxis, &tCtrDims::Left, &tCtrDims::Width, &tCtrDims::LeftRatio,
                             &tCtrDims::WidthRatio};
constexpr AxisFields kDown{kHeightAxis, &tCtrDims::Top, &tCtrDims::Height, &tCtrDims::TopRatio,
                           &tCtrDims::HeightRatio};

placement::AxisCapture CaptureOf(const tCtrDims& control, const AxisFields& axis) {
    return {control.*axis.edge, control.*axis.size, control.*axis.edgeRatio,
            control.*axis.sizeRatio};
}

// A placed axis into a target; a value that does not fit a Long is not stored.
void Store(const placement::AxisPlace& place, tCtrDims& target, const AxisFields& axis) {
    Assign(target.*axis.edge, numbers::ToLong(place.edge));
    Assign(target.*axis.size, numbers::ToLong(place.size));
}

}  // namespace

void CBelvo::Resize() { RunResize(std::nullopt); }

void CBelvo::Resize(Object* vntControl) { RunResize(vntControl); }

void CBelvo::RunResize(std::optional<Object*> vntControl) {
    for (;;) {
        // Used before Form: a misuse, unless the MDI parent is already given and Form is yet to
        // come.
        if (moParent == nullptr && !Bound("Resize method")) return;
        // A hidden form (still in its Form_Load) or a minimized one is laid out when it shows.
        if (moForm == nullptr || ReadBool(moForm, Member::Visible) != true ||
            ReadNumber(moForm, Member::WindowState) == 1)
            return;
        // A pass is running further up the call chain: it runs once more when it ends.
        if (bInResize) {
            bResizeAgain = true;
            return;
        }
        // Show the hourglass for the length of the pass.
        Write(moForm, Member::MousePointer, static_cast<double>(metrics::kHourglassPointer));
        bInResize = true;
        // No control is placed yet in this pass.
        mbPlaced.assign(moCtr.size(), false);
        // Keep the form at its minimum; the host raises Resize at once, which finds bInResize set.
        if (auto width = ReadNumber(moForm, Member::Width); width && *width < mnMinWidth)
            Write(moForm, Member::Width, static_cast<double>(mnMinWidth));
        if (auto height = ReadNumber(moForm, Member::Height); height && *height < mnMinHeight)
            Write(moForm, Member::Height, static_cast<double>(mnMinHeight));
        // Measure the form.
        CaptureFormDims();
        // The scope: the axes that changed, the whole form, or one control.
        if (!vntControl) {
            int nAxes = mbRecomputeBoth
                            ? kBothAxes
                            : (mtCurDims.Width != mtPrevDims.Width ? kWidthAxis : 0) +
                                  (mtCurDims.Height != mtPrevDims.Height ? kHeightAxis : 0);
            if (nAxes != 0) FullPass(nAxes);
        } else if (auto found = FindCtr(*vntControl)) {
            if (*found == -1)
                FullPass(kBothAxes);
            else
                ResizeCtr(*found, kBothAxes);
        }
        // The pass is done.
        Write(moForm, Member::MousePointer, 0.0);
        bInResize = false;
        // However many calls came in meanwhile, exactly one more pass without an argument.
        // A loop rather than a call, so that a long border drag never deepens the stack.
        if (!bResizeAgain) return;
        bResizeAgain = false;
        vntControl = std::nullopt;
    }
}

void CBelvo::FullPass(int nAxes) {
    // Remember the size this pass lays out for.
    mtPrevDims = mtCurDims;
    if (nAxes == kBothAxes) mbRecomputeBoth = false;
    // Hide every control on the form so the pass paints once; controls inside containers
    // are hidden with their container.
    const std::vector<std::int32_t> onForm = index_.ChildrenOf(-1);
    std::vector<std::optional<bool>> wasVisible(onForm.size());
    for (std::size_t k = 0; k < onForm.size(); ++k) {
        Object* control = moCtr[static_cast<std::size_t>(onForm[k])];
        wasVisible[k] = ReadBool(control, Member::Visible);
        if (wasVisible[k]) Write(control, Member::Visible, false);
    }
    // Containers first, so that every control is measured in its container's new size.
    for (bool containers : {true, false}) {
        for (std::size_t at = 0; at < mtOrigCtr.size(); ++at) {
            auto i = static_cast<std::int32_t>(at);
            if (mtOrigCtr[at].IsContainer == containers) PlaceCtr(i, nAxes);
            DoEvents();
        }
    }
    // Show the controls again, then fix up the types that lay themselves out in their own way.
    for (std::size_t k = 0; k < onForm.size(); ++k)
        if (wasVisible[k] && static_cast<std::size_t>(onForm[k]) < moCtr.size())
            Write(moCtr[static_cast<std::size_t>(onForm[k])], Member::Visible, *wasVisible[k]);
    for (std::size_t at = 0; at < moCtr.size(); ++at) FixSpecialCtr(static_cast<std::int32_t>(at));
}

void CBelvo::PlaceCtr(std::int32_t nIndex, int nAxes) {
    if (PlaceIfRestricted(nIndex, nAxes)) PlaceProportional(nIndex, nAxes);
}

// A container, then everything inside it, depth first; each container is fixed up once its
// contents are placed. The nesting is walked with a stack of its own rather than by recursion,
// so that containers nested thousands deep need no deeper call stack than a flat form.
void CBelvo::ResizeCtr(std::int32_t nIndex, int nAxes) {
    struct Level {
        std::int32_t container;
        std::vector<std::int32_t> children;  // a copy: DoEvents may capture the form again
        std::size_t next = 0;
    };
    std::vector<Level> levels;
    // Places one control; a container opens a level for its contents.
    auto enter = [&](std::int32_t i) {
        if (i >= 0) {
            if (static_cast<std::size_t>(i) >= moCtr.size()) return false;
            PlaceCtr(i, nAxes);
            if (!mtOrigCtr[static_cast<std::size_t>(i)].IsContainer) {
                FixSpecialCtr(i);
                return false;
            }
        }
        levels.push_back({i, index_.ChildrenOf(i)});
        return true;
    };
    enter(nIndex);
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next < level.children.size()) {
            const std::int32_t child = level.children[level.next++];
            // Records captured at different times (a control moved into another container and
            // told with Moved) can say that two containers lie in each other; no nesting without
            // such a loop is deeper than the number of controls.
            const bool opened = levels.size() <= moCtr.size() && enter(child);
            if (!opened) DoEvents();
            continue;
        }
        const std::int32_t done = level.container;
        levels.pop_back();
        if (done >= 0 && static_cast<std::size_t>(done) < moCtr.size()) FixSpecialCtr(done);
        // The container's own turn among its siblings ends with its contents.
        if (!levels.empty()) DoEvents();
    }
}

bool CBelvo::PlaceIfRestricted(std::int32_t nIndex, int nAxes) {
    // A control without a row is placed in proportion by the caller.
    std::int32_t row = mnRestrictCount > 0 ? index_.RowOf(nIndex) : 0;
    if (row == 0 || row > mnRestrictCount) return true;
    // Place it by its row's restriction.
    PlaceByRestriction(static_cast<std::size_t>(row), nAxes);
    // While the form is smaller than it was made, fixed sizes and distances shrink with it.
    if (mbShrinkFixed)
        if (int nShrink = ShrunkAxes(); nShrink > 0) PlaceProportional(nIndex, nShrink);
    return false;
}

int CBelvo::ShrunkAxes() {
    auto below = [this](Member property, std::int32_t original) {
        auto now = ReadNumber(moForm, property);
        return now && *now < original;
    };
    return (below(Member::ScaleWidth, mtOrigDims.ScaleWidth) ? kWidthAxis : 0) +
           (below(Member::ScaleHeight, mtOrigDims.ScaleHeight) ? kHeightAxis : 0);
}

void CBelvo::PlaceByRestriction(std::size_t nRow, int nAxes) {
    const std::int32_t i = mnRestrictions[nRow - 1].Index;
    const auto at = static_cast<std::size_t>(i);
    // Outer containers first, so that the container is measured at its new size.
    PlaceContainerFirst(i, nAxes);
    const tCtrDims orig = mtOrigCtr[at];
    // The container's inner size now and as recorded at the original form size.
    const std::int32_t w = InnerWidth(orig.Container);
    const std::int32_t h = InnerHeight(orig.Container);
    std::int32_t w0 = mtOrigDims.ScaleWidth;
    std::int32_t h0 = mtOrigDims.ScaleHeight;
    if (orig.ContainerIndex >= 0) {
        const tCtrDims& outer = mtOrigCtr[static_cast<std::size_t>(orig.ContainerIndex)];
        w0 = outer.InnerWidth;
        h0 = outer.InnerHeight;
    }
    const tRestrictionFlags flags = DecodeRestriction(mnRestrictions[nRow - 1].Word);
    // Each axis this pass recomputes starts from the original place, then keeps what the
    // restriction fixes; a result that does not fit is not stored.
    tCtrDims& target = mtNewCtr[at];
    auto restrict = [&](const AxisFields& axis, placement::AxisFixes fixes, std::int32_t inner,
                        std::int32_t innerAtCapture) {
        if ((nAxes & axis.axis) == 0) return;
        target.*axis.edge = orig.*axis.edge;
        target.*axis.size = orig.*axis.size;
        Store(placement::Restricted(CaptureOf(orig, axis), fixes, inner, innerAtCapture), target,
              axis);
    };
    restrict(kAcross, {flags.FixLeft, flags.FixRight, flags.FixWidth}, w, w0);
    restrict(kDown, {flags.FixTop, flags.FixBottom, flags.FixHeight}, h, h0);
    mbPlaced[at] = true;
    ApplyCtr(i);
}

void CBelvo::PlaceProportional(std::int32_t nIndex, int nAxes) {
    const auto at = static_cast<std::size_t>(nIndex);
    // Outer containers first, so that the container is measured at its new size.
    PlaceContainerFirst(nIndex, nAxes);
    const tCtrDims orig = mtOrigCtr[at];
    tCtrDims& target = mtNewCtr[at];
    // The container is measured for each axis this pass recomputes; the other axis keeps the
    // previous pass's target.
    for (const AxisFields* axis : {&kAcross, &kDown})
        if ((nAxes & axis->axis) != 0)
            Store(placement::Proportional(
                      CaptureOf(orig, *axis),
                      InnerExtent(orig.Container, orig.ContainerOffersInnerArea, axis == &kAcross)),
                  target, *axis);
    mbPlaced[at] = true;
    ApplyCtr(nIndex);
}

// Outward first: every outer container not yet placed in this pass gets its new size, the
// outermost first, before the container inside it is measured. The chain is gathered before any
// of it is placed, and marked placed at once, so that placing one link never walks it again.
void CBelvo::PlaceContainerFirst(std::int32_t nIndex, int nAxes) {
    std::vector<std::int32_t> unplaced;  // innermost first
    for (std::int32_t inner = nIndex;;) {
        const tCtrDims& orig = mtOrigCtr[static_cast<std::size_t>(inner)];
        if (!orig.IsContainer || orig.ContainerIndex < 0) break;
        const auto outer = static_cast<std::size_t>(orig.ContainerIndex);
        // A loop in the records (two containers said to lie in each other) ends the chain.
        if (outer >= mbPlaced.size() || mbPlaced[outer] || unplaced.size() >= moCtr.size()) break;
        mbPlaced[outer] = true;
        unplaced.push_back(orig.ContainerIndex);
        inner = orig.ContainerIndex;
    }
    for (auto outer = unplaced.rbegin(); outer != unplaced.rend(); ++outer) PlaceCtr(*outer, nAxes);
}

// Only the program hides a control: a place below -1000 that the class itself gave a control (a
// fixed right distance on a narrowed form) leaves it shown, so that it comes back with the form.
bool CBelvo::IsHidden(std::int32_t nIndex, double left) const {
    const auto at = static_cast<std::size_t>(nIndex);
    if (at < mtPlacedLeft.size() && mtPlacedLeft[at].Known && mtPlacedLeft[at].Left == left)
        return mtPlacedLeft[at].Hidden;
    return left < kHiddenBelow;
}

// A hidden control stays hidden: it goes 75000 twips left of its target. The target itself keeps
// the real place, so a later pass that does not recompute the width, and ApplyByProperty and
// FixSpecialCtr, start from the real place and lower it here again, instead of lowering an
// already lowered value.
tPlacedLeft CBelvo::LeftToPlace(std::int32_t nIndex, Member leftProperty) {
    const auto at = static_cast<std::size_t>(nIndex);
    auto now = ReadNumber(moCtr[at], leftProperty);
    const bool hidden = now && IsHidden(nIndex, *now);
    const double left = mtNewCtr[at].Left;
    return {true, hidden ? left - kHiddenShift : left, hidden};
}

void CBelvo::WriteLeft(std::int32_t nIndex, Member leftProperty) {
    const auto at = static_cast<std::size_t>(nIndex);
    tPlacedLeft placed = LeftToPlace(nIndex, leftProperty);
    if (Write(moCtr[at], leftProperty, placed.Left)) mtPlacedLeft[at] = placed;
}

void CBelvo::ApplyCtr(std::int32_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    // Set the font for the new size; a control without one, or refusing the size, keeps its own.
    Write(control, Member::FontSize, static_cast<double>(NewFontSize(nIndex)));
    const tCtrDims target = mtNewCtr[at];
    // A line by its end points.
    if (IsKind(control, ControlKind::Line)) {
        WriteLeft(nIndex, Member::X1);
        if (auto x1 = ReadNumber(control, Member::X1))
            Write(control, Member::X2, *x1 + target.Width);
        Write(control, Member::Y1, static_cast<double>(target.Top));
        Write(control, Member::Y2, static_cast<double>(target.Top) + target.Height);
        return;
    }
    // One Move, so the host redraws once; a control that cannot Move gets what it can take.
    tPlacedLeft placed = LeftToPlace(nIndex, Member::Left);
    if (MoveTo(control, placed.Left, target.Top, target.Width, target.Height))
        mtPlacedLeft[at] = placed;
    else
        ApplyByProperty(nIndex);
}

void CBelvo::ApplyByProperty(std::int32_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    const tCtrDims target = mtNewCtr[at];
    WriteLeft(nIndex, Member::Left);
    Write(control, Member::Top, static_cast<double>(target.Top));
    Write(control, Member::Width, static_cast<double>(target.Width));
    Write(control, Member::Height, static_cast<double>(target.Height));
}

void CBelvo::FixSpecialCtr(std::int32_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    switch (meSpecialFix[at]) {
        case SpecialFix::None:
            return;
        case SpecialFix::ApplyTwice:
            ApplyByProperty(nIndex);
            ApplyByProperty(nIndex);
            return;
        case SpecialFix::ApplyAndSendBack:
            ApplyByProperty(nIndex);
            SendToBack(control);
            return;
        case SpecialFix::HeightWidthThenPlace: {
            const tCtrDims target = mtNewCtr[at];
            Write(control, Member::Height, static_cast<double>(target.Height));
            Write(control, Member::Width, static_cast<double>(target.Width));
            for (int time = 0; time < 3; ++time) {
                WriteLeft(nIndex, Member::Left);
                Write(control, Member::Top, static_cast<double>(target.Top));
            }
            return;
        }
        case SpecialFix::SSTab:
            if (ShrunkAxes() != 0) ApplyByProperty(nIndex);
            return;
    }
}

float CBelvo::MinWidth() {
    if (!Bound("MinWidth property")) return 0;
    return mnMinWidth;
}

float CBelvo::MinHeight() {
    if (!Bound("MinHeight property")) return 0;
    return mnMinHeight;
}

// A value up to 10 is a factor of the original size, the product taken in single precision;
// above 10 it is twips.
std::optional<std::int32_t> CBelvo::MinimumOf(float value, std::int32_t original) const {
    if (value <= 0) return std::nullopt;
    if (value <= 10) return numbers::ToLong(value * static_cast<float>(original));
    return numbers::ToLong(value);
}

void CBelvo::MinWidth(float value) {
    if (!Bound("MinWidth property")) return;
    Assign(mnMinWidth, MinimumOf(value, mtOrigDims.Width));
}

void CBelvo::MinHeight(float value) {
    if (!Bound("MinHeight property")) return;
    Assign(mnMinHeight, MinimumOf(value, mtOrigDims.Height));
}

}  // namespace belvo
