#include "host/qt/HostColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "host/Numbers.h"

namespace belvo {
namespace {

constexpr std::uint32_t kSystemBit = 0x80000000U;

struct SystemColour {
    std::uint32_t index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The host's system colours that have a palette role of the same meaning; any other index takes
// the window colour.
constexpr auto kSystemColours = std::to_array<SystemColour>({
    {0x04, QPalette::Active, QPalette::Window},           // menu bar
    {0x05, QPalette::Active, QPalette::Base},             // window background
    {0x07, QPalette::Active, QPalette::WindowText},       // menu text
    {0x08, QPalette::Active, QPalette::Text},             // window text
    {0x0D, QPalette::Active, QPalette::Highlight},        // selected item
    {0x0E, QPalette::Active, QPalette::HighlightedText},  // selected item's text
    {0x0F, QPalette::Active, QPalette::Button},           // button face
    {0x10, QPalette::Active, QPalette::Dark},             // button shadow
    {0x11, QPalette::Disabled, QPalette::Text},           // grayed text
    {0x12, QPalette::Active, QPalette::ButtonText},       // button text
    {0x14, QPalette::Active, QPalette::Light},            // button highlight
    {0x17, QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {0x18, QPalette::Active, QPalette::ToolTipBase},      // tooltip background
});

}  // namespace

QColor HostColor(double value) {
    // A Long's bits, whether the value was written as &H8000000F& or as -2147483633; a value that
    // is no whole number of 64 bits shows black.
    const auto bits =
        static_cast<std::uint32_t>(numbers::Rounded<std::int64_t>(std::trunc(value)).value_or(0));
    if ((bits & kSystemBit) == 0)
        return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                      static_cast<int>((bits >> 16) & 0xFF));
    const QPalette palette = QGuiApplication::palette();
    for (const SystemColour& colour : kSystemColours)
        if (colour.index == (bits & 0xFF)) return palette.color(colour.group, colour.role);
    return palette.color(QPalette::Active, QPalette::Window);
}

}  // namespace belvo
