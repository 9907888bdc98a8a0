#include "host/NumberText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace belvo {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// "2.50" gives "2.5" and "3.00" gives "3"; a text without a point keeps its zeros.
void DropTrailingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) return;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t digits = at;
    at = SkipDigits(text, at);
    bool whole = at > digits;
    bool fraction = false;
    if (at < text.size() && text[at] == '.') {
        std::size_t after = SkipDigits(text, at + 1);
        fraction = after > at + 1;
        if (whole || fraction) at = after;
    }
    if (!whole && !fraction) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        std::size_t end = SkipDigits(text, exponent);
        if (end > exponent) at = end;
    }
    // strtod reads exactly this prefix; a copy, since the view need not end in a terminator.
    std::string number(text.substr(start, at - start));
    return std::strtod(number.c_str(), nullptr);
}

std::string FormatNumber(double value) {
    double hundredths = std::nearbyint(value * 100);
    if (hundredths == 0) hundredths = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100);
    std::string text = buffer;
    DropTrailingZeros(text);
    return text;
}

std::string FormatSingle(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";  // -0 too
    // The exponent after rounding to seven digits decides the notation, so that 9999999.5 is
    // written "1E+07" and not "10000000".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent >= -6 && exponent <= 6) {
        // The same seven digits: the last one lies at the same decimal place as above.
        std::snprintf(buffer, sizeof buffer, "%.*f", 6 - exponent, static_cast<double>(value));
        std::string text = buffer;
        DropTrailingZeros(text);
        return text;
    }
    std::string text = scientific.substr(0, e);
    DropTrailingZeros(text);
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
}

}  // namespace belvo
