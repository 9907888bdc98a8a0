// The faces of buttons and of the scroll bar: controls the user clicks or drags to a value.

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcutEvent>
#include <algorithm>
#include <array>

#include "host/Control.h"
#include "host/Numbers.h"
#include "host/qt/Aspect.h"
#include "host/qt/ControlFace.h"
#include "host/qt/Faces.h"
#include "host/qt/ViewInput.h"

namespace belvo::faces {
namespace {

// Alt and the caption's underlined letter click the button at once, as the host's buttons do,
// rather than after the pressed look that Qt animates first.
template <class Button>
class MnemonicButton : public Button {
public:
    explicit MnemonicButton(QWidget& parent) : Button(&parent) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return Button::event(event);
        this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
    }
};

class CommandFace final : public MnemonicButton<QPushButton>, public ControlFace {
public:
    CommandFace(Control& control, QWidget& parent, ViewInput& input) : MnemonicButton(parent) {
        connect(this, &QPushButton::clicked, this,
                [&control, &input] { input.Run([&control] { control.Raise("Click"); }); });
    }

    QWidget& Widget() override { return *this; }
    std::pair<QPalette::ColorRole, QPalette::ColorRole> ColourRoles() const override {
        return {QPalette::Button, QPalette::ButtonText};
    }
    // Enter and Esc reach the Default and Cancel buttons through the form's window; Default
    // also gives the button its look.
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kCaption) != 0) setText(TextOf(model, Member::Caption));
        if ((aspects & aspect::kLook) != 0) setDefault(model.Flag(Member::Default));
    }
};

// A check box or an option button. A click asks the model for the next value; the button shows
// what the model then holds, and the model raises Click when the value changed.
template <class Button>
class ChoiceFace : public Filled<MnemonicButton<Button>>, public ControlFace {
public:
    ChoiceFace(Control& control, QWidget& parent, ViewInput& input)
        : Filled<MnemonicButton<Button>>(parent), model_(control), input_(input) {}

    QWidget& Widget() override { return *this; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kCaption) != 0) this->setText(TextOf(model, Member::Caption));
        if ((aspects & aspect::kValue) != 0) ShowValue(model);
        // Alignment 1 puts the box right of its caption.
        if ((aspects & aspect::kLook) != 0)
            this->setLayoutDirection(model.Number(Member::Alignment) == 1 ? Qt::RightToLeft
                                                                          : Qt::LeftToRight);
    }

protected:
    virtual void ShowValue(Control& model) = 0;
    virtual Value NextValue(Control& model) const = 0;

    void nextCheckState() override {
        input_.Run([this] { (void)model_.Set(Member::Value, NextValue(model_)); });
    }
    // The whole control takes the click, not only the box and its caption's text.
    bool hitButton(const QPoint& point) const override { return this->rect().contains(point); }

private:
    Control& model_;
    ViewInput& input_;
};

class CheckFace final : public ChoiceFace<QCheckBox> {
public:
    CheckFace(Control& control, QWidget& parent, ViewInput& input)
        : ChoiceFace(control, parent, input) {
        setTristate(true);
    }

private:
    void ShowValue(Control& model) override {
        static constexpr std::array kStates = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        setCheckState(
            kStates[static_cast<std::size_t>(std::clamp(model.Number(Member::Value), 0.0, 2.0))]);
    }
    // A click checks an unchecked or grayed box and clears a checked one; only code grays it.
    Value NextValue(Control& model) const override {
        return model.Number(Member::Value) == 1 ? 0.0 : 1.0;
    }
};

// Qt's own exclusion stays off: the model clears the other option buttons of the container.
class OptionFace final : public ChoiceFace<QRadioButton> {
public:
    OptionFace(Control& control, QWidget& parent, ViewInput& input)
        : ChoiceFace(control, parent, input) {
        setAutoExclusive(false);
    }

private:
    void ShowValue(Control& model) override { setChecked(model.Flag(Member::Value)); }
    Value NextValue(Control&) const override { return true; }
};

// The host's Min may lie above its Max: the bar then counts the other way.
class ScrollFace final : public QScrollBar, public ControlFace {
public:
    ScrollFace(Control& control, QWidget& parent, ViewInput& input)
        : QScrollBar(Qt::Vertical, &parent) {
        connect(this, &QScrollBar::valueChanged, this, [&control, &input](int value) {
            input.Run([&control, value] {
                (void)control.Set(Member::Value, static_cast<double>(value));
            });
        });
    }

    QWidget& Widget() override { return *this; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kValue) == 0) return;
        const auto min = numbers::Rounded<int>(model.Number(Member::Min)).value_or(0);
        const auto max = numbers::Rounded<int>(model.Number(Member::Max)).value_or(0);
        setInvertedAppearance(min > max);
        setRange(std::min(min, max), std::max(min, max));
        setSingleStep(numbers::Rounded<int>(model.Number(Member::SmallChange)).value_or(0));
        setPageStep(numbers::Rounded<int>(model.Number(Member::LargeChange)).value_or(0));
        setValue(numbers::Rounded<int>(model.Number(Member::Value)).value_or(0));
    }
};

}  // namespace

ControlFace* Command(Control& control, QWidget& parent, ViewInput& input) {
    return new CommandFace(control, parent, input);
}

ControlFace* Check(Control& control, QWidget& parent, ViewInput& input) {
    return new CheckFace(control, parent, input);
}

ControlFace* Option(Control& control, QWidget& parent, ViewInput& input) {
    return new OptionFace(control, parent, input);
}

ControlFace* ScrollBar(Control& control, QWidget& parent, ViewInput& input) {
    return new ScrollFace(control, parent, input);
}

}  // namespace belvo::faces
