#include "host/qt/ClassicLook.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>

namespace belvo {
namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QRgb colour;
};

// The classic scheme's system colours.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);
constexpr QRgb kGrayText = qRgb(128, 128, 128);
constexpr auto kClassic = std::to_array<RoleColour>({
    {QPalette::Window, kButtonFace},
    {QPalette::Button, kButtonFace},
    {QPalette::WindowText, qRgb(0, 0, 0)},
    {QPalette::ButtonText, qRgb(0, 0, 0)},
    {QPalette::Base, qRgb(255, 255, 255)},
    {QPalette::AlternateBase, kButtonFace},
    {QPalette::Text, qRgb(0, 0, 0)},
    {QPalette::BrightText, qRgb(255, 255, 255)},
    {QPalette::Light, qRgb(255, 255, 255)},  // button highlight
    {QPalette::Midlight, qRgb(223, 223, 223)},
    {QPalette::Mid, qRgb(160, 160, 160)},
    {QPalette::Dark, kGrayText},        // button shadow
    {QPalette::Shadow, qRgb(0, 0, 0)},  // the 3-D dark shadow
    {QPalette::Highlight, qRgb(0, 0, 128)},
    {QPalette::HighlightedText, qRgb(255, 255, 255)},
    {QPalette::ToolTipBase, qRgb(255, 255, 225)},
    {QPalette::ToolTipText, qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, kGrayText},
});

}  // namespace

bool UseClassicLook() {
    static bool used = false;
    if (used) return true;
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style == nullptr) return false;
    // The application owns the style from here on.
    QApplication::setStyle(style);
    QPalette palette;
    for (const RoleColour& entry : kClassic) palette.setColor(entry.role, QColor(entry.colour));
    // Grayed text stays readable on the button face, embossed as the classic style draws it.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(kGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(kButtonFace));
    QApplication::setPalette(palette);
    used = true;
    return true;
}

}  // namespace belvo
