#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "tests/qt/QtEnvironment.h"

namespace belvo::testing {

// Twips on the screen as the view counts them: 1440 to the logical inch.
inline double TwipsPerPixel() {
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInch();
}
inline int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }

// What a handler heard.
struct Heard {
    Object* object;
    std::string event;
    EventArgs args;
};

// A form on the Qt desktop, seen by a FormView; its settings go to a folder of its own. Input is
// given the way the window system gives it: to the form's top-level QWindow, in its coordinates.
class ViewTest : public ::testing::Test {
protected:
    ViewTest() : desktop(UseFreshConfig()), host(desktop), view(host, desktop) {
        form = host.AddForm("frmTest");
    }
    ~ViewTest() override = default;

    Control& Add(ControlKind kind, const std::string& name, double left, double top, double width,
                 double height, Object* container = nullptr, std::string typeName = {}) {
        Control* control =
            form->AddControl({kind, name, std::nullopt, container, std::move(typeName)});
        EXPECT_NE(control, nullptr) << name;
        control->Call("Move", {left, top, width, height});
        return *control;
    }

    // Shows the form with an inner area of `scaleWidth` x `scaleHeight` twips.
    void Show(double scaleWidth = 6000, double scaleHeight = 4000) {
        form->Call("Move", {600.0, 600.0, scaleWidth + metrics::kFrameWidth,
                            scaleHeight + metrics::kFrameHeight});
        host.Show(*form);
        view.Flush();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }

    // The form's window made the active one, for keyboard input.
    void Activate() {
        Window().activateWindow();
        QApplication::setActiveWindow(&Window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    QWidget& Window() { return *view.WidgetOf(*form); }
    QWindow& Handle() { return *Window().windowHandle(); }
    QWidget* WidgetOf(Control& control) { return view.WidgetOf(control); }
    template <class W>
    W* As(Control& control) {
        return qobject_cast<W*>(view.WidgetOf(control));
    }
    // A point of a control's widget in the window's coordinates.
    QPoint At(Control& control, QPoint inside) {
        return WidgetOf(control)->mapTo(&Window(), inside);
    }
    QPoint Middle(Control& control) { return At(control, WidgetOf(control)->rect().center()); }

    // Records every `event` of `object` in `heard`.
    void Listen(Object& object, std::initializer_list<const char*> events) {
        for (const char* event : events)
            object.On(event, [this, &object, event](EventArgs& args) {
                heard.push_back({&object, event, args});
            });
    }
    int Count(const Object& object, const std::string& event) const {
        int count = 0;
        for (const Heard& one : heard) count += one.object == &object && one.event == event;
        return count;
    }
    std::optional<Heard> Last(const Object& object, const std::string& event) const {
        for (auto one = heard.rbegin(); one != heard.rend(); ++one)
            if (one->object == &object && one->event == event) return *one;
        return std::nullopt;
    }

    double Number(Object& object, const char* property) {
        auto got = object.Get(property);
        return got ? AsNumber(got.value()).value_or(-99999) : -99999;
    }

    std::vector<Heard> heard;
    std::unique_ptr<QTemporaryDir> config;
    QtDesktop desktop;
    Host host;
    FormView view;
    Form* form = nullptr;

private:
    // Set before the desktop exists; a resizer's termination writes the store.
    std::string UseFreshConfig() {
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config->path()));
        return "Belvo View Test";
    }
};

}  // namespace belvo::testing
