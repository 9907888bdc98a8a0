#pragma once

#include <cstdint>

// The constants a developer's code (and the wizard's generated text) passes to CBelvo.
namespace belvo::modBelvo {

// Restriction words: flags that keep a control's distances or sizes fixed.
inline constexpr std::int16_t gnRESIZABLE = 0;
inline constexpr std::int16_t gnFIX_LEFT = 1;
inline constexpr std::int16_t gnFIX_TOP = 2;
inline constexpr std::int16_t gnFIX_RIGHT = 4;
inline constexpr std::int16_t gnFIX_BOTTOM = 8;
inline constexpr std::int16_t gnFIX_WIDTH = 16;
inline constexpr std::int16_t gnFIX_HEIGHT = 32;
inline constexpr std::int16_t gnKEEP_OLD = 64;
inline constexpr std::int16_t gnLARGEST_RESIZE =
    gnFIX_LEFT + gnFIX_TOP + gnFIX_RIGHT + gnFIX_BOTTOM;

// Positions and sizes of RatioMove.
inline constexpr float gnORIG_LEFT = -1;
inline constexpr float gnLEFT = 0;
inline constexpr float gnTOP = 0;
inline constexpr float gnMIDDLE = 1;
inline constexpr float gnRIGHT = 2;
inline constexpr float gnBOTTOM = 2;
inline constexpr float gnORIG = 0;

}  // namespace belvo::modBelvo
