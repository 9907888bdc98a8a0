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
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace belvo
