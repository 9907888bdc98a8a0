#include "host/qt/PixelScale.h"

#include <QScreen>

#include "host/Metrics.h"

namespace belvo {

PixelScale PixelScale::Of(const QScreen* screen) {
    constexpr double kTwipsPerInch = 1440;
    if (screen == nullptr || screen->logicalDotsPerInch() <= 0)
        return PixelScale(metrics::kTwipsPerPixel);
    return PixelScale(kTwipsPerInch / screen->logicalDotsPerInch());
}

}  // namespace belvo
