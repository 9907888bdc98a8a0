#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/Value.h"
#include "wizard/CodeAnswers.h"

namespace belvo {

class Control;
class Form;
class Host;

// The wizard window's two list editors: editor 0 on panel 2 lists controls and containers with
// their restrictions, editor 1 on panel 7 controls with their font limits. Their controls are
// arrays whose member index is the editor (txtRestricted(e), cmdAdd(e), lstRestricted(e),
// cmdSave(e), cmdRemove(e), lblCustRestrict(e)); one handler per event serves both editors.
//
// The rows the editors keep live in `rows`, the one EditorRows value that the code generator
// reads; nothing else changes it. `host`, `form` and `rows` are the caller's and must outlive
// this object. Nothing here checks a name: names are taken as typed, twice if need be. Refused,
// with a message box that says why while the rows stay as they were, are only a maximum font
// size that is no number of points (MaxSizeValue) and an Add to a list that holds 32767 rows.
class ListEditors {
public:
    ListEditors(Host& host, Form& form, EditorRows& rows);
    ListEditors(const ListEditors&) = delete;
    ListEditors& operator=(const ListEditors&) = delete;

    // Installs the editors' handlers on the window's controls: Change of the name boxes, Click
    // of Add, Save, Remove, the lists, the restriction boxes and both option pairs, GotFocus of
    // the lists.
    void InstallHandlers();

    // Clear's share once both lists are empty: no row was ever added. The arrays keep their
    // rows; the next Add cuts them back to what it needs.
    void Forget();

    // Makes one button the window's default (Enter): cmdAdd(e) while its panel is shown and it is
    // enabled (a name waits in the box), else cmdNext. Call it whenever the panel shown changes.
    void ChooseDefaultButton();

    // Runs `hook` with the editor after each change of a name box's text.
    void OnNameTyped(std::function<void(int editor)> hook) { nameTyped_ = std::move(hook); }

private:
    void txtRestricted_Change(int editor);
    void cmdAdd_Click(int editor);
    void lstRestricted_GotFocus(int editor);
    void lstRestricted_Click(int editor);
    void cmdSave_Click(int editor);
    void cmdRemove_Click(int editor);
    void ResetListButtons(int editor, bool deselect = false);
    void chkRestrict_Click(int box);
    void optCtrCon_Click(int index);
    void optCtrFontSize_Click(int index);

    // What the boxes of editor 0 say, as a row of mnRestrict.
    std::array<std::int16_t, 9> RestrictionRow() const;
    // What editor 1's choice says, as msMaxFont text; nothing, after telling the person why, when
    // the box holds no maximum font size.
    std::optional<std::string> FontLimit();
    // Whether the first font option now means "follow the layout" ("&Resize", shown while fonts
    // are fixed by default) rather than "keep the design size".
    bool FirstFontOptionResizes() const;
    // Tells the person why an entry was not taken; the rows stay as they were.
    void Refuse(const std::string& prompt, const char* focus);

    // The window's controls by name and member index (-1: no array); a control the window
    // lacks is skipped.
    Control* Find(const char* name, int index) const;
    void Set(const char* name, int index, const char* property, Value value) const;
    double Number(const char* name, int index, const char* property) const;
    std::string Text(const char* name, int index) const;

    Host& host_;
    Form& form_;
    EditorRows& rows_;
    // Set while a restriction box's handler changes other boxes, whose own handlers then do
    // nothing, so that Enlarge and the boxes it implies do not undo each other.
    bool bInClick = false;
    std::function<void(int)> nameTyped_;
};

// What the font-limit editor stores for "&Max.Size:" and the text of its box: "1" (no maximum)
// for an empty or blank box; otherwise the text must be a plain decimal number ("12", " 10.5 ",
// "+9"), which is rounded half to even to whole points and written back as decimal text. Nothing
// for any other text ("12pt", "1e2", "1,5"), and for a number that rounds below 0 (a negative cap
// would leave the class a font size it cannot set) or above 32767 (no 16-bit Integer).
std::optional<std::string> MaxSizeValue(std::string_view boxText);

}  // namespace belvo
