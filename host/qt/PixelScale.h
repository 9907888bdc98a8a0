#pragma once

#include <QPoint>
#include <cmath>

class QScreen;

namespace belvo {

// Twips on the screen: 1440 twips to the logical inch, so 15 twips per pixel at 96 DPI. A length
// in twips becomes the nearest whole pixel; a pixel position becomes twips exactly.
class PixelScale {
public:
    // The scale of `screen`; 15 twips per pixel without a screen.
    static PixelScale Of(const QScreen* screen);

    double TwipsPerPixel() const { return twipsPerPixel_; }
    int Pixels(double twips) const { return static_cast<int>(std::lround(twips / twipsPerPixel_)); }
    double Twips(double pixels) const { return pixels * twipsPerPixel_; }
    QPoint Pixels(double left, double top) const { return {Pixels(left), Pixels(top)}; }

private:
    explicit PixelScale(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}

    double twipsPerPixel_;
};

}  // namespace belvo
