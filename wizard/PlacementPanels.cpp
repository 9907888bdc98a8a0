/*
 * Turns drops and clicks on the wizard's form-wide panels into changes of control properties and
 * of two fields shared with the wizard. InstallHandlers looks the controls up by name and binds
 * events to them, so they must exist before it runs. A drop either puts the small form into a grid
 * cell, which hides the draggable picture, or goes through PlaceSmallForm back onto the screen
 * picture, where the instance is told of the new place. The other handlers keep dependent
 * captions, status texts and enabled states in step with the control that was clicked.
 */
#include "wizard/PlacementPanels.h"

#include <utility>

#include "host/Control.h"
#include "host/Desktop.h"
#include "host/Form.h"
#include "host/Numbers.h"
#include "resizer/CBelvo.h"
#include "wizard/ControlName.h"
#include "wizard/WizardLayout.h"
#include "wizard/wizBelvo.h"

namespace belvo {
namespace {

constexpr std::int16_t kCellCount = 9;
constexpr double kCyan = 0xFFFF00;  // &H00FFFF00&: a frozen size

constexpr const char* kSmallForm = "imgForm";
constexpr const char* kCell = "imgPosition";

// The same words as the Tag the layout gives cmdSizeSet, so after a release the button's status
// text is again the one it had at load.
constexpr const char* kSetTag =
    "Set the size of the resizable form to the current proportional values in the boxes";
constexpr const char* kResizeTag = "Allow the size for the dynamic form to be reset";
constexpr const char* kCustomSizeInstruction =
    "Resize this wizard form to the size which the new "
    "resizable form is required to be (in proportion to the screen size) or enter "
    "these values (form size as a fraction of the screen size). "
    "After the desired dimensions are attained press 'Set'.";
constexpr const char* kMemoryInstruction =
    "Add a checkbox to the form and name it chkBVMemory. (It will be "
    "resized and repositioned automatically.)";
constexpr const char* kAutoFontInstruction =
    "Add a checkbox to the form and name it chkBVAutoFontSize. "
    "(It will be resized and repositioned automatically.)";
constexpr const char* kMemorySwitch = "chkBVMemory";
constexpr const char* kAutoFontSwitch = "chkBVAutoFontSize";

// Panel 7's first per-control choice, the opposite of the default font behaviour.
struct FontChoice {
    const char* caption;
    const char* tag;
};
// Indexed by the optFontSize member: 0 resizes fonts by default, so the exception offered is
// Fixed; 1 keeps them fixed, so the exception is Resize.
constexpr FontChoice kOppositeFontChoice[] = {
    {"&Fixed", "Control's font size will remain fixed"},
    {"&Resize", "Control's font size will resize in proportion to form size"},
};

// An array member's full name, "imgPosition(4)".
std::string MemberName(const char* array, int index) {
    return std::string(array) + "(" + std::to_string(index) + ")";
}

std::string Cell(std::int16_t index) { return MemberName(kCell, index); }

// Half a size rounded to whole twips, the remainder dropped.
std::optional<std::int32_t> HalfOf(double size) {
    // A size of 855 gives 427 and 375 gives 187; a negative size is cut towards zero too, so -825
    // gives -412. When ToLong yields no number, the callers leave that coordinate as it is.
    const auto whole = numbers::ToLong(size);
    if (!whole) return std::nullopt;
    return *whole / 2;
}

}  // namespace

PlacementPanels::PlacementPanels(wizBelvo& wizard, Desktop& desktop, Fields fields)
    : wizard_(wizard), form_(wizard.Me()), desktop_(desktop), fields_(fields) {}

Control* PlacementPanels::Named(const std::string& fullName) const {
    return ControlByFullName(form_, fullName);
}

void PlacementPanels::Set(const std::string& fullName, const char* property, Value value) const {
    SetNamed(form_, fullName, property, std::move(value));
}

double PlacementPanels::Number(const std::string& fullName, const char* property) const {
    return NumberOfNamed(form_, fullName, property);
}

// Only the value 1 counts as checked; a greyed check box, value 2, does not.
bool PlacementPanels::Checked(const char* name) const { return Number(name, "Value") == 1; }

std::string PlacementPanels::NoImage() const {
    // An empty cell shows whatever picture imgNoImage holds; if that control is missing, the
    // result is an empty string.
    const Control* empty = Named("imgNoImage");
    return empty != nullptr ? empty->Text("Picture") : std::string();
}

// The handlers capture this object, so it must outlive any event they can receive. A control that
// is not on the form is passed over and the rest are still bound.
void PlacementPanels::InstallHandlers() {
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        Control* image = Named(Cell(cell));
        if (image == nullptr) continue;
        image->On("DragDrop",
                  [this, cell](EventArgs& args) { imgPosition_DragDrop(cell, args.source); });
        image->On("MouseDown", [this, cell](EventArgs&) { imgPosition_MouseDown(cell); });
    }
    // No offset is added here: the layout puts imgDeskTop at 0, 0 in picScreen, the container it
    // shares with the small form.
    if (Control* desktop = Named("imgDeskTop"))
        desktop->On("DragDrop",
                    [this](EventArgs& args) { OntoDesktop(args.source, args.x, args.y); });
    // The large form stands on the desktop: a drop on it is a drop on the desktop beneath.
    if (Control* bigForm = Named("imgBigForm"))
        bigForm->On("DragDrop", [this, bigForm](EventArgs& args) {
            // Shifts the drop point from the large form's coordinates to those of picScreen. At
            // the layout's 570, 690 a drop at 100, 50 becomes 670, 740; the position is read at
            // the drop, so a moved large form is followed.
            OntoDesktop(args.source, bigForm->Number("Left") + args.x,
                        bigForm->Number("Top") + args.y);
        });
    if (Control* smallForm = Named(kSmallForm))
        smallForm->On("DragDrop", [this](EventArgs& args) { imgForm_DragDrop(args.x, args.y); });

    const ClickRow<PlacementPanels> clicks[] = {
        {"cmdReset", &PlacementPanels::cmdReset_Click},
        {"cmdSizeSet", &PlacementPanels::cmdSizeSet_Click},
        {"chkRemember", &PlacementPanels::chkRemember_Click},
        {"chkUserRemember", &PlacementPanels::chkUserRemember_Click},
        {"chkAutoResize", &PlacementPanels::chkAutoResize_Click},
    };
    InstallClicks<PlacementPanels>(form_, *this, clicks);
    const std::pair<const char*, const char*> copies[] = {
        {"cmdRemCopy", kMemorySwitch},
        {"cmdCopyChkFont", kAutoFontSwitch},
    };
    // The init-capture gives each handler its own string, since the table it comes from ends with
    // this function.
    for (const auto& [name, text] : copies)
        if (Control* button = Named(name))
            button->On("Click", [this, text = std::string(text)](EventArgs&) {
                desktop_.ClipboardSetText(text);
            });
    const std::pair<const char*, void (PlacementPanels::*)(std::int16_t)> options[] = {
        {"optSize", &PlacementPanels::optSize_Click},
        {"optFontSize", &PlacementPanels::optFontSize_Click},
    };
    for (const auto& [name, handler] : options)
        for (std::int16_t index = 0; index <= 1; ++index)
            if (Control* option = Named(MemberName(name, index)))
                option->On("Click", [this, handler = handler, index](EventArgs&) {
                    (this->*handler)(index);
                });
}

// ---- The small form and the grid of positions ----------------------------------------------

bool PlacementPanels::IsSmallForm(const Object* source) const {
    // Compares the object itself rather than a name; the null test keeps a null source from
    // matching when imgForm is not on the form.
    return source != nullptr && source == Named(kSmallForm);
}

std::optional<std::int16_t> PlacementPanels::CellOf(const Object* source) const {
    const auto* control = dynamic_cast<const Control*>(source);
    if (control == nullptr || control->Name() != kCell || !control->Index()) return std::nullopt;
    return control->Index();
}

void PlacementPanels::imgPosition_MouseDown(std::int16_t cell) {
    // Only the cell that holds the small form has something to drag.
    if (cell != fields_.mnPosition) return;
    // The layout gives DragMode 1, automatic dragging, to imgForm but not to the cells, so a drag
    // out of a cell is started by hand; action 1 begins it.
    if (Control* image = Named(Cell(cell))) (void)image->Call("Drag", {1.0});
}

// Traced from an empty grid: the small form dropped on cell 4 copies its picture there, hides
// imgForm and sets mnPosition to 4. Dragged on to cell 7, it shows in 7, cell 4 turns empty and
// mnPosition is 7.
void PlacementPanels::imgPosition_DragDrop(std::int16_t cell, Object* source) {
    const auto fromCell = CellOf(source);
    if (!IsSmallForm(source) && !fromCell) return;
    // Copied before the source cell is emptied below, or there would be no picture left to copy. A
    // drop back on the same cell skips the emptying, which would otherwise erase the form just
    // placed.
    Set(Cell(cell), "Picture", source->Text("Picture"));
    if (!fromCell)
        Set(kSmallForm, "Visible", false);
    else if (*fromCell != cell)
        Set(Cell(*fromCell), "Picture", NoImage());
    fields_.mnPosition = cell;
}

// Here left and top are the drop point in picScreen coordinates, and become the small form's
// middle rather than its corner.
void PlacementPanels::OntoDesktop(Object* source, double left, double top) {
    const auto fromCell = CellOf(source);
    if (!IsSmallForm(source) && !fromCell) return;
    if (fromCell) {
        // The small form comes out of its cell, which turns empty.
        Set(kSmallForm, "Visible", true);
        Set(Cell(*fromCell), "Picture", NoImage());
    }
    PlaceSmallForm(left, top);
    fields_.mnPosition = -1;
}

// With the small form 855 by 375 at 480, 600, a drop at 527, 187 makes 1007, 787 the new middle.
// The halves are 427 and 187, so Left becomes 580 and Top stays 600: a move of 100 to the right.
void PlacementPanels::imgForm_DragDrop(double x, double y) {
    // Dropped on itself: it moves by the offset of the drop point from its middle.
    PlaceSmallForm(Number(kSmallForm, "Left") + x, Number(kSmallForm, "Top") + y);
}

void PlacementPanels::PlaceSmallForm(double middleX, double middleY) {
    const auto halfWidth = HalfOf(Number(kSmallForm, "Width"));
    const auto halfHeight = HalfOf(Number(kSmallForm, "Height"));
    if (halfWidth) Set(kSmallForm, "Left", middleX - *halfWidth);
    if (halfHeight) Set(kSmallForm, "Top", middleY - *halfHeight);
    RecordSmallForm();
}

// The local shared_ptr keeps the instance alive until Moved returns, even if the wizard's field is
// emptied during the call.
void PlacementPanels::RecordSmallForm() {
    // Recorded by the instance, the new place holds at every later size of the window.
    if (const std::shared_ptr<CBelvo> cbv = fields_.CBVwizBelvo) cbv->Moved(Named(kSmallForm));
}

void PlacementPanels::cmdReset_Click() {
    // 1. Every cell empty.
    const std::string none = NoImage();
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) Set(Cell(cell), "Picture", none);
    // 2, 3. The small form back on the screen picture ...
    fields_.mnPosition = -1;
    Set(kSmallForm, "Visible", true);
    // 4. ... in the middle of the desktop.
    const auto across = HalfOf(Number("imgDeskTop", "Width") - Number(kSmallForm, "Width"));
    const auto down = HalfOf(Number("imgDeskTop", "Height") - Number(kSmallForm, "Height"));
    // At the layout's sizes the gaps are 1680 - 855 = 825 across and 1605 - 375 = 1230 down, so
    // the small form lands at Left 412 and Top 615.
    if (across) Set(kSmallForm, "Left", Number("imgDeskTop", "Left") + *across);
    if (down) Set(kSmallForm, "Top", Number("imgDeskTop", "Top") + *down);
    // 5. The instance records the place, so that a resize of the window keeps it.
    RecordSmallForm();
}

// ---- Size ----------------------------------------------------------------------------------

void PlacementPanels::SetSizeBoxes(bool enabled, double backColor) {
    for (const char* box : {"txtFormWidth", "txtFormHeight"}) {
        Set(box, "BackColor", backColor);
        Set(box, "Enabled", enabled);
    }
}

void PlacementPanels::optSize_Click(std::int16_t index) {
    const bool custom = index == 1;
    Set("lblFormSizeInst", "Caption", std::string(custom ? kCustomSizeInstruction : ""));
    for (const char* control : {"txtFormWidth", "txtFormHeight", "cmdSizeSet"})
        Set(control, "Enabled", custom);
    if (!custom) return;
    // Choosing Custom returns to following the window; Set keeps its caption.
    fields_.mbSizeSet = false;
    SetSizeBoxes(true, wizardwindow::kWhite);
    wizard_.ShowSizeRatios();
}

// The button's caption is the state: "&Set" freezes the size, while any other caption, or a
// missing button, releases it. The first press disables the boxes, turns them cyan and changes the
// caption to "Re&size"; the second enables them, turns them white, restores "&Set" and shows the
// ratios anew.
void PlacementPanels::cmdSizeSet_Click() {
    const Control* button = Named("cmdSizeSet");
    // Has to match the layout's caption for this button character for character, ampersand
    // included.
    const bool freeze = button != nullptr && button->Caption() == "&Set";
    fields_.mbSizeSet = freeze;
    SetSizeBoxes(!freeze, freeze ? kCyan : wizardwindow::kWhite);
    Set("cmdSizeSet", "Caption", std::string(freeze ? "Re&size" : "&Set"));
    Set("cmdSizeSet", "Tag", std::string(freeze ? kResizeTag : kSetTag));
    if (!freeze) wizard_.ShowSizeRatios();
}

// ---- Memory and fonts ----------------------------------------------------------------------

void PlacementPanels::chkRemember_Click() {
    // Checking only unlocks the user's switch; the instruction and Copy wait until that switch is
    // itself checked.
    if (Checked("chkRemember")) {
        Set("chkUserRemember", "Enabled", true);
        return;
    }
    // The user's switch makes no sense without the memory it switches.
    Set("lblMemory", "Caption", std::string());
    // The label and the Copy button get the values chkUserRemember_Click gives for an unchecked
    // box, so the result is the same whether or not setting Value raises a click.
    Set("chkUserRemember", "Value", 0.0);
    Set("chkUserRemember", "Enabled", false);
    Set("cmdRemCopy", "Enabled", false);
}

void PlacementPanels::chkUserRemember_Click() {
    const bool checked = Checked("chkUserRemember");
    Set("lblMemory", "Caption", std::string(checked ? kMemoryInstruction : ""));
    Set("cmdRemCopy", "Enabled", checked);
}

void PlacementPanels::optFontSize_Click(std::int16_t index) {
    if (index < 0 || index > 1) return;
    const FontChoice& choice = kOppositeFontChoice[index];
    Set("optCtrFontSize(0)", "Caption", std::string(choice.caption));
    // The status line shows this Tag for the option, so it has to change together with the
    // caption.
    Set("optCtrFontSize(0)", "Tag", std::string(choice.tag));
}

void PlacementPanels::chkAutoResize_Click() {
    const bool checked = Checked("chkAutoResize");
    Set("lblAutoFontInst", "Caption", std::string(checked ? kAutoFontInstruction : ""));
    Set("cmdCopyChkFont", "Enabled", checked);
}

}  // namespace belvo
