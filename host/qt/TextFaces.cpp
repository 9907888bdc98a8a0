// The faces that show text: text boxes, labels and list boxes.

#include <QCompleter>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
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

// Alignment 0, 1, 2: left, right, centred.
Qt::Alignment Horizontal(Control& model) {
    static constexpr std::array kAlignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    return kAlignments[static_cast<std::size_t>(
        std::clamp(model.Number(Member::Alignment), 0.0, 2.0))];
}

std::pair<QPalette::ColorRole, QPalette::ColorRole> EditRoles() {
    return {QPalette::Base, QPalette::Text};
}

class LineTextFace final : public QLineEdit, public ControlFace {
public:
    LineTextFace(Control& control, QWidget& parent, ViewInput& input) : QLineEdit(&parent) {
        connect(this, &QLineEdit::textEdited, this, [&control, &input](const QString& text) {
            input.Run([&control, &text] { (void)control.Set(Member::Text, text.toStdString()); });
        });
    }

    QWidget& Widget() override { return *this; }
    std::pair<QPalette::ColorRole, QPalette::ColorRole> ColourRoles() const override {
        return EditRoles();
    }
    void Apply(Control& model, unsigned aspects) override {
        // Setting the same text again would move the user's cursor to the end.
        if ((aspects & aspect::kText) != 0) {
            const QString shown = TextOf(model, Member::Text);
            if (text() != shown) setText(shown);
        }
        if ((aspects & aspect::kLook) != 0) {
            setAlignment(Horizontal(model) | Qt::AlignVCenter);
            setReadOnly(model.Flag(Member::Locked));
        }
        if ((aspects & aspect::kItems) != 0) OfferTexts(model.Items());
    }

private:
    void OfferTexts(const std::vector<std::string>& texts) {
        if (texts.empty() && completer() == nullptr) return;
        QStringList offers;
        for (const std::string& text : texts) offers.append(QString::fromStdString(text));
        auto* offer = new QCompleter(offers, this);  // the box owns it
        offer->setCaseSensitivity(Qt::CaseInsensitive);
        QCompleter* old = completer();
        setCompleter(offer);
        if (old != nullptr) old->deleteLater();
    }
};

// A multi-line box. The host ends its lines with 13 and 10, Qt with 10 alone.
class MultiLineTextFace final : public QPlainTextEdit, public ControlFace {
public:
    MultiLineTextFace(Control& control, QWidget& parent, ViewInput& input)
        : QPlainTextEdit(&parent) {
        connect(this, &QPlainTextEdit::textChanged, this, [this, &control, &input] {
            input.Run([this, &control] {
                (void)control.Set(Member::Text,
                                  toPlainText().replace(QChar('\n'), "\r\n").toStdString());
            });
        });
    }

    QWidget& Widget() override { return *this; }
    std::pair<QPalette::ColorRole, QPalette::ColorRole> ColourRoles() const override {
        return EditRoles();
    }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kText) != 0) {
            QString shown =
                TextOf(model, Member::Text).replace("\r\n", "\n").replace(QChar('\r'), "\n");
            if (toPlainText() != shown) setPlainText(shown);
        }
        if ((aspects & aspect::kLook) != 0) {
            // ScrollBars 0 none, 1 horizontal, 2 vertical, 3 both; without a horizontal bar
            // the lines wrap at the box's edge.
            const auto bars = numbers::Rounded<int>(model.Number(Member::ScrollBars)).value_or(0);
            const bool across = (bars & 1) != 0;
            const bool down = (bars & 2) != 0;
            setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            setLineWrapMode(across ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            setReadOnly(model.Flag(Member::Locked));
        }
    }
};

// A caption's text as shown, and its mnemonic: "&&" is a literal '&', and the letter after a
// single '&' is the mnemonic, shown without the '&'.
QString WithoutMnemonic(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QChar('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// A label's caption breaks at word boundaries whenever it is wider than the label, as the
// host draws captions; the host's WordWrap only steers AutoSize, which grows the model's
// rectangle and so is not the view's to do. The label's mnemonic focuses the next control.
class LabelFace final : public Filled<QLabel>, public ControlFace {
public:
    LabelFace(Control& control, QWidget& parent, ViewInput& input)
        : Filled(&parent), mnemonic_(new QShortcut(this)) {
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        // The host draws a bordered caption right inside its border; Qt would indent it by half
        // an "x" and leave a wrapped caption a line short of room.
        setIndent(0);
        connect(mnemonic_, &QShortcut::activated, this,
                [&control, &input] { input.FocusAfter(control); });
    }

    QWidget& Widget() override { return *this; }
    bool Lightweight() const override { return true; }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & aspect::kCaption) != 0) {
            const QString caption = TextOf(model, Member::Caption);
            setText(WithoutMnemonic(caption));
            mnemonic_->setKey(QKeySequence::mnemonic(caption));
        }
        if ((aspects & aspect::kLook) != 0) {
            setAlignment(Horizontal(model) | Qt::AlignTop);
            // BorderStyle 1: a single sunken line.
            setFrameStyle(model.Number(Member::BorderStyle) == 1 ? QFrame::Panel | QFrame::Sunken
                                                                 : QFrame::NoFrame);
            setLineWidth(1);
        }
    }

private:
    QShortcut* mnemonic_;
};

// ListIndex is the selected item. Qt's current item is not: focus alone makes the first item
// current, and the host's list boxes select nothing on focus.
class ListFace final : public QListWidget, public ControlFace {
public:
    ListFace(Control& control, QWidget& parent, ViewInput& input) : QListWidget(&parent) {
        connect(this, &QListWidget::itemSelectionChanged, this, [this, &control, &input] {
            const QList<QListWidgetItem*> selected = selectedItems();
            const int row = selected.isEmpty() ? -1 : this->row(selected.front());
            input.Run([&control, row] {
                (void)control.Set(Member::ListIndex, static_cast<double>(row));
            });
        });
    }

    QWidget& Widget() override { return *this; }
    std::pair<QPalette::ColorRole, QPalette::ColorRole> ColourRoles() const override {
        return EditRoles();
    }
    void Apply(Control& model, unsigned aspects) override {
        if ((aspects & (aspect::kItems | aspect::kValue)) == 0) return;
        const std::vector<std::string>& items = model.Items();
        bool same = count() == static_cast<int>(items.size());
        for (int row = 0; same && row < count(); ++row)
            same = item(row)->text().toStdString() == items[static_cast<std::size_t>(row)];
        if (!same) {
            clear();
            for (const std::string& text : items) addItem(QString::fromStdString(text));
        }
        const auto row = static_cast<int>(model.Number(Member::ListIndex));
        if (row < 0)
            clearSelection();
        else if (!item(row)->isSelected())
            setCurrentRow(row);
    }
};

}  // namespace

ControlFace* Text(Control& control, QWidget& parent, ViewInput& input) {
    if (control.Flag(Member::MultiLine)) return new MultiLineTextFace(control, parent, input);
    return new LineTextFace(control, parent, input);
}

ControlFace* Label(Control& control, QWidget& parent, ViewInput& input) {
    return new LabelFace(control, parent, input);
}

ControlFace* List(Control& control, QWidget& parent, ViewInput& input) {
    return new ListFace(control, parent, input);
}

}  // namespace belvo::faces
