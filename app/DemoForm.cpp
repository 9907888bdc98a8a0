/*
 * Builds a demo form from a static table of controls and wires its events to a resizer. The
 * constructor adds the form to the host, creates the controls in table order and attaches the
 * handlers; nothing is bound to the resizer yet. The form's Load event creates the resizer and
 * sets its restrictions, Resize passes each change of size on to it, and Unload destroys it. Mouse
 * moves copy a control's tag into the caption of lblHelp, which serves as the status line.
 */
#include "app/DemoForm.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Control.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/Metrics.h"
#include "resizer/CBelvo.h"
#include "resizer/modBelvo.h"

namespace belvo {
namespace {

using namespace modBelvo;

// The bytes run blue, green, red from the high end, the reverse of the usual RGB notation:
// kYellow, 0x40D0F8, is blue 40, green D0, red F8. They are doubles like the other numbers handed
// to Set here.
constexpr double kBlue = 0xC00000;    // &H00C00000&
constexpr double kSky = 0xF0D8B0;     // &H00F0D8B0&
constexpr double kYellow = 0x40D0F8;  // &H0040D0F8&
constexpr double kGreen = 0x408040;   // &H00408040&
// Points: a large window shows more code, not the same code larger.
constexpr std::int16_t kCodeFontCap = 12;

// A control of the demo form: where it is (twips), what it says, and its status-line text.
struct Part {
    ControlKind kind;
    // Rows, the constructor and Load look controls up by this name, so renaming lblHelp, cmdOK,
    // cmdCancel, txtCode or a container means changing those lookups too.
    const char* name;
    // The container is looked up while the row is being added, so its own row must come earlier in
    // the table.
    const char* container;  // nullptr: the form
    // Measured from the container's corner, not the form's: optAll at 150, 330 lies inside
    // fraOptions, which itself stands at 120, 1050.
    double left, top, width, height;
    // With nullptr the Caption is left alone; an empty string is still written.
    const char* caption;
    // Must not be nullptr, since Add turns it into a std::string without a test; use "" for no
    // status text.
    const char* tag;
    // Settings particular to this control, applied after the common ones; nullptr when there are
    // none.
    std::function<void(Control&)> more;
};

// The table is built on the first call and kept for the life of the program. Its order is the
// order in which the controls are created.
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
             // The items go in before ListIndex is set, because an index needs an entry to point
             // at. It counts from zero, so 2 selects txtCode.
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
             // A line is placed by its two ends, not by the zeros in its row. It climbs to the
             // right, from 1080 down the box to 780, as Y grows downwards. Only the first pair is
             // spelled out: the type of the others is deduced from it.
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

// Adds one control of the table to the form.
void Add(Form& form, const Part& part) {
    Object* container = part.container ? form.ControlNamed(part.container) : nullptr;
    Control& control = *form.AddControl({part.kind, part.name, std::nullopt, container, {}});
    (void)control.Call("Move", {part.left, part.top, part.width, part.height});
    (void)control.Set("Tag", std::string(part.tag));
    if (part.caption != nullptr) (void)control.Set("Caption", std::string(part.caption));
    // The host's labels, check boxes and option buttons take the colour of a form.
    if (part.kind == ControlKind::Label || part.kind == ControlKind::CheckBox ||
        part.kind == ControlKind::OptionButton || part.kind == ControlKind::Frame)
        (void)control.Set("BackColor", metrics::kButtonFaceColour);
    // Runs last, so a row can override whatever was set above. The test is needed because calling
    // an empty std::function throws.
    if (part.more) part.more(control);
}

}  // namespace

// The frame is added to the wanted inner size of 7200 by 4125. That leaves a margin of 120 on the
// right, where the widest rows end at 120 + 6960 = 7080, and at the bottom, where lblHelp ends at
// 3720 + 285 = 4005.
DemoForm::DemoForm(Host& host) : host_(host), form_(*host.AddForm("frmDemo")) {
    (void)form_.Set("Caption", std::string("Belvo Demo"));
    (void)form_.Call(
        "Move", {1200.0, 900.0, 7200.0 + metrics::kFrameWidth, 4125.0 + metrics::kFrameHeight});
    // The controls must all exist before the lookups and the handler loop below.
    for (const Part& part : DemoParts()) Add(form_, part);
    // The handlers capture the label itself through this reference, not the local name, so they
    // stay valid after the constructor returns as long as the form keeps the label.
    Control& help = *form_.ControlNamed("lblHelp");
    for (Control* control : form_.Controls()) {
        // Read once and copied into the handler, so a Tag changed later would not show in the
        // status line.
        const std::string tag = control->Text("Tag");
        control->On("MouseMove", [&help, tag](EventArgs&) {
            // The mouse moves many times over one control; the caption is set only when it
            // differs.
            if (help.Caption() != tag) (void)help.Set("Caption", tag);
        });
    }
    // Over the bare form no control's tag applies, so the line is emptied.
    form_.On("MouseMove", [&help](EventArgs&) { (void)help.Set("Caption", std::string()); });
    // The message lasts until the next mouse move, which puts a tag or an empty text in its place.
    form_.ControlNamed("cmdOK")->On(
        "Click", [&help](EventArgs&) { (void)help.Set("Caption", std::string("OK pressed")); });
    form_.ControlNamed("cmdCancel")->On("Click", [this](EventArgs&) { host_.Unload(form_); });
    form_.On("Load", [this](EventArgs&) { Load(); });
    form_.On("Resize", [this](EventArgs&) {
        // No resizer exists before Load or after Unload, and a resize at such a time is ignored.
        if (cbv_) cbv_->Resize();
    });
    form_.On("Unload", [this](EventArgs&) { cbv_.reset(); });
}

// Defined here because the header only declares CBelvo, and unique_ptr needs the complete type to
// delete it.
DemoForm::~DemoForm() = default;

// Runs at each Load event, so a form loaded again after an unload starts with a new resizer and
// has its restrictions set afresh. The form is bound first, as the later calls concern its
// controls.
void DemoForm::Load() {
    cbv_ = std::make_unique<CBelvo>(host_);
    cbv_->Form(&form_);
    Control& code = *form_.ControlNamed("txtCode");
    // Enlarge sets the words of the code box's neighbours, so the buttons' own restriction
    // comes after it, merged with the fixed right edge it gave them: they keep their size and
    // stay beside the code box as it widens.
    cbv_->Enlarge(&code);
    for (const char* button : {"cmdOK", "cmdCancel"})
        cbv_->RestrictCtr(form_.ControlNamed(button), gnKEEP_OLD + gnFIX_WIDTH + gnFIX_HEIGHT);
    // The code box takes all the room the form gains; its text need not grow with it.
    cbv_->MaxFontSize(&code, kCodeFontCap);
}

}  // namespace belvo
