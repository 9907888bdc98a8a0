/*
 * Derives the twips-per-pixel factor from a screen's logical DPI.
 */
#include "host/qt/PixelScale.h"

#include <QScreen>

#include "host/Metrics.h"

namespace belvo {

PixelScale PixelScale::Of(const QScreen* screen) {
    // Keeps a zero DPI out of the division below.
    if (screen == nullptr || screen->logicalDotsPerInch() <= 0)
        return PixelScale(metrics::kTwipsPerPixel);
    return PixelScale(metrics::kTwipsPerInch / screen->logicalDotsPerInch());
}

}  // namespace belvo
