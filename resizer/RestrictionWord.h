#pragma once

#include <cstdint>

namespace belvo {

// The flags of one restriction word (modBelvo's gnFIX_ flags and gnKEEP_OLD), decoded.
struct tRestrictionFlags {
    bool FixLeft = false;
    bool FixTop = false;
    bool FixRight = false;
    bool FixBottom = false;
    bool FixWidth = false;
    bool FixHeight = false;
    bool KeepOld = false;
    bool operator==(const tRestrictionFlags&) const = default;
};

// The flags of `nRestriction`, tested as the host language tests a bit: the remainder of the word
// by twice the flag, which takes the word's sign, is at least the flag. A negative word so has no
// flag at all, and bits above gnKEEP_OLD mean nothing.
tRestrictionFlags DecodeRestriction(std::int16_t nRestriction);

// The merge of a stored word and a new one: each of the six placement flags set in either word.
// gnKEEP_OLD, which asked for the merge, is never part of the result.
std::int16_t CombineRestrictions(std::int16_t nOld, std::int16_t nNew);

}  // namespace belvo
