#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/Member.h"
#include "host/Value.h"

namespace belvo {

// Where one stored property lives: the kind of its slot and the slot's place among its kind.
enum class SlotKind : std::uint8_t { None, Flag, Number, Text };
struct Slot {
    SlotKind kind = SlotKind::None;
    std::uint8_t index = 0;
};

// The stored properties of one kind of object (a control kind, a form, the Screen), laid out in
// typed slots, with the values a new object of the kind starts with. Built once per kind and
// never changed; objects of the kind refer to it for their whole life.
class PropertySchema {
public:
    using Entry = std::pair<Member, Value>;

    // A later entry for the same member replaces an earlier one. A property's kind is the kind of
    // its initial value: a Boolean, a number or a text (anything else is not stored).
    explicit PropertySchema(const std::vector<Entry>& entries);

    Slot SlotOf(Member member) const { return slots_[static_cast<std::size_t>(member)]; }
    bool Stores(Member member) const { return SlotOf(member).kind != SlotKind::None; }

    // The members whose number the kind reads, or writes, exactly as the slot holds it, with no
    // rule of its own, and whether a Move only stores a rectangle (sizes below 0 fail): these
    // take the object's plain path. Members stored as texts, or not at all, are left out.
    PropertySchema& AllowPlain(std::span<const Member> reads, std::span<const Member> writes,
                               bool moves);
    bool ReadsPlain(Member member) const { return plainReads_[static_cast<std::size_t>(member)]; }
    bool WritesPlain(Member member) const { return plainWrites_[static_cast<std::size_t>(member)]; }
    bool MovesPlain() const { return plainMoves_; }

    std::uint64_t InitialFlags() const { return flags_; }
    const std::vector<double>& InitialNumbers() const { return numbers_; }
    const std::vector<std::string>& InitialTexts() const { return texts_; }

private:
    std::array<Slot, kMemberCount> slots_{};
    std::bitset<kMemberCount> plainReads_;
    std::bitset<kMemberCount> plainWrites_;
    bool plainMoves_ = false;
    std::uint64_t flags_ = 0;
    std::uint8_t flagCount_ = 0;
    std::vector<double> numbers_;
    std::vector<std::string> texts_;
};

}  // namespace belvo
