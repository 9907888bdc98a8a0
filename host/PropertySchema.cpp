/*
 * Turns a list of initial values into the slot layout that objects of one kind share. The
 * constructor gives a member a slot when its first storable entry appears: a bit of one word for a
 * Boolean, or a place in the number or text list. AllowPlain then marks which of those slots may
 * skip the kind's own rules, so it depends on the layout being in place.
 */
#include "host/PropertySchema.h"

#include <cassert>
#include <limits>

namespace belvo {

PropertySchema::PropertySchema(const std::vector<Entry>& entries) {
    for (const auto& [member, value] : entries) {
        Slot& slot = slots_[static_cast<std::size_t>(member)];
        if (const auto* flag = std::get_if<bool>(&value)) {
            // A repeated member reuses its slot: true and then false for one member take a single
            // bit, which ends at 0.
            if (slot.kind != SlotKind::Flag) {
                assert(slot.kind == SlotKind::None && flagCount_ < 64);
                slot = {SlotKind::Flag, flagCount_++};
            }
            const std::uint64_t bit = std::uint64_t{1} << slot.index;
            flags_ = *flag ? flags_ | bit : flags_ & ~bit;
        } else if (const auto* number = std::get_if<double>(&value)) {
            if (slot.kind != SlotKind::Number) {
                assert(slot.kind == SlotKind::None &&
                       numbers_.size() < std::numeric_limits<std::uint8_t>::max());
                // The index is the size before the push, so the first number gets 0 and the second
                // 1.
                slot = {SlotKind::Number, static_cast<std::uint8_t>(numbers_.size())};
                numbers_.push_back(0);
            }
            numbers_[slot.index] = *number;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            if (slot.kind != SlotKind::Text) {
                assert(slot.kind == SlotKind::None &&
                       texts_.size() < std::numeric_limits<std::uint8_t>::max());
                slot = {SlotKind::Text, static_cast<std::uint8_t>(texts_.size())};
                texts_.emplace_back();
            }
            texts_[slot.index] = *text;
        }
    }
}

PropertySchema& PropertySchema::AllowPlain(std::span<const Member> reads,
                                           std::span<const Member> writes, bool moves) {
    // Flags pass as well as numbers, since both can be read as a number.
    auto numeric = [this](Member member) {
        const SlotKind kind = SlotOf(member).kind;
        return kind == SlotKind::Flag || kind == SlotKind::Number;
    };
    for (Member member : reads)
        if (numeric(member)) plainReads_.set(static_cast<std::size_t>(member));
    for (Member member : writes)
        if (numeric(member)) plainWrites_.set(static_cast<std::size_t>(member));
    // One missing or text member among the four makes this false. Each call replaces the result,
    // while the read and write marks add up over calls.
    plainMoves_ = moves && numeric(Member::Left) && numeric(Member::Top) &&
                  numeric(Member::Width) && numeric(Member::Height);
    return *this;
}

}  // namespace belvo
