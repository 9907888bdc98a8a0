/*
 * Turns a control into its full name, such as "cmdCopy(2)", and finds a control by such a name.
 * SetNamed and NumberOfNamed both look up through ControlByFullName, so a name that finds nothing
 * is passed over quietly.
 */
#include "wizard/ControlName.h"

#include <charconv>
#include <cstdint>

#include "host/Form.h"

namespace belvo {

std::string FullName(const Control& control) {
    if (!control.Index()) return control.Name();
    return control.Name() + "(" + std::to_string(*control.Index()) + ")";
}

Control* ControlByFullName(const Form& form, std::string_view fullName) {
    const std::size_t open = fullName.find('(');
    if (open == std::string_view::npos) return form.ControlNamed(fullName);
    // At least one character must stand between the brackets: "a()" has size 3 and open 1, and 3 <
    // 4 refuses it.
    if (fullName.size() < open + 3 || fullName.back() != ')') return nullptr;
    std::int16_t index = 0;
    const char* first = fullName.data() + open + 1;
    const char* last = fullName.data() + fullName.size() - 1;
    auto [end, error] = std::from_chars(first, last, index);
    // Refuses an index beyond 16 bits, such as 40000, and one with trailing characters, such as
    // "1x".
    if (error != std::errc() || end != last) return nullptr;
    ControlArray* array = form.Array(fullName.substr(0, open));
    return array != nullptr ? array->Item(index) : nullptr;
}

void SetNamed(const Form& form, std::string_view fullName, std::string_view property, Value value) {
    if (Control* control = ControlByFullName(form, fullName))
        (void)control->Set(property, std::move(value));
}

double NumberOfNamed(const Form& form, std::string_view fullName, std::string_view property) {
    const Control* control = ControlByFullName(form, fullName);
    // A result of 0 can therefore mean a missing control as well as a real zero.
    return control != nullptr ? control->Number(property) : 0;
}

}  // namespace belvo
