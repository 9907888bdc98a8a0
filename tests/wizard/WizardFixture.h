#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/Host.h"
#include "host/ScriptedDesktop.h"
#include "wizard/wizBelvo.h"

namespace belvo::testing {

// The wizard window on the scripted desktop, not loaded yet, and a person's hands on it.
class WizardFixture : public ::testing::Test {
protected:
    WizardFixture() { desktop.title = "Belvo Wizard"; }

    void Load() { host.Show(wizard.Me()); }

    Control& C(const std::string& fullName) {
        Control* control = wizard.ControlNamed(fullName);
        if (control == nullptr) {
            ADD_FAILURE() << "the window has no control " << fullName;
            return *wizard.ControlNamed("cmdHelp");
        }
        return *control;
    }

    // A click as a person makes it: a disabled control takes none.
    void Click(const std::string& fullName) {
        Control& control = C(fullName);
        ASSERT_TRUE(control.Flag("Enabled")) << fullName << " is disabled";
        if (control.Kind() == ControlKind::CheckBox)
            control.Set("Value", control.Number("Value") == 1 ? 0.0 : 1.0);
        else if (control.Kind() == ControlKind::OptionButton)
            control.Set("Value", true);
        else
            control.Raise("Click");
    }

    void MouseOver(Object& object) {
        EventArgs args;
        object.Raise("MouseMove", args);
    }

    std::string Status() { return C("lblHelp").Caption(); }

    // Where Reset puts the small form: the middle of the desktop picture, each difference of
    // sizes a whole number of twips before it is halved.
    void ExpectSmallFormInTheDesktopsMiddle() {
        Control& desk = C("imgDeskTop");
        Control& form = C("imgForm");
        EXPECT_EQ(form.Number("Left"),
                  desk.Number("Left") +
                      static_cast<long>(desk.Number("Width") - form.Number("Width")) / 2);
        EXPECT_EQ(form.Number("Top"),
                  desk.Number("Top") +
                      static_cast<long>(desk.Number("Height") - form.Number("Height")) / 2);
    }

    // The window's outer size for an inner size, in twips.
    void SizeWindow(double innerWidth, double innerHeight) {
        wizard.Me().Call("Move", {wizard.Me().Number("Left"), wizard.Me().Number("Top"),
                                  innerWidth + 120, innerHeight + 405});
    }

    ScriptedDesktop desktop;
    Host host{desktop};
    wizBelvo wizard{host};
};

}  // namespace belvo::testing
