/*
 * Holds one object's values in storage that the schema lays out. The constructor copies the
 * initial flags, numbers and texts, so later writes leave the schema and other objects alone. Read
 * and Write both ask the schema for the member's slot, whose kind selects the storage and whose
 * index selects the bit or element.
 */
#include "host/PropertyStore.h"

#include <algorithm>

namespace belvo {

PropertyStore::PropertyStore(const PropertySchema& schema)
    : schema_(&schema), flags_(schema.InitialFlags()) {
    const auto& numbers = schema.InitialNumbers();
    const auto& texts = schema.InitialTexts();
    // With no numbers the pointer stays null; no slot then has the Number kind, so Read and Write
    // never reach it.
    if (!numbers.empty()) {
        // The elements start uninitialized, which is fine because the copy fills all of them.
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
            // A number such as 2.5 becomes True; a text gives no Boolean, and the old flag stays.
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
            // Texts are not converted from numbers: writing 5 here fails and keeps the old text.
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

}  // namespace belvo
