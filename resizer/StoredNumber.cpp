/*
 * Reads one 16-bit setting from the store: a leading number is converted, a blank entry gives the
 * fallback, and text without a number, or one that does not fit, gives 0.
 */
#include "resizer/StoredNumber.h"

#include "host/Desktop.h"
#include "host/NumberText.h"
#include "resizer/Numbers.h"

namespace belvo {

std::int16_t StoredInteger(Desktop& desktop, const std::string& app, const std::string& section,
                           const std::string& key, std::int16_t fallback) {
    std::string text = desktop.GetSetting(app, section, key, std::to_string(fallback));
    if (text.find_first_not_of(" \t") == std::string::npos) return fallback;
    auto number = LeadingNumber(text);
    return number ? numbers::ToInteger(*number).value_or(0) : 0;
}

}  // namespace belvo
