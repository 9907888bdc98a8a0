/*
 * Splits a restriction word into flags and merges two words, both through one remainder test, so a
 * negative word adds nothing to a merge.
 */
#include "resizer/RestrictionWord.h"

#include "resizer/modBelvo.h"

namespace belvo {

using namespace modBelvo;

namespace {

// For flag 4, word 13 leaves 5 and passes; word 9 leaves 1 and fails.
bool HasFlag(std::int16_t word, std::int16_t flag) { return word % (2 * flag) >= flag; }

constexpr std::int16_t kPlacementFlags[] = {gnFIX_LEFT,   gnFIX_TOP,   gnFIX_RIGHT,
                                            gnFIX_BOTTOM, gnFIX_WIDTH, gnFIX_HEIGHT};

}  // namespace

tRestrictionFlags DecodeRestriction(std::int16_t nRestriction) {
    // Positional: the order must match the struct's fields, since swapped bools still compile.
    return {HasFlag(nRestriction, gnFIX_LEFT),  HasFlag(nRestriction, gnFIX_TOP),
            HasFlag(nRestriction, gnFIX_RIGHT), HasFlag(nRestriction, gnFIX_BOTTOM),
            HasFlag(nRestriction, gnFIX_WIDTH), HasFlag(nRestriction, gnFIX_HEIGHT),
            HasFlag(nRestriction, gnKEEP_OLD)};
}

std::int16_t CombineRestrictions(std::int16_t nOld, std::int16_t nNew) {
    std::int16_t result = 0;
    // A flag set in both words is added once, so no sum carries into another bit.
    for (std::int16_t flag : kPlacementFlags)
        if (HasFlag(nOld, flag) || HasFlag(nNew, flag))
            result = static_cast<std::int16_t>(result + flag);
    return result;
}

}  // namespace belvo
