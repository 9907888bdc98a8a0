#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/HostError.h"
#include "host/PropertySchema.h"

namespace belvo {

// One object's stored properties, in the typed slots of its kind's schema (which must outlive
// the store). A stored value keeps its property's kind: a Boolean property takes a number as True
// or False, a number property a Boolean as -1 or 0, a text property only a text.
class PropertyStore {
public:
    explicit PropertyStore(const PropertySchema& schema);
    PropertyStore(const PropertyStore&) = delete;
    PropertyStore& operator=(const PropertyStore&) = delete;

    bool Has(Member member) const { return schema_->Stores(member); }
    bool ReadsPlain(Member member) const { return schema_->ReadsPlain(member); }
    bool WritesPlain(Member member) const { return schema_->WritesPlain(member); }
    bool MovesPlain() const { return schema_->MovesPlain(); }

    // 438 when the object does not store the property.
    Result<Value> Read(Member member) const;
    // 438 when the object does not store the property, 380 when the value is not of its kind.
    Status Write(Member member, Value value);

    // A stored number or flag (-1 or 0) as a number, as Read and AsNumber give it without a Value:
    // 438 when the object does not store the property, 13 when it is a text.
    Result<double> ReadNumber(Member member) const {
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
    // Write(member, number) without a Value: a flag takes a non-zero number as True.
    Status WriteNumber(Member member, double number) {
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
    // A stored number or flag (-1 or 0) as a number; 0 when the property is not stored.
    double Number(Member member) const {
        const Slot slot = schema_->SlotOf(member);
        if (slot.kind == SlotKind::Number) return numbers_[slot.index];
        if (slot.kind == SlotKind::Flag) return ((flags_ >> slot.index) & 1U) != 0 ? -1.0 : 0.0;
        return 0;
    }
    // Precondition: the property is stored as a number, or as a flag.
    void PutNumber(Member member, double number) {
        numbers_[schema_->SlotOf(member).index] = number;
    }
    // Left, Top, Width and Height at once; 380 (and nothing stored) for a size below 0.
    // Precondition: the four are stored as numbers.
    Status PutRectangle(double left, double top, double width, double height) {
        if (width < 0 || height < 0) return HostError::InvalidValue;
        PutNumber(Member::Left, left);
        PutNumber(Member::Top, top);
        PutNumber(Member::Width, width);
        PutNumber(Member::Height, height);
        return {};
    }
    void PutFlag(Member member, bool flag) {
        const std::uint64_t bit = std::uint64_t{1} << schema_->SlotOf(member).index;
        flags_ = flag ? flags_ | bit : flags_ & ~bit;
    }

private:
    const PropertySchema* schema_;
    std::uint64_t flags_;
    std::unique_ptr<double[]> numbers_;
    std::unique_ptr<std::string[]> texts_;
};

}  // namespace belvo
