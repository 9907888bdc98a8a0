// Restrictions: which of a control's distances and sizes stay fixed while its container changes.

#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "resizer/HostAccess.h"
#include "resizer/RestrictionWord.h"
#include "resizer/SwitchBoxes.h"
#include "resizer/modBelvo.h"

namespace belvo {

using namespace hostaccess;
using modBVLimit::Misuse;
using namespace modBelvo;

namespace {

bool IsSpecialCheckBox(const std::optional<std::string>& name) {
    return name == kMemoryBoxName || name == kAutoFontSizeBoxName;
}

// How another control lies beside the enlarged one along one axis: wholly before it, wholly
// after it, on the same span, or overlapping it otherwise. Touching counts as overlapping.
std::int16_t NeighbourPart(std::int64_t otherStart, std::int64_t otherSize, std::int64_t start,
                           std::int64_t size, std::int16_t before, std::int16_t after,
                           std::int16_t same) {
    if (otherStart + otherSize < start) return before;
    if (otherStart > start + size) return after;
    if (otherStart == start && otherSize == size) return same;
    return 0;
}

}  // namespace

void CBelvo::RestrictCtr(Object* oControl, std::int16_t nRestriction) {
    if (!Bound("RestrictCtr method")) return;
    // Which control; the form itself stands for every control on it.
    auto found = FindCtr(oControl);
    if (!found) return;
    const std::int32_t i = *found;
    if (i == -1) {
        RestrictAll(moForm, nRestriction);
        return;
    }
    // Show the hourglass while the row is recorded.
    Write(moForm, Member::MousePointer, static_cast<double>(metrics::kHourglassPointer));
    // One row per control, in the order controls were first restricted.
    if (std::int32_t row = mnRestrictCount > 0 ? index_.RowOf(i) : 0;
        row > 0 && row <= mnRestrictCount) {
        std::int16_t& word = mnRestrictions[static_cast<std::size_t>(row) - 1].Word;
        word = DecodeRestriction(nRestriction).KeepOld ? CombineRestrictions(word, nRestriction)
                                                       : nRestriction;
    } else if (mnRestrictCount < INT32_MAX) {
        mnRestrictions.resize(static_cast<std::size_t>(mnRestrictCount));
        mnRestrictions.push_back({i, nRestriction});
        ++mnRestrictCount;
        index_.AddRow(i, mnRestrictCount);
    }
    // A batch lays its controls out once, at its end.
    if (!mbBatch) ResizeCtr(i, 3);
    Write(moForm, Member::MousePointer, 0.0);
}

void CBelvo::RestrictAll(Object* oContainer, std::int16_t nRestriction) {
    if (!Bound("RestrictAll method")) return;
    // Show the hourglass while the rows are recorded.
    Write(moForm, Member::MousePointer, static_cast<double>(metrics::kHourglassPointer));
    // Which container; the form is -1.
    auto found = FindCtr(oContainer);
    if (!found) {
        Write(moForm, Member::MousePointer, 0.0);
        return;
    }
    const std::int32_t c = *found;
    mbBatch = true;
    // The container's direct children only; on the form, attached special check boxes keep
    // their corners.
    const bool keepCorners = c == -1 && (mchkRemember != nullptr || mchkAutoFontSize != nullptr);
    const std::vector<std::int32_t> children = index_.ChildrenOf(c);
    for (std::int32_t j : children) {
        if (keepCorners && IsSpecialCheckBox(index_.NameOf(j))) continue;
        // A control the lookup takes for the form (the form itself, handed to Added, when a
        // later Form failed before it captured anything) would restrict the form's controls
        // again from inside this loop, without end.
        if (index_.NameOf(j) == msFormName) continue;
        RestrictCtr(moCtr[static_cast<std::size_t>(j)], nRestriction);
    }
    // Lay out the container's contents once, with every new row.
    mbBatch = false;
    ResizeCtr(c, 3);
    Write(moForm, Member::MousePointer, 0.0);
}

void CBelvo::Enlarge(Object* oControl) {
    if (!Bound("Enlarge method")) return;
    // Which control; the form itself means no restriction at all.
    auto found = FindCtr(oControl);
    if (!found) return;
    const std::int32_t i = *found;
    if (i == -1) {
        ResetRestrictedControls();
        return;
    }
    // A control on an SSTab cannot take its container's growth.
    Object* container = mtOrigCtr[static_cast<std::size_t>(i)].Container;
    if (Is(container, "SSTab")) {
        ReportMisuse(Misuse::EnlargeOnSSTab, true);
        return;
    }
    // Record the rows without laying out each control.
    Write(moForm, Member::MousePointer, static_cast<double>(metrics::kHourglassPointer));
    mbBatch = true;
    // The enlarged control keeps all four distances, replacing an earlier restriction.
    RestrictCtr(oControl, gnLARGEST_RESIZE);
    // The neighbours in the same container, where a container that could not be read is the
    // form.
    const std::vector<std::int32_t> neighbours =
        index_.ChildrenOf(mtOrigCtr[static_cast<std::size_t>(i)].ContainerIndex);
    for (std::int32_t j : neighbours)
        if (j != i) RestrictNeighbour(i, j);
    // Lay the container out once, with every new row.
    mbBatch = false;
    Resize(container);
}

void CBelvo::RestrictNeighbour(std::int32_t nEnlarged, std::int32_t nOther) {
    // The special check boxes keep their corner restrictions.
    const auto& name = index_.NameOf(nOther);
    if (!name || IsSpecialCheckBox(name)) return;
    const tCtrDims& e = mtOrigCtr[static_cast<std::size_t>(nEnlarged)];
    const tCtrDims& o = mtOrigCtr[static_cast<std::size_t>(nOther)];
    // How the other control lies beside the enlarged one, across and down.
    auto h = NeighbourPart(o.Left, o.Width, e.Left, e.Width, gnFIX_LEFT + gnFIX_WIDTH,
                           gnFIX_RIGHT + gnFIX_WIDTH, gnFIX_LEFT + gnFIX_RIGHT);
    auto v = NeighbourPart(o.Top, o.Height, e.Top, e.Height, gnFIX_TOP + gnFIX_HEIGHT,
                           gnFIX_BOTTOM + gnFIX_HEIGHT, gnFIX_TOP + gnFIX_BOTTOM);
    // A neighbour beside it on either axis gives way: it replaces its earlier word.
    if (h + v > 0)
        RestrictCtr(moCtr[static_cast<std::size_t>(nOther)], static_cast<std::int16_t>(h + v));
}

void CBelvo::ResetRestrictedControls() {
    // Forget every row.
    mnRestrictCount = 0;
    mnRestrictions.clear();
    index_.ClearRows();
    // The special check boxes get their corners back.
    for (std::size_t at = 0; at < moCtr.size(); ++at) {
        auto i = static_cast<std::int32_t>(at);
        const auto& name = index_.NameOf(i);
        if (name == kMemoryBoxName)
            AttachChkMemory();
        else if (name == kAutoFontSizeBoxName)
            AttachChkAutoFontSize();
    }
    // Lay the whole form out without the developer's restrictions.
    Resize(moForm);
}

}  // namespace belvo
