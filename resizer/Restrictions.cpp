// Restrictions: which of a control's distances and sizes stay fixed while its container changes.

#include <algorithm>

#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "resizer/HostAccess.h"
#include "resizer/SwitchBoxes.h"
#include "resizer/modBelvo.h"

namespace belvo {

using namespace hostaccess;
using namespace modBelvo;

namespace {

constexpr std::int16_t kPlacementFlags[] = {gnFIX_LEFT,   gnFIX_TOP,   gnFIX_RIGHT,
                                            gnFIX_BOTTOM, gnFIX_WIDTH, gnFIX_HEIGHT};

// The flag test of the host language: the remainder of the word by twice the flag, which takes
// the word's sign, is at least the flag. A negative word so has no flag at all.
bool HasFlag(std::int16_t word, std::int16_t flag) { return word % (2 * flag) >= flag; }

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

void CBelvo::DecodeRestriction(std::int16_t nRestriction) {
    mbFixLeft = HasFlag(nRestriction, gnFIX_LEFT);
    mbFixTop = HasFlag(nRestriction, gnFIX_TOP);
    mbFixRight = HasFlag(nRestriction, gnFIX_RIGHT);
    mbFixBottom = HasFlag(nRestriction, gnFIX_BOTTOM);
    mbFixWidth = HasFlag(nRestriction, gnFIX_WIDTH);
    mbFixHeight = HasFlag(nRestriction, gnFIX_HEIGHT);
    mbKeepOld = HasFlag(nRestriction, gnKEEP_OLD);
}

void CBelvo::CombineRestrictions(std::int16_t nOld, std::int16_t nNew, std::int16_t& nResult) {
    nResult = 0;
    for (std::int16_t flag : kPlacementFlags)
        if (HasFlag(nOld, flag) || HasFlag(nNew, flag))
            nResult = static_cast<std::int16_t>(nResult + flag);
    DecodeRestriction(nResult);
}

void CBelvo::RestrictCtr(Object* oControl, std::int16_t nRestriction) {
    // 1.
    if (moForm == nullptr) {
        ReportMisuse(106, false, "RestrictCtr method");
        return;
    }
    // 2.
    auto found = FindCtr(oControl);
    if (!found) return;
    const std::int16_t i = *found;
    // 3.
    DecodeRestriction(nRestriction);
    // 4.
    if (i == -1) {
        RestrictAll(moForm, nRestriction);
        return;
    }
    // 5.
    Write(moForm, "MousePointer", static_cast<double>(metrics::kHourglassPointer));
    // 6. One row per control, in the order controls were first restricted.
    if (std::int32_t row = mnRestrictCount > 0 ? index_.RowOf(i) : 0;
        row > 0 && row <= mnRestrictCount) {
        std::int16_t& word = mnRestrictions[static_cast<std::size_t>(row) - 1][1];
        if (mbKeepOld)
            CombineRestrictions(word, nRestriction, word);
        else
            word = nRestriction;
    } else if (mnRestrictCount < INT16_MAX) {
        mnRestrictions.resize(static_cast<std::size_t>(mnRestrictCount));
        mnRestrictions.push_back({i, nRestriction});
        ++mnRestrictCount;
        index_.AddRow(i, mnRestrictCount);
    }
    // 7. A batch lays its controls out once, at its end.
    if (!mbBatch) ResizeCtr(i, 3);
    // 8.
    Write(moForm, "MousePointer", 0.0);
}

void CBelvo::RestrictAll(Object* oContainer, std::int16_t nRestriction) {
    // 1.
    if (moForm == nullptr) {
        ReportMisuse(106, false, "RestrictAll method");
        return;
    }
    // 2.
    Write(moForm, "MousePointer", static_cast<double>(metrics::kHourglassPointer));
    // 3.
    auto found = FindCtr(oContainer);
    if (!found) {
        Write(moForm, "MousePointer", 0.0);
        return;
    }
    const std::int16_t c = *found;
    DecodeRestriction(nRestriction);
    mbBatch = true;
    // 4. The container's direct children only; on the form, attached special check boxes keep
    // their corners.
    const bool keepCorners = c == -1 && (mchkRemember != nullptr || mchkAutoFontSize != nullptr);
    const std::vector<std::int16_t> children = index_.ChildrenOf(c);
    for (std::int16_t j : children) {
        if (keepCorners && IsSpecialCheckBox(index_.NameOf(j))) continue;
        RestrictCtr(moCtr[static_cast<std::size_t>(j)], nRestriction);
    }
    // 5.
    mbBatch = false;
    ResizeCtr(c, 3);
    // 6.
    Write(moForm, "MousePointer", 0.0);
}

void CBelvo::Enlarge(Object* oControl) {
    // 1.
    if (moForm == nullptr) {
        ReportMisuse(106, false, "Enlarge method");
        return;
    }
    // 2.
    auto found = FindCtr(oControl);
    if (!found) return;
    const std::int16_t i = *found;
    if (i == -1) {
        ResetRestrictedControls();
        return;
    }
    // 3.
    Object* container = mtOrigCtr[static_cast<std::size_t>(i)].Container;
    if (Is(container, "SSTab")) {
        ReportMisuse(108, true);
        return;
    }
    // 4.
    Write(moForm, "MousePointer", static_cast<double>(metrics::kHourglassPointer));
    mbBatch = true;
    // 5.
    RestrictCtr(oControl, gnLARGEST_RESIZE);
    // 6. The neighbours in the same container, where a container that could not be read is the
    // form: both lists merged in index order.
    std::int16_t c = mtOrigCtr[static_cast<std::size_t>(i)].ContainerIndex;
    std::vector<std::int16_t> neighbours = index_.ChildrenOf(c < 0 ? -1 : c);
    if (c < 0) {
        const auto& unreadable = index_.ChildrenOf(-2);
        std::vector<std::int16_t> merged;
        std::merge(neighbours.begin(), neighbours.end(), unreadable.begin(), unreadable.end(),
                   std::back_inserter(merged));
        neighbours = std::move(merged);
    }
    for (std::int16_t j : neighbours)
        if (j != i) RestrictNeighbour(i, j);
    // 7.
    mbBatch = false;
    Resize(container);
}

void CBelvo::RestrictNeighbour(std::int16_t nEnlarged, std::int16_t nOther) {
    // 1.
    const auto& name = index_.NameOf(nOther);
    if (!name || IsSpecialCheckBox(name)) return;
    const tCtrDims& e = mtOrigCtr[static_cast<std::size_t>(nEnlarged)];
    const tCtrDims& o = mtOrigCtr[static_cast<std::size_t>(nOther)];
    // 2., 3.
    auto h = NeighbourPart(o.Left, o.Width, e.Left, e.Width, gnFIX_LEFT + gnFIX_WIDTH,
                           gnFIX_RIGHT + gnFIX_WIDTH, gnFIX_LEFT + gnFIX_RIGHT);
    auto v = NeighbourPart(o.Top, o.Height, e.Top, e.Height, gnFIX_TOP + gnFIX_HEIGHT,
                           gnFIX_BOTTOM + gnFIX_HEIGHT, gnFIX_TOP + gnFIX_BOTTOM);
    // 4.
    if (h + v > 0)
        RestrictCtr(moCtr[static_cast<std::size_t>(nOther)], static_cast<std::int16_t>(h + v));
}

void CBelvo::ResetRestrictedControls() {
    // 1.
    mnRestrictCount = 0;
    mnRestrictions.clear();
    index_.ClearRows();
    // 2. The special check boxes get their corners back.
    for (std::size_t at = 0; at < moCtr.size(); ++at) {
        auto i = static_cast<std::int16_t>(at);
        const auto& name = index_.NameOf(i);
        if (name == kMemoryBoxName)
            AttachChkMemory();
        else if (name == kAutoFontSizeBoxName)
            AttachChkAutoFontSize();
    }
    // 3.
    Resize(moForm);
}

}  // namespace belvo
