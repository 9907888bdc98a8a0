#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/Value.h"

namespace belvo {

class CBelvo;
class Control;
class Desktop;
class Form;
class wizBelvo;

// The handlers of the panels that ask about the developer's form as a whole: the small form on
// the screen picture and the grid of nine default positions it can be dropped on, with Reset;
// the size at first load, following the wizard window or frozen by Set; the form's memory and
// the user's switch for it; the default font behaviour and the user's switch for auto-font-size,
// with the buttons that copy the two switches' names to the clipboard. The MDI parent's name and
// the child's design-time size are plain text boxes and need no handler.
//
// The answers stay in the panels' controls and in the wizard's fields, which this object changes
// through the references it is given: `mnPosition` (the cell holding the small form, -1 for
// none), `mbSizeSet` (the custom size is frozen) and the window's instance `CBVwizBelvo`, which
// records every new place of the small form so that it keeps it at any window size. The wizard
// owns this object, and every reference must outlive it.
class PlacementPanels {
public:
    struct Fields {
        std::int16_t& mnPosition;
        bool& mbSizeSet;
        // Empty before the window is loaded and after it is unloaded: nothing is then recorded.
        const std::shared_ptr<CBelvo>& CBVwizBelvo;
    };

    PlacementPanels(wizBelvo& wizard, Desktop& desktop, Fields fields);
    PlacementPanels(const PlacementPanels&) = delete;
    PlacementPanels& operator=(const PlacementPanels&) = delete;

    // Puts the handlers on the window's controls (drops, the cell's MouseDown, the clicks).
    void InstallHandlers();

    // Clear calls these three directly, as the controls' own clicks do.
    // Empties every cell and puts the small form back in the middle of the desktop picture.
    void cmdReset_Click();
    // 0 Original: the boxes and Set disabled; 1 Custom: the instruction, the boxes following
    // the window again.
    void optSize_Click(std::int16_t index);
    // Makes panel 7's first per-control choice the opposite of the default font behaviour.
    void optFontSize_Click(std::int16_t index);

private:
    // Drops: on cell `cell`, on the desktop picture, on the large form picture, on the small
    // form itself. X and Y are twips relative to the control dropped on.
    void imgPosition_DragDrop(std::int16_t cell, Object* source);
    void OntoDesktop(Object* source, double left, double top);
    void imgForm_DragDrop(double x, double y);
    void imgPosition_MouseDown(std::int16_t cell);
    void cmdSizeSet_Click();
    void chkRemember_Click();
    void chkUserRemember_Click();
    void chkAutoResize_Click();

    // The small form's middle at a point of the screen picture, recorded by the instance.
    void PlaceSmallForm(double middleX, double middleY);
    void RecordSmallForm();
    void SetSizeBoxes(bool enabled, double backColor);
    // Which of the two things that can be dragged `source` is: the small form, or a cell.
    bool IsSmallForm(const Object* source) const;
    std::optional<std::int16_t> CellOf(const Object* source) const;

    Control* Named(const std::string& fullName) const;
    void Set(const std::string& fullName, const char* property, Value value) const;
    double Number(const std::string& fullName, const char* property) const;
    bool Checked(const char* name) const;
    // The picture of an empty cell.
    std::string NoImage() const;

    wizBelvo& wizard_;
    Form& form_;
    Desktop& desktop_;
    Fields fields_;
};

}  // namespace belvo
