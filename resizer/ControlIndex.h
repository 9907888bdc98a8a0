#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace belvo {

// The indexes that keep every lookup of the resize pass and of the restriction members at a
// constant cost per control, where a search of all controls would make them quadratic: controls
// by name and Index, each container's children, each control's restriction row. They answer
// exactly what the searches from index 0 (or row 1) up would answer: the first match.
class ControlIndex {
public:
    // --- Names. A control's Name and Index cannot change at run time, so they are read once,
    // when the control is captured; a control whose Name could not be read matches any name, one
    // without an Index (outside a control array) any Index.
    void ClearNames();
    // Records control `i` (controls are recorded in rising order of i).
    void AddName(std::int32_t i, const std::optional<std::string>& name,
                 std::optional<std::int16_t> index);
    const std::optional<std::string>& NameOf(std::int32_t i) const;
    // The first control named `name` whose Index equals `index` (any Index when `index` is
    // nothing), or nothing. `indexOf` gives the present Index of a control whose Name could not
    // be read.
    template <class IndexOf>
    std::optional<std::int32_t> Find(const std::string& name, std::optional<std::int16_t> index,
                                     IndexOf indexOf) const;

    // --- Children: the controls whose recorded container index is c, in rising order. The form's
    // (-1, or any index below it) include the controls whose container could not be found (-2):
    // they lie on the form.
    void ClearChildren();
    void SetContainer(std::int32_t i, std::int32_t containerIndex);
    const std::vector<std::int32_t>& ChildrenOf(std::int32_t containerIndex) const;

    // --- Restriction rows: the first row (1-based) that holds control i, or 0.
    void ClearRows() { rowOf_.clear(); }
    void AddRow(std::int32_t i, std::int32_t row);
    std::int32_t RowOf(std::int32_t i) const;

private:
    struct Named {
        std::optional<std::int32_t> first;  // the first control of the name
        std::optional<std::int32_t> firstWithoutIndex;
        std::unordered_map<std::int16_t, std::int32_t> firstByIndex;  // by control-array Index
    };

    std::vector<std::optional<std::string>> names_;
    std::unordered_map<std::string, Named> byName_;
    std::vector<std::int32_t> nameless_;
    // Children lists by container index + 1, the form's first.
    std::vector<std::vector<std::int32_t>> children_;
    std::vector<std::int32_t> containerOf_;
    std::vector<bool> hasContainer_;
    std::vector<std::int32_t> rowOf_;
};

template <class IndexOf>
std::optional<std::int32_t> ControlIndex::Find(const std::string& name,
                                               std::optional<std::int16_t> index,
                                               IndexOf indexOf) const {
    std::optional<std::int32_t> best;
    auto consider = [&best](std::optional<std::int32_t> i) {
        if (i && (!best || *i < *best)) best = i;
    };
    if (auto found = byName_.find(name); found != byName_.end()) {
        const Named& named = found->second;
        if (!index) {
            consider(named.first);
        } else {
            consider(named.firstWithoutIndex);
            if (auto member = named.firstByIndex.find(*index); member != named.firstByIndex.end())
                consider(member->second);
        }
    }
    for (std::int32_t i : nameless_) {
        if (best && i > *best) break;
        std::optional<std::int16_t> theirs = indexOf(i);
        if (!index || !theirs || *theirs == *index) {
            consider(i);
            break;
        }
    }
    return best;
}

}  // namespace belvo
