// Main and the splash: where the splash and then the wizard window open, on a first run and
// on the runs after.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Form.h"
#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "tests/core/Fixture.h"
#include "wizard/modMain.h"

namespace belvo::testing {
namespace {

class StartUp : public ::testing::Test {
protected:
    StartUp() {
        desktop.title = "Belvo Wizard";
        desktop.screen = {19200, 14400};  // 1280 x 960 pixels
    }

    void Store(const char* key, const std::string& value) {
        desktop.settings[{"Belvo Wizard", "BelvowizBelvo", key}] = value;
    }

    static Place PlaceOf(Form& form) {
        return {form.Number("Left"), form.Number("Top"), form.Number("Width"),
                form.Number("Height")};
    }

    // One run of the program: Main, then what the run does before its window is closed.
    // Returns where the splash stood while the window loaded, and where the window opened.
    std::pair<Place, Place> Run() {
        Host host(desktop);
        Place splash{};
        Program program = Main(host, [&] {
            Form& shown = *host.FormNamed("frmSplash");
            EXPECT_TRUE(shown.Get("Visible").value_or(false) == Value(true));
            const Form* window = host.FormNamed("wizBelvo");
            EXPECT_TRUE(window == nullptr || !window->Loaded());
            splash = PlaceOf(shown);
            Control& picture = *shown.ControlNamed("imgBelvo");
            EXPECT_EQ(picture.Number("Width"), shown.Number("ScaleWidth"));
            EXPECT_EQ(picture.Number("Height"), shown.Number("ScaleHeight"));
        });
        EXPECT_FALSE(program.splash->Me().Loaded());
        EXPECT_EQ(host.Forms(), std::vector<Form*>{&program.wizard->Me()});
        const Place window = PlaceOf(program.wizard->Me());
        if (closeAt)
            program.wizard->Me().Call(
                "Move", {closeAt->left, closeAt->top, closeAt->width, closeAt->height});
        host.Unload(program.wizard->Me());
        return {splash, window};
    }

    ScriptedDesktop desktop;
    std::optional<Place> closeAt;
};

TEST_F(StartUp, FirstRunOpensCentredAtTheDesignSize) {
    const Place centred{(19200 - 6930) / 2, (14400 - 3915) / 2, 6930, 3915};
    auto [splash, window] = Run();
    EXPECT_EQ(splash, centred);
    EXPECT_EQ(window, centred);
}

TEST_F(StartUp, SecondRunOpensWhereTheFirstClosed) {
    closeAt = Place{1200, 600, 9000, 6000};
    Run();
    closeAt.reset();
    auto [splash, window] = Run();
    EXPECT_EQ(splash, (Place{1200, 600, 9000, 6000}));
    EXPECT_EQ(window, splash);
}

// Stored texts as the class reads its own entries, so that the window opens where the splash
// stood whatever the store holds.
TEST_F(StartUp, TheSplashReadsStoredTextsAsTheWindowsInstanceDoes) {
    struct Case {
        const char* name;
        const char* left;
        const char* width;
        double expectedLeft, expectedWidth;
    };
    const std::vector<Case> cases = {
        {"leading numbers", "800px", "7000.5", 800, 7000},
        {"beyond an Integer, on a wide desktop", "40000", "9000", 40000, 9000},
        {"beyond a Long", "3000000000", "9000", 0, 9000},
        {"not a number", "left", "wide", 0, 6930},
        {"blank", "  ", "", (19200 - 6930) / 2, 6930},
        {"no size", "100", "-5", 100, 6930},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop.settings.clear();
        Store("Left", c.left);
        Store("Width", c.width);
        Store("MaxFontSize", "1");  // the window's entries are there
        auto [splash, window] = Run();
        EXPECT_EQ(splash.left, c.expectedLeft);
        EXPECT_EQ(splash.width, c.expectedWidth);
        EXPECT_EQ(window, splash);
    }
}

}  // namespace
}  // namespace belvo::testing
