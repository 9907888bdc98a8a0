#include "host/ControlArray.h"

#include <algorithm>

#include "host/Control.h"

namespace belvo {

Control* ControlArray::Item(std::int16_t index) const {
    for (Control* member : members_)
        if (!member->Removed() && member->Index() == index) return member;
    return nullptr;
}

Result<Value> ControlArray::DoGet(std::string_view property) {
    std::vector<std::int16_t> indexes;
    for (Control* member : members_)
        if (!member->Removed()) indexes.push_back(*member->Index());
    if (property == "Count") return static_cast<double>(indexes.size());
    if ((property == "LBound" || property == "UBound") && !indexes.empty()) {
        auto [low, high] = std::minmax_element(indexes.begin(), indexes.end());
        return static_cast<double>(property == "LBound" ? *low : *high);
    }
    return HostError::NoSuchProperty;
}

Result<Value> ControlArray::DoCall(std::string_view method, const std::vector<Value>& args) {
    if (method != "Item" || args.size() != 1) return HostError::NoSuchProperty;
    auto index = AsNumber(args[0]);
    Control* member = index ? Item(static_cast<std::int16_t>(*index)) : nullptr;
    if (member == nullptr) return HostError::InvalidValue;
    return static_cast<Object*>(member);
}

}  // namespace belvo
