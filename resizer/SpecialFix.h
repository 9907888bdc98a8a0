#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace belvo {

// What a pass does again to a control of a type that lays itself out in its own way, once the
// control is placed.
enum class SpecialFix : std::uint8_t {
    None,
    ApplyTwice,            // by property, twice in a row
    ApplyAndSendBack,      // by property, then behind its siblings
    HeightWidthThenPlace,  // height, width, then its place three times
    SSTab,                 // by property while the form is smaller than it was made
};

// The fix of a control by its type name; a type name never changes, so it is looked up once.
inline SpecialFix SpecialFixOf(std::string_view typeName) {
    static constexpr std::pair<std::string_view, SpecialFix> kFixes[] = {
        {"DBCombo", SpecialFix::ApplyTwice},
        {"RichTextBox", SpecialFix::ApplyTwice},
        {"TabStrip", SpecialFix::ApplyAndSendBack},
        {"Toolbar", SpecialFix::ApplyAndSendBack},
        {"StatusBar", SpecialFix::ApplyAndSendBack},
        {"DBList", SpecialFix::HeightWidthThenPlace},
        {"SSTab", SpecialFix::SSTab},
    };
    for (const auto& [name, fix] : kFixes)
        if (name == typeName) return fix;
    return SpecialFix::None;
}

}  // namespace belvo
