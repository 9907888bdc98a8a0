#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/Host.h"
#include "host/ScriptedDesktop.h"

namespace belvo::testing {

// A place and size, as a form or a control reports them.
struct Place {
    double left, top, width, height;
    bool operator==(const Place&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.left << ", " << p.top << ", " << p.width << ", " << p.height;
}

// A host on the scripted desktop with one form, and shorthand to give it controls.
class HostFixture : public ::testing::Test {
protected:
    HostFixture() : host(desktop), form(*host.AddForm("Form1")) {}

    // A form with a border whose inner area is `scaleWidth` x `scaleHeight` twips.
    void SizeForm(double scaleWidth, double scaleHeight) {
        EXPECT_TRUE(form.Set("Width", scaleWidth + metrics::kFrameWidth).ok());
        EXPECT_TRUE(form.Set("Height", scaleHeight + metrics::kFrameHeight).ok());
    }

    Control& Add(ControlKind kind, const std::string& name, double left, double top, double width,
                 double height, Object* container = nullptr) {
        Control* control = form.AddControl({kind, name, std::nullopt, container, {}});
        EXPECT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->Call("Move", {left, top, width, height}).ok()) << name;
        return *control;
    }

    double Get(Object& object, const char* property) {
        auto got = object.Get(property);
        EXPECT_TRUE(got.ok()) << property;
        return got ? AsNumber(got.value()).value_or(-99999) : -99999;
    }

    ScriptedDesktop desktop;
    Host host;
    Form& form;
};

}  // namespace belvo::testing
