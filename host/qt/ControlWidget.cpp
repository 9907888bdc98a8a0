#include "host/qt/ControlWidget.h"

#include <QFont>
#include <QFontDatabase>
#include <array>
#include <string_view>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Metrics.h"
#include "host/qt/Aspect.h"
#include "host/qt/ControlFace.h"
#include "host/qt/HostColor.h"
#include "host/qt/MousePointer.h"
#include "host/qt/ViewInput.h"

namespace belvo {
namespace {

constexpr unsigned kFaceAspects =
    aspect::kCaption | aspect::kText | aspect::kValue | aspect::kItems | aspect::kLook;

struct FontSubstitute {
    std::string_view hostName;
    std::array<const char*, 2> families;
    // The substitute's size for one point of the host's font, regular and bold.
    double scale, boldScale;
};

// The host's usual fonts are rarely on a Linux desktop. Each stands in by a font of a similar
// width, drawn a little smaller where it is wider, so that captions fit where the form's author
// made room for them. At the host's own size even the condensed sans serif needs a line more
// for a wrapped caption (the wizard's files reminder ran out of its label's bottom), and more
// so in bold (the finish panel's congratulation took a fourth line, over the label below it).
constexpr auto kSubstitutes = std::to_array<FontSubstitute>({
    {"MS Sans Serif", {"DejaVu Sans Condensed", "DejaVu Sans"}, 0.9, 0.85},
    {"Courier New", {"DejaVu Sans Mono", "Monospace"}, 1.0, 1.0},
    {"Times New Roman", {"DejaVu Serif", "Serif"}, 1.0, 1.0},
});

QFont HostFont(const std::string& name, double size, bool bold) {
    QStringList families{QString::fromStdString(name)};
    double scale = 1.0;
    for (const FontSubstitute& substitute : kSubstitutes)
        if (substitute.hostName == name) {
            for (const char* family : substitute.families) families << QString::fromLatin1(family);
            // Where the host's own font is installed it is drawn at its own size.
            if (!QFontDatabase::hasFamily(families.front()))
                scale = bold ? substitute.boldScale : substitute.scale;
        }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(size * scale);
    font.setBold(bold);
    return font;
}

// What assistive technology reads for a control: its caption without the & of its access key,
// or, where it has no caption, its help text.
QString AccessibleNameOf(Control& control) {
    QString caption = QString::fromStdString(control.Caption());
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    if (!caption.isEmpty()) return caption;
    return QString::fromStdString(control.Text(Member::Tag));
}

std::optional<double> NumberOf(Control& control, Member property) {
    auto got = control.GetNumber(property);
    return got ? std::optional<double>(got.value()) : std::nullopt;
}

}  // namespace

std::unique_ptr<ControlWidget> ControlWidget::Make(Control& control, QWidget& parent,
                                                   ViewInput& input) {
    ControlFace* face = MakeFace(control, parent, input);
    if (face == nullptr) return nullptr;
    return std::unique_ptr<ControlWidget>(new ControlWidget(control, *face, input));
}

ControlWidget::ControlWidget(Control& control, ControlFace& face, ViewInput& input)
    : model_(control), face_(&face), widget_(&face.Widget()), input_(input) {
    // Tools and tests find a control's widget by the control's name, "txtProcedures(1)" for an
    // array member.
    std::string name = control.Name();
    if (control.Index()) name += "(" + std::to_string(*control.Index()) + ")";
    widget_->setObjectName(QString::fromStdString(name));
}

ControlWidget::~ControlWidget() { delete widget_.data(); }

QWidget* ControlWidget::Client() const { return widget_ ? &face_->Client() : nullptr; }

bool ControlWidget::Lightweight() const { return widget_ && face_->Lightweight(); }

void ControlWidget::Apply(unsigned aspects) {
    if (!widget_) return;
    // The face's style first: a line's width decides the widget's footprint.
    if ((aspects & kFaceAspects) != 0) face_->Apply(model_, aspects & kFaceAspects);
    if ((aspects & aspect::kCaption) != 0) widget_->setAccessibleName(AccessibleNameOf(model_));
    if ((aspects & (aspect::kFont | aspect::kFontSize)) != 0) ApplyFont(aspects);
    if ((aspects & aspect::kColours) != 0) ApplyColours();
    if ((aspects & aspect::kCursor) != 0)
        if (auto pointer = NumberOf(model_, Member::MousePointer))
            ShowMousePointer(*widget_, *pointer);
    if ((aspects & aspect::kEnabled) != 0)
        if (auto enabled = NumberOf(model_, Member::Enabled)) widget_->setEnabled(*enabled != 0);
    if ((aspects & aspect::kPlace) != 0) {
        // Controls directly on a form whose ScaleMode is 3 are placed in pixels, 15 twips each.
        Form& form = model_.Owner();
        const bool pixels =
            model_.Container() == &form && form.Number(Member::ScaleMode) == metrics::kScalePixels;
        const ContainerUnits units{pixels ? metrics::kTwipsPerPixel : 1.0, input_.Scale()};
        widget_->setGeometry(face_->Footprint(model_, units));
    }
    if ((aspects & aspect::kShown) != 0) widget_->setVisible(model_.Flag(Member::Visible));
    if ((aspects & aspect::kFocus) != 0) widget_->setFocus(Qt::OtherFocusReason);
}

void ControlWidget::MoveTo(QWidget& parent) {
    if (widget_) widget_->setParent(&parent);
}

void ControlWidget::ApplyFont(unsigned aspects) {
    auto size = NumberOf(model_, Member::FontSize);
    if (!size) return;
    // The name and weight are read again only when they changed.
    if (font_ && (aspects & aspect::kFont) == 0) {
        if (font_->size == *size) return;
        font_->size = *size;
    } else {
        Font font{model_.Text(Member::FontName), *size, model_.Flag(Member::FontBold)};
        if (font_ == font) return;
        font_ = std::move(font);
    }
    widget_->setFont(HostFont(font_->name, font_->size, font_->bold));
}

// ForeColor leaves the disabled look alone, so that a disabled control still looks disabled.
void ControlWidget::ApplyColours() {
    const auto [back, fore] = face_->ColourRoles();
    QPalette palette = widget_->palette();
    if (auto colour = NumberOf(model_, Member::BackColor))
        palette.setColor(back, HostColor(*colour));
    if (auto colour = NumberOf(model_, Member::ForeColor)) {
        palette.setColor(QPalette::Active, fore, HostColor(*colour));
        palette.setColor(QPalette::Inactive, fore, HostColor(*colour));
    }
    widget_->setPalette(palette);
}

}  // namespace belvo
