#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wizard/CodeAnswers.h"

namespace belvo {

// One statement of the generated Form_Load, as the call it makes on the form's CBelvo instance
// (or on the form, for Me.Width and Me.Height).
struct ResizerCall {
    enum class Method : std::uint8_t {
        MDIForm,      // Set instance.MDIForm = object
        MeWidth,      // Me.Width = value
        MeHeight,     // Me.Height = value
        Form,         // Set instance.Form = Me
        Enlarge,      // instance.Enlarge object
        RestrictCtr,  // instance.RestrictCtr object, nRestriction
        RestrictAll,  // instance.RestrictAll object, nRestriction
        MaxFontSize,  // instance.MaxFontSize(object) = value
        RatioMove,    // instance.RatioMove rLeft, rTop, rWidth, rHeight
        RememberForm  // instance.RememberForm = True
    };
    Method method = Method::Form;
    // The object as the developer typed it: a control ("cmdOK", "txtItem(3)"), "Me" for the form,
    // the MDI parent's name; for a control array the text up to its "(" ("txtItem("), the call
    // then being made for each member 0 to lastIndex, in a loop.
    std::string object;
    std::optional<std::int16_t> lastIndex;
    // MeWidth, MeHeight: the text as typed; MaxFontSize: "gnORIG" or the editor's limit text.
    std::string value;
    std::int16_t nRestriction = 0;
    // RatioMove: -1 keeps the left (and rTop is then left out), below 1 a fraction, 1 centred, 2
    // against the far edge; a size of 0 keeps the original one.
    float rLeft = 0;
    std::optional<float> rTop;
    float rWidth = 0, rHeight = 0;

    bool operator==(const ResizerCall&) const = default;
};

// The calls the Form_Load text that GenerateCode writes for `answers` makes, in its order: a pure
// function of the same value, never reading the text.
std::vector<ResizerCall> FormLoadCalls(const CodeAnswers& answers);

// Whether the generated Form_Resize calls the instance's Resize.
bool ResizesWithForm(const CodeAnswers& answers);

// An MaxFontSize or Me.Width value as the number it stands for; nothing for a text that is none.
std::optional<double> CallValue(const std::string& value);

}  // namespace belvo
