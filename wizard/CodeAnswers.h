#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace belvo {

// The two list editors' state, kept exactly as the wizard's arrays keep it. Rows are shared by
// both editors: row r of lstRestricted(e) is msCtrName[r][e].
//
// Remove and Clear never shrink the arrays, so rows past a list's end may hold old entries; the
// code generator's declaration scan reads them (rows 0 to mnLastRow), while the code lines read
// only the rows of the lists (0 to ListCount - 1). A list row that an array does not hold (a
// ListCount beyond the array's size) is not written.
struct EditorRows {
    // Filled on the wizard's Add, Save, Remove and Clear.
    std::int16_t mnLastRow = -1;  // highest row msCtrName has room for; -1 when none was added
    std::vector<std::array<std::string, 2>> msCtrName;  // [row][editor], the name as typed
    // [row][k]: k = 0..6 the restriction boxes chkRestrict(0..6) (bits 1 to 64), 7 Enlarge,
    // 8 True for a single control, False for a container; each True (-1) or False (0).
    std::vector<std::array<std::int16_t, 9>> mnRestrict;
    std::vector<std::string> msMaxFont;           // [row] of editor 1: "0", "1" or a cap in points
    std::array<std::int16_t, 2> ListCount{0, 0};  // lstRestricted(0).ListCount, (1).ListCount

    bool operator==(const EditorRows&) const = default;
};

// Every answer the code generator reads, in one value, named after the control or field that
// holds it in the wizard window. The defaults are the window's state at load. Check-box values
// are 0, 1 or 2; only 1 counts as checked. Texts are taken as typed: nothing here is checked.
struct CodeAnswers {
    // Panel 0.
    std::string txtFormName;           // the form's name; the instance is "CBV" + this
    std::int16_t chkNewForm = 1;       // 1: the code panel is 8 (one text), else 9 (four texts)
    std::int16_t chkMDIChild = 0;      // 1: the MDI lines
    std::int16_t optResizeOption = 1;  // SelectedOption(optResizeOption): 0 Only Resolution
                                       // Independence, 1 All Resize, 2 All Fixed, 3 Customize
    // Panel 1, read for an MDI child only, written verbatim.
    std::string txtMDIParent;
    std::string txtWidth;
    std::string txtHeight;
    // Panels 2 and 7.
    EditorRows editors;
    // Panel 3: the default-position cell, 0..8 row by row, or -1 for none.
    std::int16_t mnPosition = -1;
    // Panel 4: SelectedOption(optSize), 0 Original, 1 Custom; the ratios are read for Custom only.
    std::int16_t optSize = 0;
    std::string txtFormWidth;
    std::string txtFormHeight;
    // Panel 5.
    std::int16_t chkRemember = 0;
    std::int16_t chkUserRemember = 0;
    // Panel 6: SelectedOption(optFontSize), 0 Resize, 1 Fixed.
    std::int16_t optFontSize = 0;
    std::int16_t chkCustomFont = 0;  // 1: the font-limit lines of editor 1
    std::int16_t chkAutoResize = 0;  // 1: the chkBVAutoFontSize click procedure

    bool operator==(const CodeAnswers&) const = default;
};

}  // namespace belvo
