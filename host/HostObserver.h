#pragma once

#include "host/Member.h"

namespace belvo {

class Control;
class Object;

// Told of every change the model makes, so that a view can follow it. The model calls it after
// the change took effect (and after the events the change raised); an observer must not change
// the model from inside these calls.
class HostObserver {
public:
    virtual ~HostObserver() = default;
    // A property was set, or a method (Move, ZOrder, AddItem, ...) changed the object.
    virtual void Changed(Object& object, Member member) = 0;
    virtual void ControlAdded(Control& control) = 0;
    // The control is still allocated, and answers every access with error 91.
    virtual void ControlRemoved(Control& control) = 0;
};

}  // namespace belvo
