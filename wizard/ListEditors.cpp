#include "wizard/ListEditors.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/Desktop.h"
#include "host/Form.h"
#include "host/Host.h"
#include "host/NumberText.h"
#include "host/Numbers.h"
#include "wizard/ControlName.h"
#include "wizard/WizardLayout.h"

namespace belvo {
namespace {

constexpr int kEditors = 2;
constexpr int kRestrictionBoxes = 8;  // chkRestrict(0..7)
constexpr int kEnlarge = 7;           // chkRestrict(7), "&Enlarge"
constexpr int kKeepOld = 6;           // chkRestrict(6), "Already Res&tricted"
constexpr int kSingleControl = 8;     // mnRestrict element: True for a control, False a container
// The panel that shows each editor.
constexpr int kPanelOf[kEditors] = {2, 7};
// A list box holds at most this many rows: its row numbers and count are Integers.
constexpr std::size_t kMostRows = std::numeric_limits<std::int16_t>::max();

constexpr const char* kResizeCaption = "&Resize";
constexpr const char* kListFull =
    "The list holds 32767 entries, as many as it can. Remove one before you add another.";

std::string Named(const char* name, int index) {
    return index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
}

std::int16_t Flag(bool on) { return on ? -1 : 0; }

// A box's text without the blanks around it.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Digits with at most one decimal point that has a digit beside it: the whole text, no sign.
bool IsPlainDecimal(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

}  // namespace

std::optional<std::string> MaxSizeValue(std::string_view boxText) {
    std::string_view text = Trimmed(boxText);
    if (text.empty()) return "1";
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (!IsPlainDecimal(text)) return std::nullopt;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const auto points = numbers::ToInteger(negative ? -magnitude : magnitude);
    if (!points || *points < 0) return std::nullopt;
    return std::to_string(*points);
}

ListEditors::ListEditors(Host& host, Form& form, EditorRows& rows)
    : host_(host), form_(form), rows_(rows) {}

Control* ListEditors::Find(const char* name, int index) const {
    return ControlByFullName(form_, Named(name, index));
}

void ListEditors::Set(const char* name, int index, const char* property, Value value) const {
    if (Control* control = Find(name, index)) (void)control->Set(property, std::move(value));
}

double ListEditors::Number(const char* name, int index, const char* property) const {
    const Control* control = Find(name, index);
    return control != nullptr ? control->Number(property) : 0;
}

std::string ListEditors::Text(const char* name, int index) const {
    const Control* control = Find(name, index);
    return control != nullptr ? control->Text() : std::string();
}

void ListEditors::InstallHandlers() {
    using Handler = void (ListEditors::*)(int);
    struct Wiring {
        const char* name;
        const char* event;
        Handler handler;
        int members;
    };
    static constexpr Wiring kWiring[] = {
        {"txtRestricted", "Change", &ListEditors::txtRestricted_Change, kEditors},
        {"cmdAdd", "Click", &ListEditors::cmdAdd_Click, kEditors},
        {"lstRestricted", "GotFocus", &ListEditors::lstRestricted_GotFocus, kEditors},
        {"lstRestricted", "Click", &ListEditors::lstRestricted_Click, kEditors},
        {"cmdSave", "Click", &ListEditors::cmdSave_Click, kEditors},
        {"cmdRemove", "Click", &ListEditors::cmdRemove_Click, kEditors},
        {"chkRestrict", "Click", &ListEditors::chkRestrict_Click, kRestrictionBoxes},
        {"optCtrCon", "Click", &ListEditors::optCtrCon_Click, 2},
        {"optCtrFontSize", "Click", &ListEditors::optCtrFontSize_Click, 2},
    };
    for (const Wiring& wiring : kWiring)
        for (int index = 0; index < wiring.members; ++index)
            if (Control* control = Find(wiring.name, index))
                control->On(wiring.event, [this, handler = wiring.handler, index](EventArgs&) {
                    (this->*handler)(index);
                });
}

void ListEditors::Forget() {
    rows_.mnLastRow = -1;
    for (int editor = 0; editor < kEditors; ++editor)
        rows_.ListCount[editor] =
            static_cast<std::int16_t>(Number("lstRestricted", editor, "ListCount"));
}

void ListEditors::ChooseDefaultButton() {
    int editorShown = -1;
    for (int editor = 0; editor < kEditors; ++editor) {
        const Control* frame = Find("fraWizard", kPanelOf[editor]);
        if (frame != nullptr && frame->Flag("Visible") && Number("cmdAdd", editor, "Enabled") != 0)
            editorShown = editor;
    }
    // One default at a time, so that Enter presses the button the person expects.
    Set("cmdNext", -1, "Default", editorShown < 0);
    for (int editor = 0; editor < kEditors; ++editor)
        Set("cmdAdd", editor, "Default", editor == editorShown);
}

// ---- The name box, Add, the list, Save, Remove ----------------------------------------------

void ListEditors::txtRestricted_Change(int editor) {
    Set("cmdAdd", editor, "Enabled", !Text("txtRestricted", editor).empty());
    ChooseDefaultButton();
    ResetListButtons(editor, true);
    if (nameTyped_) nameTyped_(editor);
}

void ListEditors::cmdAdd_Click(int editor) {
    Control* list = Find("lstRestricted", editor);
    if (list == nullptr) return;
    if (list->Items().size() >= kMostRows) return Refuse(kListFull, nullptr);
    std::optional<std::string> limit;
    if (editor == 1 && !(limit = FontLimit())) return;
    const std::string name = Text("txtRestricted", editor);
    // 1. The list takes the name; both editors share the row numbers.
    (void)list->Call("AddItem", {name});
    const auto count = list->Items().size();
    const auto row = static_cast<std::int16_t>(count - 1);
    // 2. The names grow only when a row is new to both editors; after Clear they start again.
    if (rows_.mnLastRow < row) {
        rows_.msCtrName.resize(count);
        rows_.mnLastRow = row;
    }
    rows_.msCtrName[count - 1][editor] = name;
    // 3. The editor's own array is made to fit its list exactly, keeping what it holds.
    if (editor == 0) {
        rows_.mnRestrict.resize(count);
        rows_.mnRestrict[count - 1] = RestrictionRow();
    } else {
        rows_.msMaxFont.resize(count);
        rows_.msMaxFont[count - 1] = *limit;
    }
    rows_.ListCount[editor] = static_cast<std::int16_t>(count);
    // 4. Enter is Next again; the box keeps its text and the new row is not selected.
    Set("cmdAdd", editor, "Enabled", false);
    ChooseDefaultButton();
}

void ListEditors::lstRestricted_GotFocus(int editor) {
    Set("cmdRemove", editor, "Enabled", true);
    Set("cmdSave", editor, "Enabled", true);
}

void ListEditors::lstRestricted_Click(int editor) {
    const auto row = static_cast<int>(Number("lstRestricted", editor, "ListIndex"));
    if (row < 0) return;
    if (editor == 0) {
        if (static_cast<std::size_t>(row) >= rows_.mnRestrict.size()) return;
        const auto stored = rows_.mnRestrict[static_cast<std::size_t>(row)];
        // Enlarge first: its handler sets the other boxes, which the stored row then overwrites.
        for (int box = kEnlarge; box >= 0; --box)
            Set("chkRestrict", box, "Value", std::abs(static_cast<double>(stored[box])));
        Set("optCtrCon", stored[kSingleControl] != 0 ? 0 : 1, "Value", true);
        return;
    }
    if (static_cast<std::size_t>(row) >= rows_.msMaxFont.size()) return;
    const double n = LeadingNumber(rows_.msMaxFont[static_cast<std::size_t>(row)]).value_or(0);
    // A 1 follows the layout without a cap, whichever option stored it: under "&Resize" the
    // first option says so. A 0 there keeps the design size, which only a maximum of 0 says.
    const bool resizes = FirstFontOptionResizes();
    const bool firstOption = resizes ? n == 1 : n == 0;
    Set("optCtrFontSize", firstOption ? 0 : 1, "Value", true);
    Set("txtCtrFontSize", -1, "Enabled", !firstOption);
    if (!firstOption) Set("txtCtrFontSize", -1, "Text", n == 1 ? std::string() : FormatNumber(n));
}

void ListEditors::cmdSave_Click(int editor) {
    const auto selected = static_cast<int>(Number("lstRestricted", editor, "ListIndex"));
    if (selected < 0) return;
    const auto row = static_cast<std::size_t>(selected);
    if (editor == 0) {
        if (rows_.mnRestrict.size() <= row) rows_.mnRestrict.resize(row + 1);
        rows_.mnRestrict[row] = RestrictionRow();
    } else {
        const std::optional<std::string> limit = FontLimit();
        if (!limit) return;
        if (rows_.msMaxFont.size() <= row) rows_.msMaxFont.resize(row + 1);
        rows_.msMaxFont[row] = *limit;
    }
    ResetListButtons(editor);
}

void ListEditors::cmdRemove_Click(int editor) {
    Control* list = Find("lstRestricted", editor);
    const auto selected = static_cast<int>(Number("lstRestricted", editor, "ListIndex"));
    if (list == nullptr || selected < 0) return;
    // 1. Every later row moves up by one; the last row's old values stay behind in the arrays.
    const std::size_t count = list->Items().size();
    for (auto row = static_cast<std::size_t>(selected); row + 1 < count; ++row) {
        if (row + 1 < rows_.msCtrName.size())
            rows_.msCtrName[row][editor] = rows_.msCtrName[row + 1][editor];
        if (editor == 0 && row + 1 < rows_.mnRestrict.size())
            rows_.mnRestrict[row] = rows_.mnRestrict[row + 1];
        if (editor == 1 && row + 1 < rows_.msMaxFont.size())
            rows_.msMaxFont[row] = rows_.msMaxFont[row + 1];
    }
    // 2. The row leaves the list, which is left without a selection.
    (void)list->Call("RemoveItem", {static_cast<double>(selected)});
    rows_.ListCount[editor] = static_cast<std::int16_t>(count - 1);
    ResetListButtons(editor, true);
}

void ListEditors::ResetListButtons(int editor, bool deselect) {
    Set("cmdSave", editor, "Enabled", false);
    Set("cmdRemove", editor, "Enabled", false);
    if (deselect) Set("lstRestricted", editor, "ListIndex", -1.0);
}

// ---- The restriction boxes and the two option pairs -----------------------------------------

void ListEditors::chkRestrict_Click(int box) {
    if (bInClick) return;
    bInClick = true;
    const bool enlarged = Number("chkRestrict", kEnlarge, "Value") != 0;
    if (box == kEnlarge && enlarged) {
        // An enlarged entry keeps all four distances and is always a single control.
        for (int other = 0; other < kKeepOld + 1; ++other)
            Set("chkRestrict", other, "Value", other < 4 ? 1.0 : 0.0);
        Set("optCtrCon", 0, "Value", true);
    } else if (box == kEnlarge) {
        // "Already Restricted" is no placement and keeps its state.
        for (int other = 0; other < kKeepOld; ++other) Set("chkRestrict", other, "Value", 0.0);
    } else if (enlarged) {
        // Any other restriction is no Enlarge any more; the boxes keep what they show.
        Set("chkRestrict", kEnlarge, "Value", 0.0);
        ResetListButtons(1, true);
    }
    bInClick = false;
}

void ListEditors::optCtrCon_Click(int index) {
    if (index == 1) {
        // A container is not enlarged: only single controls are.
        Set("chkRestrict", kEnlarge, "Value", 0.0);
        ResetListButtons(1, true);
    }
    Set("lblCustRestrict", 0, "Caption", std::string(index == 0 ? "&Control:" : "&Container:"));
}

void ListEditors::optCtrFontSize_Click(int index) {
    Set("txtCtrFontSize", -1, "Enabled", index == 1);
}

// ---- What the boxes say ----------------------------------------------------------------------

std::array<std::int16_t, 9> ListEditors::RestrictionRow() const {
    std::array<std::int16_t, 9> row{};
    for (int box = 0; box < kRestrictionBoxes; ++box)
        row[box] = Flag(Number("chkRestrict", box, "Value") != 0);
    row[kSingleControl] = Flag(Number("optCtrCon", 0, "Value") != 0);
    return row;
}

bool ListEditors::FirstFontOptionResizes() const {
    const Control* first = Find("optCtrFontSize", 0);
    return first != nullptr && first->Caption() == kResizeCaption;
}

std::optional<std::string> ListEditors::FontLimit() {
    if (Number("optCtrFontSize", 0, "Value") != 0)
        return std::string(FirstFontOptionResizes() ? "1" : "0");
    const std::string text = Text("txtCtrFontSize", -1);
    std::optional<std::string> limit = MaxSizeValue(text);
    if (!limit)
        Refuse("\"" + text +
                   "\" is not a maximum font size. Type a number of points from 0 to 32767 (a "
                   "fraction is rounded to a whole point), or leave the box empty for no maximum.",
               "txtCtrFontSize");
    return limit;
}

void ListEditors::Refuse(const std::string& prompt, const char* focus) {
    (void)host_.GetDesktop().MsgBox(prompt, msgbox::kExclamation, wizardwindow::kCaption);
    if (focus != nullptr)
        if (Control* box = Find(focus, -1)) (void)box->Call("SetFocus");
}

}  // namespace belvo
