#pragma once

#include <cstdint>
#include <optional>

namespace belvo {

class Object;

// The arguments an event handler receives. Which fields mean something depends on the event:
// `index` for every event of a control-array member, `button`, `shift`, `x`, `y` (twips, relative
// to the object) for the mouse events and DragDrop, `source` for DragDrop, `cancel` for Unload,
// which the handler sets to keep the form loaded.
struct EventArgs {
    std::optional<std::int16_t> index;
    std::int16_t button = 0;
    std::int16_t shift = 0;
    double x = 0;
    double y = 0;
    Object* source = nullptr;
    bool cancel = false;
};

}  // namespace belvo
