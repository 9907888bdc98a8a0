/*
 * Answers Count, LBound, UBound and Item for a group of controls by scanning the stored member
 * pointers at each request and passing over removed ones, so a removal needs no update here.
 */
#include "host/ControlArray.h"

#include <algorithm>

#include "host/Control.h"
#include "host/Numbers.h"

namespace belvo {

namespace {
const PropertySchema kNoProperties({});
}  // namespace

ControlArray::ControlArray(std::string name) : Object(kNoProperties), name_(std::move(name)) {}

Control* ControlArray::Item(std::int16_t index) const {
    for (Control* member : members_)
        if (!member->Removed() && member->Index() == index) return member;
    return nullptr;
}

Result<Value> ControlArray::DoGet(Member property) const {
    std::vector<std::int16_t> indexes;
    // Form::AddControl puts in only controls made with an Index, so the dereference has a value.
    for (Control* member : members_)
        if (!member->Removed()) indexes.push_back(*member->Index());
    if (property == Member::Count) return static_cast<double>(indexes.size());
    // With no live member the bounds fall through to the error, while Count gives 0. Live indexes
    // 2, 5 and 3 give 2 and 5.
    if ((property == Member::LBound || property == Member::UBound) && !indexes.empty()) {
        auto [low, high] = std::minmax_element(indexes.begin(), indexes.end());
        return static_cast<double>(property == Member::LBound ? *low : *high);
    }
    return HostError::NoSuchProperty;
}

Result<Value> ControlArray::DoCall(Member method, std::span<const Value> args) {
    if (method != Member::Item || args.size() != 1) return HostError::NoSuchProperty;
    auto number = AsNumber(args[0]);
    auto index = number ? numbers::ToInteger(*number) : std::nullopt;
    Control* member = index ? Item(*index) : nullptr;
    if (member == nullptr) return HostError::InvalidValue;
    return static_cast<Object*>(member);
}

}  // namespace belvo
