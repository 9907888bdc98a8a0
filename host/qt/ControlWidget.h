#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

namespace belvo {

class Control;
class ControlFace;
class ViewInput;

// One control as the view shows it: the face of its kind, and what every kind takes from the
// model alike (place, visibility, enabled state, font, colours, cursor, focus).
class ControlWidget {
public:
    // The widget of `control` as a child of `parent`, its container's client widget, showing
    // nothing yet: Apply(aspect::kAll) fills it in. nullptr for a kind that shows nothing.
    static std::unique_ptr<ControlWidget> Make(Control& control, QWidget& parent, ViewInput& input);
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;
    // Deletes the widget, unless its container's widget took it along already.
    ~ControlWidget();

    Control& Model() const { return model_; }
    // nullptr once the container's widget is gone.
    QWidget* Widget() const { return widget_; }
    // Where the widgets of the controls inside go.
    QWidget* Client() const;
    // Drawn on the container: stacked behind every windowed sibling.
    bool Lightweight() const;

    // Takes the model's present state of `aspects` (aspect flags; kContainer, kStacking, kDrag
    // and kRebuild are the view's own business and ignored here).
    void Apply(unsigned aspects);
    // Puts the widget on another container's client; Apply(kPlace | kShown) must follow.
    void MoveTo(QWidget& parent);

private:
    ControlWidget(Control& control, ControlFace& face, ViewInput& input);

    void ApplyFont(unsigned aspects);
    void ApplyColours();

    struct Font {
        std::string name;
        double size;
        bool bold;
        bool operator==(const Font&) const = default;
    };

    Control& model_;
    ControlFace* face_;  // the same object as widget_, valid while widget_ is
    QPointer<QWidget> widget_;
    ViewInput& input_;
    std::optional<Font> font_;  // the font last shown, so that an unchanged one costs nothing
};

}  // namespace belvo
