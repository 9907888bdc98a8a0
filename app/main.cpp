// belvo-demo: a dynamic form in a real window. A CBelvo instance lays its controls out again on
// every Resize: drag the window's border and watch them follow, the buttons keeping their size
// and the code box taking the room the form gains. The status line shows the tag of the control
// under the mouse; Esc or Cancel closes the form, and the program with it.
//
//   belvo-demo [--screenshot FILE WIDTHxHEIGHT]...
//
// With --screenshot, the window is sized to each inner size in pixels in turn, as a border drag
// would size it, saved to FILE once it has been laid out and painted, and the program ends.

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "host/qt/FormView.h"
#include "host/qt/QtDesktop.h"
#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"

namespace belvo {
namespace {

using namespace modBelvo;

constexpr double kBlue = 0xC00000;    // &H00C00000&
constexpr double kSky = 0xF0D8B0;     // &H00F0D8B0&
constexpr double kYellow = 0x40D0F8;  // &H0040D0F8&
constexpr double kGreen = 0x408040;   // &H00408040&

// A control of the demo form: where it is (twips), what it says, and its status-line text.
struct Part {
    ControlKind kind;
    const char* name;
    const char* container;  // nullptr: the form
    double left, top, width, height;
    const char* caption;
    const char* tag;
    std::function<void(Control&)> more;
};

const std::vector<Part>& DemoParts() {
    static const std::vector<Part> parts = {
        {ControlKind::Label, "lblTitle", nullptr, 120, 90, 6960, 360, "A Dynamic Form",
         "Drag the window's border: every control follows",
         [](Control& c) {
             (void)c.Set("Alignment", 2.0);
             (void)c.Set("ForeColor", kBlue);
             (void)c.Set("FontSize", 12.0);
             (void)c.Set("FontBold", true);
         }},
        {ControlKind::Label, "Label1", nullptr, 120, 630, 900, 285, "Fo&rm:", "",
         [](Control& c) { (void)c.Set("Alignment", 1.0); }},
        {ControlKind::TextBox, "txtFormName", nullptr, 1080, 585, 2280, 315, nullptr,
         "Name of the form to be made dynamic",
         [](Control& c) { (void)c.Set("Text", std::string("frmMain")); }},
        {ControlKind::CheckBox, "chkNewForm", nullptr, 3540, 615, 1500, 255, "Ne&w form",
         "The form has no code yet", [](Control& c) { (void)c.Set("Value", 1.0); }},
        {ControlKind::CheckBox, "chkMDIChild", nullptr, 5160, 615, 1920, 255, "&MDI child",
         "Grayed: not decided yet", [](Control& c) { (void)c.Set("Value", 2.0); }},
        {ControlKind::Frame, "fraOptions", nullptr, 120, 1050, 2280, 1500, "Resizability",
         "How the controls react to a resized form", nullptr},
        {ControlKind::OptionButton, "optAll", "fraOptions", 150, 330, 2010, 255, "&All resize",
         "Every control in proportion to the form", [](Control& c) { (void)c.Set("Value", true); }},
        {ControlKind::OptionButton, "optFixed", "fraOptions", 150, 705, 2010, 255, "All fi&xed",
         "Every control keeps its size", nullptr},
        {ControlKind::OptionButton, "optCustom", "fraOptions", 150, 1080, 2010, 255, "Customi&ze",
         "Each control as you restrict it", nullptr},
        {ControlKind::ListBox, "lstControls", nullptr, 2520, 1110, 1860, 1440, nullptr,
         "The form's controls",
         [](Control& c) {
             for (const char* item : {"cmdOK", "cmdCancel", "txtCode", "fraOptions", "imgScreen"})
                 (void)c.Call("AddItem", {std::string(item)});
             (void)c.Set("ListIndex", 2.0);
         }},
        {ControlKind::PictureBox, "picScene", nullptr, 4500, 1110, 1380, 1440, nullptr,
         "A picture box holding a shape and a line",
         [](Control& c) { (void)c.Set("BackColor", kSky); }},
        {ControlKind::Shape, "shpSun", "picScene", 720, 150, 450, 450, nullptr, "",
         [](Control& c) {
             (void)c.Set("Shape", 3.0);
             (void)c.Set("BackStyle", 1.0);
             (void)c.Set("BackColor", kYellow);
         }},
        {ControlKind::Line, "linHill", "picScene", 0, 0, 0, 0, nullptr, "",
         [](Control& c) {
             for (auto [end, value] :
                  {std::pair{"X1", 0.0}, {"Y1", 1080.0}, {"X2", 1320.0}, {"Y2", 780.0}})
                 (void)c.Set(end, value);
             (void)c.Set("BorderColor", kGreen);
             (void)c.Set("BorderWidth", 3.0);
         }},
        {ControlKind::VScrollBar, "VScroll1", nullptr, 6000, 1110, 255, 1440, nullptr,
         "A scroll bar",
         [](Control& c) {
             (void)c.Set("Max", 10.0);
             (void)c.Set("Value", 3.0);
         }},
        {ControlKind::Image, "imgScreen", nullptr, 6360, 1110, 720, 1440, nullptr,
         "A stretched picture",
         [](Control& c) {
             (void)c.Set("Stretch", true);
             (void)c.Set("Picture", std::string("pictures/monitor.bmp"));
         }},
        {ControlKind::TextBox, "txtCode", nullptr, 120, 2700, 5160, 900, nullptr,
         "Enlarged: it takes the room the form gains",
         [](Control& c) {
             (void)c.Set("MultiLine", true);
             (void)c.Set("ScrollBars", 2.0);
             (void)c.Set("Text", std::string("Private CBVfrmMain As New CBelvo\r\n\r\n"
                                             "Private Sub Form_Load()\r\n"
                                             "   CBVfrmMain.Form = Me\r\n"
                                             "End Sub\r\n\r\n"
                                             "Private Sub Form_Resize()\r\n"
                                             "   CBVfrmMain.Resize\r\n"
                                             "End Sub\r\n"));
         }},
        {ControlKind::CommandButton, "cmdOK", nullptr, 5400, 2700, 1680, 405, "&OK",
         "Restricted: keeps its size", [](Control& c) { (void)c.Set("Default", true); }},
        {ControlKind::CommandButton, "cmdCancel", nullptr, 5400, 3195, 1680, 405, "Cancel",
         "Restricted: keeps its size; closes the form",
         [](Control& c) { (void)c.Set("Cancel", true); }},
        {ControlKind::Label, "lblHelp", nullptr, 120, 3720, 6960, 285, "", "",
         [](Control& c) { (void)c.Set("BorderStyle", 1.0); }},
    };
    return parts;
}

// The form, its controls, and the code a developer writes for it: Form_Load binds the CBelvo
// and restricts the buttons, Form_Resize calls Resize, Form_Unload lets the instance go.
class DemoForm {
public:
    explicit DemoForm(Host& host) : host_(host), form_(*host.AddForm("frmDemo")) {
        (void)form_.Set("Caption", std::string("Belvo Demo"));
        (void)form_.Call(
            "Move", {1200.0, 900.0, 7200.0 + metrics::kFrameWidth, 4125.0 + metrics::kFrameHeight});
        for (const Part& part : DemoParts()) Add(part);
        Control& help = *form_.ControlNamed("lblHelp");
        for (Control* control : form_.Controls()) {
            const std::string tag = control->Text("Tag");
            control->On("MouseMove", [&help, tag](EventArgs&) {
                if (help.Caption() != tag) (void)help.Set("Caption", tag);
            });
        }
        form_.On("MouseMove", [&help](EventArgs&) { (void)help.Set("Caption", std::string()); });
        form_.ControlNamed("cmdOK")->On(
            "Click", [&help](EventArgs&) { (void)help.Set("Caption", std::string("OK pressed")); });
        form_.ControlNamed("cmdCancel")->On("Click", [this](EventArgs&) { host_.Unload(form_); });
        form_.On("Load", [this](EventArgs&) { Load(); });
        form_.On("Resize", [this](EventArgs&) {
            if (cbv_) cbv_->Resize();
        });
        form_.On("Unload", [this](EventArgs&) { cbv_.reset(); });
    }

    Form& Model() { return form_; }

private:
    void Add(const Part& part) {
        Object* container = part.container ? form_.ControlNamed(part.container) : nullptr;
        Control& control = *form_.AddControl({part.kind, part.name, std::nullopt, container, {}});
        (void)control.Call("Move", {part.left, part.top, part.width, part.height});
        (void)control.Set("Tag", std::string(part.tag));
        if (part.caption != nullptr) (void)control.Set("Caption", std::string(part.caption));
        // The host's labels, check boxes and option buttons take the colour of a form.
        if (part.kind == ControlKind::Label || part.kind == ControlKind::CheckBox ||
            part.kind == ControlKind::OptionButton || part.kind == ControlKind::Frame)
            (void)control.Set("BackColor", metrics::kButtonFaceColour);
        if (part.more) part.more(control);
    }

    void Load() {
        cbv_ = std::make_unique<CBelvo>(host_);
        cbv_->Form(&form_);
        for (const char* button : {"cmdOK", "cmdCancel"})
            cbv_->RestrictCtr(form_.ControlNamed(button), gnFIX_WIDTH + gnFIX_HEIGHT);
        cbv_->Enlarge(form_.ControlNamed("txtCode"));
    }

    Host& host_;
    Form& form_;
    std::unique_ptr<CBelvo> cbv_;
};

struct Shot {
    QString file;
    QSize size;
};

// The --screenshot arguments; nothing when they are malformed.
std::optional<std::vector<Shot>> ShotsOf(const QStringList& arguments) {
    std::vector<Shot> shots;
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    for (qsizetype i = 1; i < arguments.size(); i += 3) {
        if (arguments[i] != QLatin1String("--screenshot") || i + 2 >= arguments.size())
            return std::nullopt;
        const QRegularExpressionMatch size = kSize.match(arguments[i + 2]);
        if (!size.hasMatch()) return std::nullopt;
        shots.push_back(
            {arguments[i + 1], QSize(size.captured(1).toInt(), size.captured(2).toInt())});
    }
    return shots;
}

// Sizes the window for each shot, lets the resize and the pass it sets off settle, saves the
// window as painted, and ends the event loop after the last.
void TakeShots(QWidget& window, std::vector<Shot> shots, std::size_t next = 0) {
    constexpr int kSettleMs = 400;
    if (next == shots.size()) {
        QCoreApplication::quit();
        return;
    }
    window.resize(shots[next].size);
    QTimer::singleShot(kSettleMs, &window, [&window, shots = std::move(shots), next]() mutable {
        const Shot& shot = shots[next];
        if (!window.grab().toImage().save(shot.file))
            std::fprintf(stderr, "belvo-demo: cannot write %s\n", qPrintable(shot.file));
        TakeShots(window, std::move(shots), next + 1);
    });
}

}  // namespace
}  // namespace belvo

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const auto shots = belvo::ShotsOf(QCoreApplication::arguments());
    if (!shots) {
        std::fprintf(stderr, "usage: belvo-demo [--screenshot FILE WIDTHxHEIGHT]...\n");
        return 2;
    }
    belvo::QtDesktop desktop("Belvo Demo");
    belvo::Host host(desktop);
    belvo::FormView view(host, desktop);
    belvo::DemoForm demo(host);
    host.Show(demo.Model());
    if (!shots->empty()) {
        view.Flush();
        belvo::TakeShots(*view.WidgetOf(demo.Model()), *shots);
    }
    return app.exec();
}
