/*
 * Keeps three independent lookup tables keyed by control index: names, container children and
 * restriction rows. Each grows on demand as entries are recorded, and reads beyond the recorded
 * range give an empty answer instead of failing. Names and rows keep the first entry recorded, so
 * the order of recording decides the match; child lists stay sorted whatever the order.
 */
#include "resizer/ControlIndex.h"

#include <algorithm>

namespace belvo {

namespace {

// Container -1 and anything below it share slot 0, while container 0 gets slot 1, so -2 lands with
// the form's children.
std::size_t Slot(std::int32_t containerIndex) {
    return static_cast<std::size_t>(std::max<int>(containerIndex, -1) + 1);
}

}  // namespace

void ControlIndex::ClearNames() {
    names_.clear();
    byName_.clear();
    nameless_.clear();
}

void ControlIndex::AddName(std::int32_t i, const std::optional<std::string>& name,
                           std::optional<std::int16_t> index) {
    auto at = static_cast<std::size_t>(i);
    if (names_.size() <= at) names_.resize(at + 1);
    names_[at] = name;
    if (!name) {
        nameless_.push_back(i);
        return;
    }
    Named& named = byName_[*name];
    if (!named.first) named.first = i;
    if (!index) {
        if (!named.firstWithoutIndex) named.firstWithoutIndex = i;
    } else {
        // emplace leaves an existing entry alone, so the earliest control keeps a duplicated
        // Index.
        named.firstByIndex.emplace(*index, i);
    }
}

const std::optional<std::string>& ControlIndex::NameOf(std::int32_t i) const {
    static const std::optional<std::string> kNone;
    auto at = static_cast<std::size_t>(i);
    return at < names_.size() ? names_[at] : kNone;
}

void ControlIndex::ClearChildren() {
    children_.clear();
    containerOf_.clear();
    hasContainer_.clear();
}

void ControlIndex::SetContainer(std::int32_t i, std::int32_t containerIndex) {
    auto at = static_cast<std::size_t>(i);
    if (containerOf_.size() <= at) {
        containerOf_.resize(at + 1, 0);
        hasContainer_.resize(at + 1, false);
    }
    if (hasContainer_[at]) {
        if (containerOf_[at] == containerIndex) return;
        // The sorted order lets the binary search find i exactly; the old entry must go before the
        // insert, or i would be listed twice.
        auto& before = children_[Slot(containerOf_[at])];
        before.erase(std::lower_bound(before.begin(), before.end(), i));
    }
    auto slot = Slot(containerIndex);
    if (children_.size() <= slot) children_.resize(slot + 1);
    auto& list = children_[slot];
    // Captures come in rising order, so this is nearly always an append.
    list.insert(std::lower_bound(list.begin(), list.end(), i), i);
    containerOf_[at] = containerIndex;
    hasContainer_[at] = true;
}

// The reference is to the live list: a later SetContainer or ClearChildren can change or
// invalidate it.
const std::vector<std::int32_t>& ControlIndex::ChildrenOf(std::int32_t containerIndex) const {
    static const std::vector<std::int32_t> kNone;
    auto slot = Slot(containerIndex);
    return slot < children_.size() ? children_[slot] : kNone;
}

void ControlIndex::AddRow(std::int32_t i, std::int32_t row) {
    if (i < 0) return;
    auto at = static_cast<std::size_t>(i);
    if (rowOf_.size() <= at) rowOf_.resize(at + 1, 0);
    // 0 marks a free entry, so with rows 2 and then 5 recorded, 2 stays.
    if (rowOf_[at] == 0) rowOf_[at] = row;
}

std::int32_t ControlIndex::RowOf(std::int32_t i) const {
    auto at = static_cast<std::size_t>(i);
    return i >= 0 && at < rowOf_.size() ? rowOf_[at] : 0;
}

}  // namespace belvo
