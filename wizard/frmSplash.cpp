#include "wizard/frmSplash.h"

#include <string>

#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "resizer/Numbers.h"
#include "resizer/StoredNumber.h"

namespace belvo {
namespace {

// The wizard window's section of the store, as the class names it: "Belvo" and the form's name.
constexpr const char* kWizardSection = "BelvowizBelvo";
// The splash's outer size at design, and so the wizard window's when nothing is stored.
constexpr std::int32_t kDesignWidth = 6930;
constexpr std::int32_t kDesignHeight = 3915;
constexpr double kPicturePixelsWide = 454;  // 6810 twips
constexpr double kPicturePixelsHigh = 235;  // 3525 twips

Control& AddPicture(Form& form) {
    Control& picture =
        *form.AddControl({ControlKind::Image, "imgBelvo", std::nullopt, nullptr, {}});
    (void)picture.Set("Stretch", true);
    (void)picture.Set("Picture", std::string("belvo/pictures/splash.svg"));
    (void)picture.Call("Move", {0.0, 0.0, kPicturePixelsWide, kPicturePixelsHigh});
    return picture;
}

}  // namespace

frmSplash::frmSplash(Host& host)
    : host_(host), form_(*host.AddForm("frmSplash")), imgBelvo_(AddPicture(form_)) {
    (void)form_.Set("Caption", std::string("Belvo Wizard"));
    (void)form_.Set("BorderStyle", 1.0);
    (void)form_.Set("MinButton", false);
    (void)form_.Set("MaxButton", false);
    (void)form_.Set("ControlBox", false);
    (void)form_.Set("ScaleMode", static_cast<double>(metrics::kScalePixels));
    (void)form_.Set("Width", static_cast<double>(kDesignWidth));
    (void)form_.Set("Height", static_cast<double>(kDesignHeight));
    form_.On("Load", [this](EventArgs&) { Form_Load(); });
}

void frmSplash::Form_Load() {
    // Every step that fails is skipped: the splash then keeps what it had.
    Desktop& desktop = host_.GetDesktop();
    Screen& screen = host_.GetScreen();
    auto number = [](Object& object, const char* property) {
        const auto got = object.Get(property);
        return got ? AsNumber(got.value()).value_or(0) : 0;
    };
    // 1, 2. The wizard window's entries, under the running program's title.
    const std::string app = desktop.AppTitle();
    // 3, 4. Centred by the splash's own outer size when nothing is stored; a difference that
    // does not fit a Long leaves 0.
    auto centred = [&](const char* property) {
        const auto difference = numbers::ToLong(number(screen, property) - number(form_, property));
        return difference.value_or(0) / 2;
    };
    const std::int32_t left = StoredNumber(desktop, app, kWizardSection, "Left", centred("Width"));
    const std::int32_t top = StoredNumber(desktop, app, kWizardSection, "Top", centred("Height"));
    // 5, 6. A stored size of nothing or less gives the design size, as the window's own
    // instance does, so that the window opens where the splash stood.
    std::int32_t width = StoredNumber(desktop, app, kWizardSection, "Width", kDesignWidth);
    std::int32_t height = StoredNumber(desktop, app, kWizardSection, "Height", kDesignHeight);
    if (width <= 0) width = kDesignWidth;
    if (height <= 0) height = kDesignHeight;
    // 7. Place and size in one step.
    (void)form_.Call("Move", {static_cast<double>(left), static_cast<double>(top),
                              static_cast<double>(width), static_cast<double>(height)});
    // 8. The picture, stretched, covers the whole inner area.
    (void)imgBelvo_.Call("Move",
                         {0.0, 0.0, number(form_, "ScaleWidth"), number(form_, "ScaleHeight")});
}

}  // namespace belvo
