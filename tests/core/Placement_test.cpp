// The placement arithmetic and the restriction words on their own, without a host.

#include "resizer/Placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "resizer/RestrictionWord.h"
#include "resizer/modBelvo.h"

namespace belvo {

namespace placement {
std::ostream& operator<<(std::ostream& out, const AxisPlace& place) {
    return out << place.edge << " + " << place.size;
}
}  // namespace placement

namespace {

using namespace modBelvo;
using placement::AxisCapture;
using placement::AxisFixes;
using placement::AxisPlace;

// A control at 1200 with a width of 2400 in a container 6000 wide at capture.
constexpr double kL = 1200;
constexpr double kWd = 2400;
const AxisCapture kCapture{1200, 2400, 1201.0F / 6000.0F, 2400.0F / 6000.0F};

// The proportional place pL, pW and the container's growth d give a row's left edge and width.
using Expected = AxisPlace (*)(double pL, double pW, double d);

struct AxisCase {
    const char* what;
    AxisFixes fixes;
    std::int32_t inner;
    Expected expected;
};

class RestrictedAxis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(RestrictedAxis, KeepsWhatTheRestrictionFixes) {
    const AxisCase& row = GetParam();
    const double pL = std::floor(kCapture.edgeRatio * static_cast<float>(row.inner) - 1.0F);
    const double pW = std::floor(kCapture.sizeRatio * static_cast<float>(row.inner));
    const AxisPlace placed = placement::Restricted(kCapture, row.fixes, row.inner, 6000);
    EXPECT_EQ(placed, row.expected(pL, pW, row.inner - 6000.0)) << row.what;
    // A fixed far edge keeps its distance from the container's far side.
    if (row.fixes.farEdge) {
        EXPECT_EQ(row.inner - (placed.edge + placed.size), 6000 - (kL + kWd)) << row.what;
    }
}

// The restriction table, growing and shrinking.
INSTANTIATE_TEST_SUITE_P(
    Rows, RestrictedAxis,
    ::testing::Values(
        AxisCase{"none",
                 {false, false, false},
                 9000,
                 [](double pL, double pW, double) {
                     return AxisPlace{pL, pW};
                 }},
        AxisCase{"near",
                 {true, false, false},
                 9000,
                 [](double pL, double pW, double) {
                     return AxisPlace{kL, pL + pW - kL};
                 }},
        AxisCase{"far",
                 {false, true, false},
                 9000,
                 [](double pL, double pW, double d) {
                     return AxisPlace{kL + d + kWd - (pL + pW - kL), pL + pW - kL};
                 }},
        AxisCase{"both edges",
                 {true, true, false},
                 9000,
                 [](double, double, double d) {
                     return AxisPlace{kL, kWd + d};
                 }},
        AxisCase{"both edges and size",
                 {true, true, true},
                 9000,
                 [](double, double, double d) {
                     return AxisPlace{kL, kWd + d};
                 }},
        AxisCase{"size",
                 {false, false, true},
                 9000,
                 [](double pL, double, double) {
                     return AxisPlace{pL, kWd};
                 }},
        AxisCase{"size and near",
                 {true, false, true},
                 9000,
                 [](double, double, double) {
                     return AxisPlace{kL, kWd};
                 }},
        AxisCase{"size and far",
                 {false, true, true},
                 9000,
                 [](double, double, double d) {
                     return AxisPlace{kL + d, kWd};
                 }},
        AxisCase{"far, shrunk",
                 {false, true, false},
                 3000,
                 [](double pL, double pW, double d) {
                     return AxisPlace{kL + d + kWd - (pL + pW - kL), pL + pW - kL};
                 }},
        AxisCase{"size and far, shrunk", {false, true, true}, 3000, [](double, double, double d) {
                     return AxisPlace{kL + d, kWd};
                 }}));

TEST(ProportionalAxis, UndoesTheCapturedPlusOneAndFloorsSingleProducts) {
    // The worked example: 1201 / 6000 of 9000 is 1801.5 as a Single, less one, floored.
    EXPECT_EQ(placement::Proportional(kCapture, 9000), (AxisPlace{1800, 3600}));
    // At the capture size a control may come back one twip left of its place.
    AxisPlace back = placement::Proportional(kCapture, 6000);
    EXPECT_GE(back.edge, kL - 1);
    EXPECT_LE(back.edge, kL);
    // Beyond 16 bits the same arithmetic holds.
    EXPECT_EQ(placement::Proportional(kCapture, 90000).size, std::floor(0.4F * 90000.0F));
}

TEST(RestrictionWords, DecodeAndCombine) {
    struct Word {
        std::int16_t word;
        tRestrictionFlags flags;
    };
    const Word words[] = {
        {gnRESIZABLE, {}},
        {gnLARGEST_RESIZE, {true, true, true, true, false, false, false}},
        {gnFIX_RIGHT + gnFIX_WIDTH, {false, false, true, false, true, false, false}},
        {gnKEEP_OLD + gnFIX_HEIGHT, {false, false, false, false, false, true, true}},
        {-5, {}},  // a negative word has no flag
        {128 + gnFIX_TOP, {false, true, false, false, false, false, false}},  // 128 means nothing
    };
    for (const Word& w : words) EXPECT_EQ(DecodeRestriction(w.word), w.flags) << w.word;
    struct Merge {
        std::int16_t stored, given, merged;
    };
    const Merge merges[] = {
        {gnFIX_LEFT + gnFIX_RIGHT, gnKEEP_OLD + gnFIX_TOP, 7},
        {-3, gnKEEP_OLD + gnFIX_LEFT, gnFIX_LEFT},
        {gnKEEP_OLD + gnFIX_WIDTH, gnKEEP_OLD + gnFIX_LEFT, gnFIX_WIDTH + gnFIX_LEFT},
    };
    for (const Merge& m : merges)
        EXPECT_EQ(CombineRestrictions(m.stored, m.given), m.merged) << m.stored << " " << m.given;
}

}  // namespace
}  // namespace belvo
