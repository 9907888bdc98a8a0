#include "host/PropertyStore.h"

#include <algorithm>

namespace belvo {

PropertyStore::PropertyStore(const PropertySchema& schema)
    : schema_(&schema), flags_(schema.InitialFlags()) {
    const auto& numbers = schema.InitialNumbers();
    const auto& texts = schema.InitialTexts();
    if (!numbers.empty()) {
        numbers_ = std::make_unique_for_overwrite<double[]>(numbers.size());
        std::copy(numbers.begin(), numbers.end(), numbers_.get());
    }
    if (!texts.empty()) {
        texts_ = std::make_unique<std::string[]>(texts.size());
        std::copy(texts.begin(), texts.end(), texts_.get());
    }
}

Result<Value> PropertyStore::Read(Member member) const {
    const Slot slot = schema_->SlotOf(member);
    switch (slot.kind) {
        case SlotKind::Flag:
            return ((flags_ >> slot.index) & 1U) != 0;
        case SlotKind::Number:
            return numbers_[slot.index];
        case SlotKind::Text:
            return texts_[slot.index];
        case SlotKind::None:
            break;
    }
    return HostError::NoSuchProperty;
}

Status PropertyStore::Write(Member member, Value value) {
    const Slot slot = schema_->SlotOf(member);
    switch (slot.kind) {
        case SlotKind::Flag: {
            auto flag = AsBool(value);
            if (!flag) return HostError::InvalidValue;
            PutFlag(member, *flag);
            return {};
        }
        case SlotKind::Number: {
            auto number = AsNumber(value);
            if (!number) return HostError::InvalidValue;
            numbers_[slot.index] = *number;
            return {};
        }
        case SlotKind::Text: {
            auto* text = std::get_if<std::string>(&value);
            if (text == nullptr) return HostError::InvalidValue;
            texts_[slot.index] = std::move(*text);
            return {};
        }
        case SlotKind::None:
            break;
    }
    return HostError::NoSuchProperty;
}

Result<double> PropertyStore::ReadNumber(Member member) const {
    const Slot slot = schema_->SlotOf(member);
    switch (slot.kind) {
        case SlotKind::Flag:
            return ((flags_ >> slot.index) & 1U) != 0 ? -1.0 : 0.0;
        case SlotKind::Number:
            return numbers_[slot.index];
        case SlotKind::Text:
            return HostError::TypeMismatch;
        case SlotKind::None:
            break;
    }
    return HostError::NoSuchProperty;
}

Status PropertyStore::WriteNumber(Member member, double number) {
    const Slot slot = schema_->SlotOf(member);
    switch (slot.kind) {
        case SlotKind::Flag:
            PutFlag(member, number != 0);
            return {};
        case SlotKind::Number:
            numbers_[slot.index] = number;
            return {};
        case SlotKind::Text:
            return HostError::InvalidValue;
        case SlotKind::None:
            break;
    }
    return HostError::NoSuchProperty;
}

double PropertyStore::Number(Member member) const {
    const Slot slot = schema_->SlotOf(member);
    if (slot.kind == SlotKind::Number) return numbers_[slot.index];
    if (slot.kind == SlotKind::Flag) return ((flags_ >> slot.index) & 1U) != 0 ? -1.0 : 0.0;
    return 0;
}

void PropertyStore::PutFlag(Member member, bool flag) {
    const std::uint64_t bit = std::uint64_t{1} << schema_->SlotOf(member).index;
    flags_ = flag ? flags_ | bit : flags_ & ~bit;
}

}  // namespace belvo
