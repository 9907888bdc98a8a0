// The resize pass: every control to its new place, in proportion to its container or by its
// restriction, and the form kept at or above its minimum size.

#include <cmath>
#include <string_view>
#include <type_traits>

#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "resizer/HiddenControls.h"
#include "resizer/HostAccess.h"
#include "resizer/Numbers.h"

namespace belvo {

using namespace hostaccess;
using numbers::Assign;

namespace {

constexpr int kWidthAxis = 1;
constexpr int kHeightAxis = 2;
constexpr int kBothAxes = 3;

// floor(ratio x size - 1): the product and the difference are each rounded to a Single, as the
// host language computes them.
double ProportionalEdge(float ratio, std::int16_t size) {
    float product = ratio * static_cast<float>(size);
    float lessOne = product - 1.0F;
    return std::floor(static_cast<double>(lessOne));
}

// floor(ratio x size), the product rounded to a Single.
double ProportionalSize(float ratio, std::int16_t size) {
    float product = ratio * static_cast<float>(size);
    return std::floor(static_cast<double>(product));
}

// What a pass does again to a control of a type that lays itself out in its own way.
enum class SpecialFix { None, ApplyTwice, ApplyAndSendBack, HeightWidthThenPlace, SSTab };

SpecialFix SpecialFixOf(std::string_view typeName) {
    static constexpr std::pair<std::string_view, SpecialFix> kFixes[] = {
        {"DBCombo", SpecialFix::ApplyTwice},
        {"RichTextBox", SpecialFix::ApplyTwice},
        {"TabStrip", SpecialFix::ApplyAndSendBack},
        {"Toolbar", SpecialFix::ApplyAndSendBack},
        {"StatusBar", SpecialFix::ApplyAndSendBack},
        {"DBList", SpecialFix::HeightWidthThenPlace},
        {"SSTab", SpecialFix::SSTab},
    };
    for (const auto& [name, fix] : kFixes)
        if (name == typeName) return fix;
    return SpecialFix::None;
}

}  // namespace

void CBelvo::Resize() { RunResize(std::nullopt); }

void CBelvo::Resize(Object* vntControl) { RunResize(vntControl); }

void CBelvo::RunResize(std::optional<Object*> vntControl) {
    for (;;) {
        // 1.
        if (moParent == nullptr && moForm == nullptr) {
            ReportMisuse(106, false, "Resize method");
            return;
        }
        // 2. A hidden form (still in its Form_Load) or a minimized one is laid out when it shows.
        if (moForm == nullptr || ReadBool(moForm, "Visible") != true ||
            ReadNumber(moForm, "WindowState") == 1)
            return;
        // 3. A pass is running further up the call chain: it runs once more when it ends.
        if (bInResize) {
            bResizeAgain = true;
            return;
        }
        // 4.
        Write(moForm, "MousePointer", static_cast<double>(metrics::kHourglassPointer));
        bInResize = true;
        // 5.
        mbPlaced.assign(moCtr.size(), false);
        // 6. Setting the size raises the form's Resize at once; that call finds bInResize set.
        if (auto width = ReadNumber(moForm, "Width"); width && *width < mnMinWidth)
            Write(moForm, "Width", static_cast<double>(mnMinWidth));
        if (auto height = ReadNumber(moForm, "Height"); height && *height < mnMinHeight)
            Write(moForm, "Height", static_cast<double>(mnMinHeight));
        // 7.
        CaptureFormDims();
        // 8. The scope: the axes that changed, the whole form, or one control.
        if (!vntControl) {
            int nAxes = (mtCurDims.Width != mtPrevDims.Width ? kWidthAxis : 0) +
                        (mtCurDims.Height != mtPrevDims.Height ? kHeightAxis : 0);
            if (nAxes != 0) FullPass(nAxes);
        } else if (auto found = FindCtr(*vntControl)) {
            if (*found == -1)
                FullPass(kBothAxes);
            else
                ResizeCtr(*found, kBothAxes);
        }
        // 10.
        Write(moForm, "MousePointer", 0.0);
        bInResize = false;
        // 11. However many calls came in meanwhile, exactly one more pass without an argument.
        // A loop rather than a call, so that a long border drag never deepens the stack.
        if (!bResizeAgain) return;
        bResizeAgain = false;
        vntControl = std::nullopt;
    }
}

void CBelvo::FullPass(int nAxes) {
    // 9.1
    mtPrevDims = mtCurDims;
    // 9.2 The host does not redraw each move of a hidden control; controls inside containers
    // are hidden with their container.
    const std::vector<std::int16_t> onForm = index_.ChildrenOf(-1);
    std::vector<std::optional<bool>> wasVisible(onForm.size());
    for (std::size_t k = 0; k < onForm.size(); ++k) {
        Object* control = moCtr[static_cast<std::size_t>(onForm[k])];
        wasVisible[k] = ReadBool(control, "Visible");
        if (wasVisible[k]) Write(control, "Visible", false);
    }
    // 9.3, 9.4 Containers first, so that every control is measured in its container's new size.
    for (bool containers : {true, false}) {
        for (std::size_t at = 0; at < mtOrigCtr.size(); ++at) {
            auto i = static_cast<std::int16_t>(at);
            if (mtOrigCtr[at].IsContainer == containers && PlaceIfRestricted(i, nAxes))
                PlaceProportional(i, nAxes);
            DoEvents();
        }
    }
    // 9.5
    for (std::size_t k = 0; k < onForm.size(); ++k)
        if (wasVisible[k] && static_cast<std::size_t>(onForm[k]) < moCtr.size())
            Write(moCtr[static_cast<std::size_t>(onForm[k])], "Visible", *wasVisible[k]);
    for (std::size_t at = 0; at < moCtr.size(); ++at) FixSpecialCtr(static_cast<std::int16_t>(at));
}

void CBelvo::ResizeCtr(std::int16_t nIndex, int nAxes) {
    NestingGuard nesting(*this);
    if (nesting.TooDeep()) return;
    if (nIndex >= 0) {
        if (static_cast<std::size_t>(nIndex) >= moCtr.size()) return;
        if (PlaceIfRestricted(nIndex, nAxes)) PlaceProportional(nIndex, nAxes);
        if (!mtOrigCtr[static_cast<std::size_t>(nIndex)].IsContainer) {
            FixSpecialCtr(nIndex);
            return;
        }
    }
    // A copy: a handler run by DoEvents may capture the form again.
    const std::vector<std::int16_t> children = index_.ChildrenOf(nIndex);
    for (std::int16_t j : children) {
        ResizeCtr(j, nAxes);
        DoEvents();
    }
    if (nIndex >= 0) FixSpecialCtr(nIndex);
}

bool CBelvo::PlaceIfRestricted(std::int16_t nIndex, int nAxes) {
    // 1.
    std::int32_t row = mnRestrictCount > 0 ? index_.RowOf(nIndex) : 0;
    if (row == 0 || row > mnRestrictCount) return true;
    // 2.
    PlaceByRestriction(static_cast<std::size_t>(row), nAxes);
    // 3. While the form is smaller than it was made, fixed sizes and distances shrink with it.
    if (mbShrinkFixed)
        if (int nShrink = ShrunkAxes(); nShrink > 0) PlaceProportional(nIndex, nShrink);
    return false;
}

int CBelvo::ShrunkAxes() {
    auto below = [this](const char* property, std::int16_t original) {
        auto now = ReadNumber(moForm, property);
        return now && *now < original;
    };
    return (below("ScaleWidth", mtOrigDims.ScaleWidth) ? kWidthAxis : 0) +
           (below("ScaleHeight", mtOrigDims.ScaleHeight) ? kHeightAxis : 0);
}

void CBelvo::PlaceByRestriction(std::size_t nRow, int nAxes) {
    const std::int16_t i = mnRestrictions[nRow - 1][0];
    const auto at = static_cast<std::size_t>(i);
    // 1.
    PlaceContainerFirst(i, nAxes);
    const tCtrDims orig = mtOrigCtr[at];
    // 2., 3. The container's inner size now and as recorded at the original form size.
    const std::int16_t w = InnerWidth(orig.Container);
    const std::int16_t h = InnerHeight(orig.Container);
    std::int16_t w0 = mtOrigDims.ScaleWidth;
    std::int16_t h0 = mtOrigDims.ScaleHeight;
    if (orig.ContainerIndex >= 0) {
        const tCtrDims& outer = mtOrigCtr[static_cast<std::size_t>(orig.ContainerIndex)];
        w0 = outer.InnerWidth;
        h0 = outer.InnerHeight;
    }
    // 4.
    DecodeRestriction(mnRestrictions[nRow - 1][1]);
    // 5., 6. One axis at a time: start from the original place, then apply the fixed edges.
    auto place = [](double edge, double size, double d, double pEdge, double pSize, bool fixNear,
                    bool fixFar, bool fixSize) -> std::pair<double, double> {
        const double reach = pEdge + pSize - edge;  // size up to the proportional far edge
        if (fixNear && fixFar) return {edge, size + d};
        if (fixSize) return {fixNear ? edge : fixFar ? edge + d : pEdge, size};
        if (fixNear) return {edge, reach};
        if (fixFar) return {edge + d + size - reach, reach};
        return {pEdge, pSize};
    };
    tCtrDims& target = mtNewCtr[at];
    // Each axis starts from the original place; a result that does not fit is not stored.
    auto axis = [&](auto tCtrDims::*edge, std::int16_t tCtrDims::*size, float tCtrDims::*edgeRatio,
                    float tCtrDims::*sizeRatio, std::int16_t now, std::int16_t before, bool fixNear,
                    bool fixFar, bool fixSize) {
        target.*edge = orig.*edge;
        target.*size = orig.*size;
        auto [newEdge, newSize] =
            place(orig.*edge, orig.*size, now - before, ProportionalEdge(orig.*edgeRatio, now),
                  ProportionalSize(orig.*sizeRatio, now), fixNear, fixFar, fixSize);
        Assign(target.*edge,
               numbers::Rounded<std::remove_reference_t<decltype(target.*edge)>>(newEdge));
        Assign(target.*size, numbers::ToInteger(newSize));
    };
    if ((nAxes & kWidthAxis) != 0)
        axis(&tCtrDims::Left, &tCtrDims::Width, &tCtrDims::LeftRatio, &tCtrDims::WidthRatio, w, w0,
             mbFixLeft, mbFixRight, mbFixWidth);
    if ((nAxes & kHeightAxis) != 0)
        axis(&tCtrDims::Top, &tCtrDims::Height, &tCtrDims::TopRatio, &tCtrDims::HeightRatio, h, h0,
             mbFixTop, mbFixBottom, mbFixHeight);
    // 7.
    mbPlaced[at] = true;
    ApplyCtr(i);
}

void CBelvo::PlaceProportional(std::int16_t nIndex, int nAxes) {
    const auto at = static_cast<std::size_t>(nIndex);
    // 1.
    PlaceContainerFirst(nIndex, nAxes);
    const tCtrDims orig = mtOrigCtr[at];
    tCtrDims& target = mtNewCtr[at];
    // 2.
    if ((nAxes & kWidthAxis) != 0) {
        std::int16_t w = InnerWidth(orig.Container);
        Assign(target.Left, numbers::ToLong(ProportionalEdge(orig.LeftRatio, w)));
        Assign(target.Width, numbers::ToInteger(ProportionalSize(orig.WidthRatio, w)));
    }
    // 3.
    if ((nAxes & kHeightAxis) != 0) {
        std::int16_t h = InnerHeight(orig.Container);
        Assign(target.Top, numbers::ToInteger(ProportionalEdge(orig.TopRatio, h)));
        Assign(target.Height, numbers::ToInteger(ProportionalSize(orig.HeightRatio, h)));
    }
    // 4.
    mbPlaced[at] = true;
    ApplyCtr(nIndex);
}

void CBelvo::PlaceContainerFirst(std::int16_t nIndex, int nAxes) {
    const tCtrDims& orig = mtOrigCtr[static_cast<std::size_t>(nIndex)];
    if (!orig.IsContainer || orig.ContainerIndex < 0) return;
    const std::int16_t outer = orig.ContainerIndex;
    if (static_cast<std::size_t>(outer) >= mbPlaced.size() ||
        mbPlaced[static_cast<std::size_t>(outer)])
        return;
    // Outward first: the outer container gets its new size before this one is measured in it.
    NestingGuard nesting(*this);
    if (nesting.TooDeep()) return;
    if (PlaceIfRestricted(outer, nAxes)) PlaceProportional(outer, nAxes);
}

// A control hidden by moving it 75000 twips to the left stays hidden: it goes 75000 twips left of
// its target. The target itself keeps the real place, so a later pass that does not recompute
// the width, and ApplyByProperty and FixSpecialCtr, start from the real place and lower it here
// again, instead of lowering an already lowered value.
double CBelvo::ShownOrHiddenLeft(std::int16_t nIndex, const char* leftProperty) {
    Object* control = moCtr[static_cast<std::size_t>(nIndex)];
    double left = mtNewCtr[static_cast<std::size_t>(nIndex)].Left;
    auto now = ReadNumber(control, leftProperty);
    return now && *now < kHiddenBelow ? left - kHiddenShift : left;
}

void CBelvo::ApplyCtr(std::int16_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    // 1. A control without a font, or one that refuses the size, keeps its font.
    Write(control, "FontSize", static_cast<double>(NewFontSize(nIndex)));
    const tCtrDims target = mtNewCtr[at];
    // 2. A line by its end points.
    if (Is(control, "Line")) {
        Write(control, "X1", ShownOrHiddenLeft(nIndex, "X1"));
        if (auto x1 = ReadNumber(control, "X1")) Write(control, "X2", *x1 + target.Width);
        Write(control, "Y1", static_cast<double>(target.Top));
        Write(control, "Y2", static_cast<double>(target.Top) + target.Height);
        return;
    }
    // 3. One Move, so the host redraws once; a control that cannot Move gets what it can take.
    if (!Invoke(control, "Move",
                {ShownOrHiddenLeft(nIndex, "Left"), static_cast<double>(target.Top),
                 static_cast<double>(target.Width), static_cast<double>(target.Height)}))
        ApplyByProperty(nIndex);
}

void CBelvo::ApplyByProperty(std::int16_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    const tCtrDims target = mtNewCtr[at];
    Write(control, "Left", ShownOrHiddenLeft(nIndex, "Left"));
    Write(control, "Top", static_cast<double>(target.Top));
    Write(control, "Width", static_cast<double>(target.Width));
    Write(control, "Height", static_cast<double>(target.Height));
}

void CBelvo::FixSpecialCtr(std::int16_t nIndex) {
    const auto at = static_cast<std::size_t>(nIndex);
    Object* control = moCtr[at];
    auto typeName = TypeNameOf(control);
    if (!typeName) return;
    switch (SpecialFixOf(*typeName)) {
        case SpecialFix::None:
            return;
        case SpecialFix::ApplyTwice:
            ApplyByProperty(nIndex);
            ApplyByProperty(nIndex);
            return;
        case SpecialFix::ApplyAndSendBack:
            ApplyByProperty(nIndex);
            Invoke(control, "ZOrder", {1.0});
            return;
        case SpecialFix::HeightWidthThenPlace: {
            const tCtrDims target = mtNewCtr[at];
            Write(control, "Height", static_cast<double>(target.Height));
            Write(control, "Width", static_cast<double>(target.Width));
            for (int time = 0; time < 3; ++time) {
                Write(control, "Left", ShownOrHiddenLeft(nIndex, "Left"));
                Write(control, "Top", static_cast<double>(target.Top));
            }
            return;
        }
        case SpecialFix::SSTab:
            if (ShrunkAxes() != 0) ApplyByProperty(nIndex);
            return;
    }
}

float CBelvo::MinWidth() {
    if (moForm == nullptr) {
        ReportMisuse(106, false, "MinWidth property");
        return 0;
    }
    return mnMinWidth;
}

float CBelvo::MinHeight() {
    if (moForm == nullptr) {
        ReportMisuse(106, false, "MinHeight property");
        return 0;
    }
    return mnMinHeight;
}

// A value up to 10 is a factor of the original size, the product taken in single precision;
// above 10 it is twips.
std::optional<std::int16_t> CBelvo::MinimumOf(float value, std::int16_t original) const {
    if (value <= 0) return std::nullopt;
    if (value <= 10) return numbers::ToInteger(value * static_cast<float>(original));
    return numbers::ToInteger(value);
}

void CBelvo::MinWidth(float value) {
    if (moForm == nullptr) {
        ReportMisuse(106, false, "MinWidth property");
        return;
    }
    Assign(mnMinWidth, MinimumOf(value, mtOrigDims.Width));
}

void CBelvo::MinHeight(float value) {
    if (moForm == nullptr) {
        ReportMisuse(106, false, "MinHeight property");
        return;
    }
    Assign(mnMinHeight, MinimumOf(value, mtOrigDims.Height));
}

}  // namespace belvo
